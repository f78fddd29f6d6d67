// The helicopter as the host runs it: vessels created through the module from a
// scenario, stepped with the host's physics, driven by key presses.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "Runner.h"
#include "core/World.h"
#include "support/PreparedRun.h"

namespace {

namespace fs = std::filesystem;

// One run of simhost inside the test process, stepped by hand.
class FlightWorld : public PreparedRun {
  public:
    explicit FlightWorld(const std::string& scenario, double dt = 1.0 / 60) {
        simhost::RunOptions o;
        o.scenario = scenario;
        o.dt = dt;
        Prepare(o);
    }
    VESSEL& Heli(size_t i = 0) { return *World().VesselAt(i)->Interface(); }
    void Steps(int n) {
        for (int i = 0; i < n; ++i) World().Step();
    }
    void Key(const char* key, std::vector<std::string> mods = {}) {
        std::string error;
        EXPECT_TRUE(runner_->PressKey(key, mods, error)) << error;
    }
    // Ends the run, so its event log is complete.
    void End() { runner_.reset(); }
    // The lines of the event log (after End) that contain every given piece.
    std::vector<std::string> Events(std::initializer_list<const char*> pieces) const {
        std::ifstream in(dir_ / "events.jsonl");
        std::vector<std::string> found;
        for (std::string line; std::getline(in, line);) {
            bool all = true;
            for (const char* p : pieces) all = all && line.find(p) != std::string::npos;
            if (all) found.push_back(line);
        }
        return found;
    }
};

double HoverMax(VESSEL& h) {
    return h.GetThrusterMax0(h.GetThrusterHandleByIndex(0));
}

bool DiscShown(VESSEL& h) {
    const bool disc = h.GetMeshVisibilityMode(3) == MESHVIS_ALWAYS;
    EXPECT_EQ(h.GetMeshVisibilityMode(2), disc ? MESHVIS_NEVER : MESHVIS_ALWAYS);
    return disc;
}

TEST(FlightWorld, TwoHelicoptersAreMadeByTheModule) {
    FlightWorld w("VEXA550Pair");
    ASSERT_TRUE(w.Ready());
    ASSERT_EQ(w.World().VesselCount(), 2u);
    host::Vessel* a = w.World().VesselAt(0);
    host::Vessel* b = w.World().VesselAt(1);
    for (host::Vessel* v : {a, b}) {
        ASSERT_NE(v->OwningModule(), nullptr);
        EXPECT_EQ(v->OwningModule()->Name(), "VEXA550");
        EXPECT_EQ(v->Interface()->GetThrusterCount(), 25u);
        EXPECT_EQ(v->Interface()->GetMeshCount(), 4u);
        ASSERT_EQ(v->animations.size(), 13u);
    }
    // Separate animations over the same transform records.
    for (size_t i = 0; i < 13; ++i) {
        ASSERT_EQ(a->animations[i]->components.size(), b->animations[i]->components.size());
        EXPECT_NE(a->animations[i].get(), b->animations[i].get());
        for (size_t k = 0; k < a->animations[i]->components.size(); ++k)
            EXPECT_EQ(a->animations[i]->components[k]->transform,
                      b->animations[i]->components[k]->transform);
    }
    w.End();
    EXPECT_EQ(w.Events({"\"type\":\"created\"", "VEXA550"}).size(), 2u);
}

TEST(FlightWorld, DiscReplacesTheBladesAfterTheStartDelayAndSpinUp) {
    FlightWorld w("FlightPad", 0.25);  // steps of 0.25 s: the 6 s end on a step
    ASSERT_TRUE(w.Ready());
    VESSEL& h = w.Heli();
    w.Key("K");
    w.Steps(223);  // 200 running steps, then 23 steps (5.75 s) of spin-up
    EXPECT_FALSE(DiscShown(h));
    w.Steps(1);
    EXPECT_TRUE(DiscShown(h));

    w.Key("K");  // stop: the blades return on the next step
    w.Steps(1);
    EXPECT_FALSE(DiscShown(h));
    w.Steps(40);  // run down to rest
    w.Key("K");   // a restart: no start delay, 6 s of spin-up from rest
    w.Steps(24);
    EXPECT_FALSE(DiscShown(h));
    w.Steps(1);
    EXPECT_TRUE(DiscShown(h));
}

TEST(FlightWorld, AHelicopterLoadedRunningSpinsUpFromTheBeginning) {
    const fs::path scn = fs::temp_directory_path() / "vexa-running.scn";
    {
        std::ifstream in(fs::path(VEXA_SIMROOT) / "Scenarios" / "FlightPad.scn");
        std::stringstream s;
        s << in.rdbuf();
        std::string text = s.str();
        text.replace(text.find("IGNITION 1"), 10, "IGNITION 0");
        std::ofstream(scn) << text;
    }
    FlightWorld w(scn.string(), 0.25);
    fs::remove(scn);
    ASSERT_TRUE(w.Ready());
    VESSEL& h = w.Heli();
    w.Steps(223);
    EXPECT_FALSE(DiscShown(h));
    w.Steps(1);
    EXPECT_TRUE(DiscShown(h));
    w.End();
    EXPECT_TRUE(w.Events({"\"slot\":52", "play"}).empty());  // loading plays no start sound
}

TEST(FlightWorld, GearAndStartSoundsPlayTheirSlots) {
    FlightWorld w("FlightPad");
    ASSERT_TRUE(w.Ready());
    w.Steps(1);
    w.Key("K");
    w.Key("G", {"shift", "alt"});
    w.Steps(1);
    w.Key("K");  // a stop is silent
    w.End();
    for (const char* slot : {"\"slot\":52", "\"slot\":51"}) {
        auto plays = w.Events({"\"type\":\"sound\"", "\"action\":\"play\"", slot});
        ASSERT_EQ(plays.size(), 1u) << slot;
        EXPECT_NE(plays[0].find("\"p3\":0,\"p4\":225,\"p5\":0"), std::string::npos) << plays[0];
    }
    EXPECT_EQ(w.Events({"\"action\":\"play\""}).size(), 2u);
}

TEST(FlightWorld, HoverMaximumFollowsTheDensityAtThePad) {
    FlightWorld w("FlightPad");
    ASSERT_TRUE(w.Ready());
    w.Steps(1);
    VESSEL& h = w.Heli();
    const double rho = h.GetAtmDensity();
    EXPECT_NEAR(rho, 1.225, 0.001);
    THRUSTER_HANDLE hover = h.GetThrusterHandleByIndex(0);
    EXPECT_NEAR(h.GetThrusterMax0(hover), (rho - 0.7) * 1.5 * 850000, 1e-6);
}

double ClimbRate(VESSEL& h) {
    VECTOR3 v;
    h.GetHorizonAirspeedVector(v);
    return v.y;
}

TEST(FlightWorld, LiftsOffAtFullHoverAndHoldsNearFiftyEightPercent) {
    FlightWorld w("FlightPad");
    ASSERT_TRUE(w.Ready());
    VESSEL& h = w.Heli();
    w.Key("K");
    w.Steps(600);  // the rotor at speed
    ASSERT_TRUE(h.GroundContact());
    const double ground = h.GetAltitude();
    h.SetThrusterGroupLevel(THGROUP_HOVER, 1.0);
    w.Steps(60);
    EXPECT_FALSE(h.GroundContact());
    EXPECT_GT(h.GetAltitude(), ground + 2);
    EXPECT_GT(ClimbRate(h), 5);
    h.SetThrusterGroupLevel(THGROUP_HOVER, 0.45);  // brake the climb
    for (int i = 0; i < 600 && ClimbRate(h) > 0; ++i) w.Steps(1);
    // The level that holds the weight at this height and mass.
    const double g = 3.986004418e14 / std::pow(6371010 + h.GetAltitude(), 2);
    const double holding = h.GetMass() * g / HoverMax(h);
    EXPECT_NEAR(holding, 0.58, 0.01);
    h.SetThrusterGroupLevel(THGROUP_HOVER, 0.58);
    const double start = h.GetAltitude();
    w.Steps(300);  // 5 s
    EXPECT_NEAR(h.GetAltitude(), start, 1.0);
    EXPECT_FALSE(h.GroundContact());
}

// Puts a vessel in free flight 500 m over the pad, moving forward through the air
// at speed [m/s]; the air moves as the pad does, which the landed status gives.
void FlyForward(VESSEL& v, double speed) {
    VESSELSTATUS2 s{};
    s.version = 2;
    v.GetStatusEx(&s);
    VECTOR3 up = s.rpos;
    const double r = std::sqrt(up.x * up.x + up.y * up.y + up.z * up.z);
    for (double& c : up.data) c /= r;
    MATRIX3 R;
    v.GetRotationMatrix(R);
    const VECTOR3 forward = _V(R.m13, R.m23, R.m33);  // the vessel's z axis, globally
    s.status = 0;
    for (int i = 0; i < 3; ++i) {
        s.rpos.data[i] += up.data[i] * 500;
        s.rvel.data[i] += forward.data[i] * speed;
    }
    v.DefSetStateEx(&s);
}

TEST(FlightWorld, TheBrakeActsOnTheHelicopterThatFliesTooFastNotOnTheFocus) {
    FlightWorld w("VEXA550Pair");
    ASSERT_TRUE(w.Ready());
    VESSEL& focus = w.Heli(0);
    VESSEL& other = w.Heli(1);
    ASSERT_EQ(w.World().Focus()->Interface(), &focus);
    FlyForward(other, 80);
    w.Steps(1);
    VECTOR3 before, after;
    other.GetShipAirspeedVector(before);
    ASSERT_GT(before.z, 72);
    w.Steps(30);  // 0.5 s
    other.GetShipAirspeedVector(after);
    // 850 kN on about 39 t slow it by some 10 m/s in 0.5 s; drag alone by well under 1.
    EXPECT_LT(after.z, before.z - 8) << before.z << " -> " << after.z;
    EXPECT_TRUE(focus.GroundContact());
}

}  // namespace
