// The flight panel of "simhost fly" as it reads the world: the helicopter's own
// state (gear, doors, engine, crew, cargo), the rotor's stages from its visuals,
// and the vessels nearby with their distance and compass bearing.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include "fly/FlightPanel.h"
#include "support/PreparedRun.h"

namespace {

using simhost::fly::Panel;
using simhost::fly::PanelReader;

class PanelRun : public PreparedRun {
  public:
    explicit PanelRun(const std::string& scenario) {
        simhost::RunOptions o;
        o.scenario = scenario;
        Prepare(o);
    }
    // A scenario written into the run's folder first.
    PanelRun(const std::string& name, const std::string& text) {
        std::ofstream(dir_ / name) << text;
        simhost::RunOptions o;
        o.scenario = (dir_ / name).string();
        Prepare(o);
    }
    void Key(const char* key) {
        std::string error;
        EXPECT_TRUE(runner_->PressKey(key, {}, error)) << error;
    }
    void Steps(int n) {
        for (int i = 0; i < n; ++i) runner_->StepOnce();
    }
    Panel Read() { return reader_.Read(World()); }

  private:
    PanelReader reader_;
};

TEST(FlightPanel, ShowsTheCrewAboardTheCargoInItsSlotAndTheVesselsNearby) {
    PanelRun run("Mission3Reload");
    ASSERT_TRUE(run.Ready());
    run.Steps(1);  // the hover maximum follows the air from the first step on
    Panel p = run.Read();
    EXPECT_EQ(p.vessel, "VEXA-1");
    EXPECT_TRUE(p.onGround);
    EXPECT_EQ(p.engine, "stopped");
    EXPECT_EQ(p.gear, "down");
    EXPECT_EQ(p.doors, (std::vector<std::string>{"closed", "closed", "closed", "closed"}));
    EXPECT_EQ(p.crew, std::vector<std::string>{"Capt John Smith (41)"});
    EXPECT_EQ(p.cargo, std::vector<std::string>{"slot 0: Crate 350 kg"});
    EXPECT_NEAR(p.fuel_kg / p.fuelMax_kg, 0.982, 1e-3);  // PRPLEVEL 0:0.98...
    EXPECT_GT(p.mass_kg, 6400.0);
    EXPECT_NEAR(p.hoverMax_N, (1.225 - 0.7) * 1.5 * 850000, 1000.0);  // sea-level density
    // The barrel stands 3.9 m south of the helicopter, 2 m lower.
    ASSERT_EQ(p.nearby.size(), 1u);
    EXPECT_EQ(p.nearby[0].name, "CARG01");
    EXPECT_NEAR(p.nearby[0].distance_m, 4.4, 0.2);
    EXPECT_NEAR(p.nearby[0].bearing_deg, 180.0, 1.0);
}

TEST(FlightPanel, NearbyVesselsGoNearestFirstWithTheirCompassBearings) {
    const char* scenario =
        "BEGIN_FOCUS\n  Ship H\nEND_FOCUS\nBEGIN_SHIPS\n"
        "H:VEXA550\n  STATUS Landed Earth\n  POS 10.0000000 20.0000000\n  HEADING 30.00\nEND\n"
        "North:PlainBox\n  STATUS Landed Earth\n  POS 10.0000000 20.0010000\n  HEADING 0.00\nEND\n"
        "East:PlainBox\n  STATUS Landed Earth\n  POS 10.0005000 20.0000000\n  HEADING 0.00\nEND\n"
        "West:PlainBox\n  STATUS Landed Earth\n  POS 9.9000000 20.0000000\n  HEADING 0.00\nEND\n"
        "END_SHIPS\n";
    PanelRun run("near.scn", scenario);
    ASSERT_TRUE(run.Ready());
    Panel p = run.Read();
    EXPECT_NEAR(p.heading_deg, 30.0, 1e-6);
    // East is 0.0005 degrees of longitude at latitude 20 (52 m) and North 0.001
    // of latitude (111 m); West, some 10 km off, is beyond the panel's reach.
    ASSERT_EQ(p.nearby.size(), 2u);
    struct Expected {
        const char* name;
        double distance_m, bearing_deg;
    };
    const Expected expected[] = {{"East", 52.2, 90.0}, {"North", 111.2, 0.0}};
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(p.nearby[i].name, expected[i].name);
        EXPECT_NEAR(p.nearby[i].distance_m, expected[i].distance_m, 0.5) << expected[i].name;
        const double off =
            std::fmod(p.nearby[i].bearing_deg - expected[i].bearing_deg + 540.0, 360.0) - 180.0;
        EXPECT_NEAR(off, 0.0, 1.5) << expected[i].name << " at " << p.nearby[i].bearing_deg;
    }
}

TEST(FlightPanel, TheRotorGoesFromStoppedThroughStartingAndSpinningToTheDisc) {
    PanelRun run("FlightPad");
    ASSERT_TRUE(run.Ready());
    run.Steps(1);
    EXPECT_EQ(run.Read().rotor, "stopped");
    run.Key("K");
    run.Steps(1);
    Panel p = run.Read();
    EXPECT_EQ(p.engine, "running");
    EXPECT_EQ(p.rotor, "starting");  // 200 steps before the rotor turns
    run.Steps(100);
    EXPECT_EQ(run.Read().rotor, "starting");
    run.Steps(110);
    EXPECT_EQ(run.Read().rotor, "spinning");
    run.Steps(6 * 60);
    EXPECT_EQ(run.Read().rotor, "disc shown");

    run.Key("G");
    run.Steps(60);  // a quarter of the gear's travel
    EXPECT_EQ(run.Read().gear, "raising 25 % up");

    run.Key("K");  // the blades come back at once and slow down
    run.Steps(1);
    p = run.Read();
    EXPECT_EQ(p.engine, "stopped");
    EXPECT_EQ(p.rotor, "slowing");
    run.Steps(5 * 60);
    run.Read();
    run.Steps(1);
    EXPECT_EQ(run.Read().rotor, "stopped");
}

}  // namespace

namespace {

// Heading east, the helicopter pushed forward and then to its right: its track
// swings from east to south-east, the drift from none to 45 degrees right. On
// the equator, so that the turning planet pulls it neither north nor south.
TEST(FlightPanel, TrackAndDriftFollowTheMotionOverTheGroundAndTheModesShow) {
    PanelRun run("equator.scn",
                 "BEGIN_FOCUS\n  Ship H\nEND_FOCUS\nBEGIN_SHIPS\n"
                 "H:VEXA550\n  STATUS Landed Earth\n  POS 10.0000000 0.0000000\n"
                 "  HEADING 90.00\n  IGNITION 1\nEND\nEND_SHIPS\n");
    ASSERT_TRUE(run.Ready());
    run.Key("K");
    VESSEL& h = *run.World().Focus()->Interface();
    h.SetThrusterGroupLevel(THGROUP_HOVER, 0.64);
    run.Steps(3 * 60);
    ASSERT_TRUE(h.ActivateNavmode(NAVMODE_HOLDALT));
    ASSERT_TRUE(h.ActivateNavmode(NAVMODE_HLEVEL));
    Panel p = run.Read();
    EXPECT_FALSE(p.onGround);
    EXPECT_FALSE(p.moving);  // straight up: no track over the ground
    EXPECT_EQ(p.navmodes.size(), 2u);
    EXPECT_EQ(p.navmodes[0], "level horizon");
    EXPECT_EQ(p.navmodes[1].rfind("hold altitude ", 0), 0u) << p.navmodes[1];

    h.SetThrusterGroupLevel(THGROUP_ATT_FORWARD, 1.0);
    run.Steps(4 * 60);
    h.SetThrusterGroupLevel(THGROUP_ATT_FORWARD, 0.0);
    p = run.Read();
    ASSERT_TRUE(p.moving);
    EXPECT_NEAR(p.track_deg, 90.0, 2.0);
    EXPECT_NEAR(p.drift_deg, 0.0, 2.0);

    // As much speed again to the right: south-east, 45 degrees right of the nose.
    const double forward = p.groundspeed_mps;
    h.SetThrusterGroupLevel(THGROUP_ATT_RIGHT, 1.0);
    for (int i = 0; i < 20 * 60 && run.Read().drift_deg < 44.0; ++i) run.Steps(1);
    h.SetThrusterGroupLevel(THGROUP_ATT_RIGHT, 0.0);
    p = run.Read();
    EXPECT_NEAR(p.track_deg, 135.0, 2.0);
    EXPECT_NEAR(p.drift_deg, 45.0, 2.0);
    EXPECT_NEAR(p.groundspeed_mps, forward * std::sqrt(2.0), 0.2 * forward);
}

}  // namespace
