// A landed vessel keeps its pose in the planet's frame from step to step: what it
// keeps must always be the pose worked out afresh.
#include <gtest/gtest.h>

#include "core/Vessel.h"
#include "physics/Ground.h"
#include "physics/Planet.h"
#include "physics/VectorMath.h"

namespace {

using namespace host::physics;

struct Placing {
    const char* what;
    double simt_s, lng_deg, lat_deg, hdg_deg;
    double gearY_m;  // the front touchdown point's height in the vessel frame
};

TEST(Ground, AKeptLandedPoseIsAlwaysThePoseWorkedOutAfresh) {
    Planet planet;
    host::Vessel v(2, "Lander", "PlainBox");
    const Placing placings[] = {
        {"first placing", 0.0, -80.6, 28.5, 90.0, -1.0},
        {"the planet turned under it", 600.0, -80.6, 28.5, 90.0, -1.0},
        {"turned on the spot", 600.0, -80.6, 28.5, 135.0, -1.0},
        {"moved east", 600.0, -80.5, 28.5, 135.0, -1.0},
        {"moved north", 600.0, -80.5, 28.6, 135.0, -1.0},
        {"its gear changed", 600.0, -80.5, 28.6, 135.0, -1.2},
        {"back where it was", 1200.0, -80.6, 28.5, 90.0, -1.0},
    };
    double gearY_m = 0.0;  // none set yet
    for (const Placing& c : placings) {
        planet.SetTime(51544.5, c.simt_s);
        if (c.gearY_m != gearY_m) {
            v.params.touchdown.Set(_V(0, c.gearY_m, 2), _V(-1, -1, -1), _V(1, -1, -1));
            gearY_m = c.gearY_m;
        }
        PlaceLanded(planet, v, c.lng_deg * RAD, c.lat_deg * RAD, c.hdg_deg * RAD);
        VECTOR3 pos;
        MATRIX3 R;
        LandedPose(planet, TouchdownPlaneOf(v.params.touchdown.All()), c.lng_deg * RAD,
                   c.lat_deg * RAD, c.hdg_deg * RAD, pos, R);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(v.state.pos_m.data[i], pos.data[i]) << c.what;
        for (int i = 0; i < 9; ++i) EXPECT_EQ(v.state.R.data[i], R.data[i]) << c.what;
    }
}

TEST(Ground, AKeptTouchdownPlaneFollowsPointsSetOrCopiedFromAnotherVessel) {
    host::Vessel a(2, "A", "PlainBox"), b(3, "B", "PlainBox");
    EXPECT_EQ(TouchdownPlaneOf(b).cogElev_m, 1.0);  // the default points
    a.params.touchdown.Set(_V(0, -2, 1), _V(-1, -2, -1), _V(1, -2, -1));
    b.params.touchdown.Set(_V(0, -3, 1), _V(-1, -3, -1), _V(1, -3, -1));
    EXPECT_EQ(TouchdownPlaneOf(a).cogElev_m, 2.0);
    EXPECT_EQ(TouchdownPlaneOf(b).cogElev_m, 3.0);
    // Both were set once: the copy must not pass for the points b's plane came from.
    b.params.touchdown = a.params.touchdown;
    EXPECT_EQ(TouchdownPlaneOf(b).cogElev_m, 2.0);
}

}  // namespace
