#include "render/Camera.h"

#include <algorithm>
#include <cmath>

#include "physics/VectorMath.h"

namespace simhost::render {
namespace {
using namespace host::physics;

constexpr double kDeg = 3.14159265358979323846 / 180.0;
constexpr double kFovY_rad = 40.0 * kDeg;         // outside views
constexpr double kCockpitFovY_rad = 75.0 * kDeg;  // the pilot's view: panel and windshield
constexpr double kMargin = 1.0;                   // room round the framed vessel
constexpr double kFar_m = 60000.0;                // past the ground's edge

struct Outside {
    VECTOR3 fromCentre;  // direction from the vessel to the eye
    VECTOR3 upHint;
};

// Exterior: from ahead, left and above, where door 1 and the gear are seen;
// side: from the left; front: from ahead; top: from above with the nose up.
Outside OutsideOf(View view) {
    switch (view) {
        case View::Top:
            return {_V(0, 1, 0), _V(0, 0, 1)};
        case View::Side:
            return {_V(-1, 0, 0), _V(0, 1, 0)};
        case View::Front:
            return {_V(0, 0, 1), _V(0, 1, 0)};
        default:
            return {Unit(_V(-1.1, 0.55, 1.0)), _V(0, 1, 0)};
    }
}

void Orient(Camera& c, const VECTOR3& forward, const VECTOR3& upHint) {
    c.forward = Unit(forward);
    VECTOR3 r = Cross(upHint, c.forward);
    if (Length(r) < 1e-9) r = Cross(_V(0, 0, 1), c.forward);  // looking straight up or down
    c.right = Unit(r);
    c.up = Cross(c.forward, c.right);
}

}  // namespace

Camera MakeCamera(const Scene& scene, View view, int width, int height) {
    Camera c;
    c.width = width;
    c.height = height;
    if (view == View::Cockpit) {
        c.fovY_rad = kCockpitFovY_rad;
        c.eye = scene.cameraOffset;
        VECTOR3 dir = Length(scene.cameraDirection) > 1e-9 ? scene.cameraDirection : _V(0, 0, 1);
        Orient(c, dir, _V(0, 1, 0));
        c.near_m = 0.05;
        c.far_m = kFar_m;
        return c;
    }
    const Outside o = OutsideOf(view);
    const double aspect = static_cast<double>(width) / height;
    // The sphere round the vessel fits the narrower of the two fields of view.
    const double half = std::min(kFovY_rad / 2, std::atan(std::tan(kFovY_rad / 2) * aspect));
    const double distance = kMargin * scene.radius_m / std::sin(half);
    c.fovY_rad = kFovY_rad;
    c.eye = scene.centre + distance * Unit(o.fromCentre);
    Orient(c, -o.fromCentre, o.upHint);
    c.near_m = std::max(0.1, 0.01 * (distance - scene.radius_m));  // the ground below the eye too
    c.far_m = std::max(kFar_m, 4 * distance);
    return c;
}

bool Project(const Camera& c, const VECTOR3& point, double& px, double& py) {
    const VECTOR3 d = point - c.eye;
    const double depth = Dot(d, c.forward);
    if (depth <= 1e-9) return false;
    const double f = 1.0 / std::tan(c.fovY_rad / 2);  // image half-height at unit depth
    const double aspect = static_cast<double>(c.width) / c.height;
    const double ndcX = f * Dot(d, c.right) / (depth * aspect);
    const double ndcY = f * Dot(d, c.up) / depth;
    px = (ndcX + 1) * 0.5 * c.width;
    py = (1 - ndcY) * 0.5 * c.height;
    return true;
}

}  // namespace simhost::render
