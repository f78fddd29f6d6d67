// The cargo system end to end in simhost: the carrier module of the build's
// simulator directory, the cargo types of Config\Vessels\HOLK\Cargos and the
// Cargo scenarios, driven through the runner's key presses and steps.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "Runner.h"
#include "support/RunSimhost.h"
#include "core/World.h"
#include "ui/Frame.h"
#include "visual/MeshLibrary.h"
#include "visual/VisualSet.h"

namespace {

namespace fs = std::filesystem;

class CargoRun : public ::testing::Test {
  protected:
    ~CargoRun() override {
        runner_.reset();
        fs::current_path(startDir_);
    }

    host::World& Start(const std::string& scenario) {
        simhost::RunOptions options;
        options.scenario = scenario;
        options.root = VEXA_SIMROOT;
        options.noSound = true;
        options.quiet = true;
        runner_ = std::make_unique<simhost::Runner>(options);
        std::string error;
        EXPECT_TRUE(runner_->Prepare(error)) << error;
        return runner_->World();
    }

    void Press(const char* key, std::vector<std::string> mods = {}) {
        std::string error;
        ASSERT_TRUE(runner_->PressKey(key, mods, error)) << error;
        runner_->World().CollectGarbage();
    }
    void Steps(int n) {
        for (int i = 0; i < n; ++i) runner_->StepOnce();
    }
    // The carrier's report of its last cargo operation, after its name and number.
    std::string LastReport() {
        std::string text = runner_->World().DebugString();
        size_t op = text.find(' ', text.find('#'));
        return op == std::string::npos ? text : text.substr(op + 1);
    }

    host::Vessel& Find(const std::string& name) {
        host::Vessel* v = runner_->World().FindByName(name);
        EXPECT_NE(v, nullptr) << name;
        static host::Vessel* none = nullptr;
        return v ? *v : *none;
    }
    bool Exists(const std::string& name) { return runner_->World().FindByName(name) != nullptr; }

    fs::path startDir_ = fs::current_path();
    std::unique_ptr<simhost::Runner> runner_;
};

double Angle(double lng1, double lat1, double lng2, double lat2) {
    return std::hypot((lng1 - lng2) * std::cos(lat1), lat1 - lat2);
}

TEST_F(CargoRun, CarrierGrapplesShowsAndSetsDownCargoOnTheGround) {
    host::World& w = Start("CargoYard");
    Steps(30);
    host::Vessel& carrier = Find("Carrier1");
    VESSEL& c = *carrier.Interface();
    const double barrelMass = Find("Barrel1").Interface()->GetMass();
    const double before = c.GetEmptyMass();

    Press("C");
    EXPECT_EQ(LastReport(), "grapple 1");
    EXPECT_FALSE(Exists("Barrel1"));
    EXPECT_EQ(c.GetEmptyMass(), before + barrelMass);

    // Every visual shows the barrel turned 20 degrees about z, once.
    const host::Mesh* barrelMesh = host::visual::FindMesh(c.GetMeshTemplate(24)).get();
    ASSERT_NE(barrelMesh, nullptr);
    const host::MeshVertex& v0 = barrelMesh->groups[0].vertices[0];
    const double a = 20 * PI / 180;
    for (int visual = 0; visual < 2; ++visual) {
        ASSERT_FALSE(carrier.visuals.empty());
        const host::Mesh& shown = *host::visual::ShownMesh(carrier, carrier.visuals.front(), 24);
        const host::MeshVertex& s0 = shown.groups[0].vertices[0];
        EXPECT_NEAR(s0.x, v0.x * std::cos(a) - v0.y * std::sin(a), 1e-6) << visual;
        EXPECT_NEAR(s0.y, v0.x * std::sin(a) + v0.y * std::cos(a), 1e-6) << visual;
        EXPECT_NEAR(s0.z, v0.z, 1e-6) << visual;
        host::ui::ReplaceVisual(w, carrier);
    }

    // Landed, the barrel stands at slot 0's release point, 3.9 m to the right.
    Press("C", {"shift"});
    EXPECT_EQ(LastReport(), "release 1");
    EXPECT_EQ(c.GetEmptyMass(), before);
    host::Vessel& first = Find("CARG01");
    EXPECT_TRUE(first.state.landed);
    // The point's place on the turning planet: in the planet's own frame.
    VECTOR3 global, point;
    c.Local2Global(_V(3.9, 0, 0), global);
    MATRIX3 P;
    oapiGetRotationMatrix(oapiGetObjectByName("Earth"), &P);
    point = _V(P.m11 * global.x + P.m21 * global.y + P.m31 * global.z,
               P.m12 * global.x + P.m22 * global.y + P.m32 * global.z,
               P.m13 * global.x + P.m23 * global.y + P.m33 * global.z);
    double lng = std::atan2(point.z, point.x),
           lat = std::asin(point.y /
                           std::sqrt(point.x * point.x + point.y * point.y + point.z * point.z));
    EXPECT_LT(Angle(first.state.lng_rad, first.state.lat_rad, lng, lat) * 6371010.0, 0.01);
    EXPECT_NEAR(first.state.hdg_rad, carrier.state.hdg_rad, 1e-9);
    EXPECT_EQ(first.Interface()->GetEmptyMass(), barrelMass);

    Press("9", {"shift"});
    EXPECT_EQ(LastReport(), "add 1");
    Press("C", {"shift"});
    EXPECT_EQ(LastReport(), "release 1");
    EXPECT_TRUE(Exists("CARG02"));
}

TEST_F(CargoRun, CarrierDropsCargoInFlight) {
    host::World& w = Start("CargoFlight");
    host::Vessel& carrier = Find("Carrier1");
    VESSEL& c = *carrier.Interface();
    EXPECT_EQ(c.GetEmptyMass(), 6400.0 + 200);
    // The hover engine off, carrier and barrel fall alike: the push alone parts them.
    c.SetThrusterGroupLevel(THGROUP_HOVER, 0.0);
    Steps(2);

    Press("C", {"shift"});
    EXPECT_EQ(LastReport(), "release 1");
    EXPECT_EQ(c.GetEmptyMass(), 6400.0);
    host::Vessel& barrel = Find("CARG01");
    VESSEL& b = *barrel.Interface();
    EXPECT_FALSE(barrel.state.landed);
    VECTOR3 slot, at, cv, bv, y;
    c.Local2Global(_V(0, -2, 0.14), slot);
    b.GetGlobalPos(at);
    EXPECT_LT(std::hypot(at.x - slot.x, at.y - slot.y, at.z - slot.z), 1e-6);
    c.GetGlobalVel(cv);
    b.GetGlobalVel(bv);
    EXPECT_LT(std::hypot(bv.x - cv.x, bv.y - cv.y, bv.z - cv.z), 1e-9);

    b.GlobalRot(_V(0, 1, 0), y);
    Steps(1);
    VECTOR3 cv1, bv1;
    c.GetGlobalVel(cv1);
    b.GetGlobalVel(bv1);
    const double push = 200 * 0.1 * w.SimStep();
    EXPECT_NEAR((bv1.x - bv.x - cv1.x + cv.x) * y.x + (bv1.y - bv.y - cv1.y + cv.y) * y.y +
                    (bv1.z - bv.z - cv1.z + cv.z) * y.z,
                push, 0.05 * push);
}

// A grappled tank brings its fuel aboard; saving and loading keeps every slot
// with its mass to the kilogram.
TEST_F(CargoRun, SavedScenarioBringsBackEverySlot) {
    Start("CargoYard");
    Steps(30);
    Press("C");  // the barrel, 10 m north
    Press("C");  // the tank, 12 m south, half full
    Press("9");
    Press("9");  // Barrel, Container, Crate
    Press("9", {"shift"});
    EXPECT_EQ(LastReport(), "add 1");
    Press("8");
    EXPECT_EQ(LastReport(), "info 3 2250kg");
    const double carried = Find("Carrier1").Interface()->GetEmptyMass();
    EXPECT_EQ(carried, 6400.0 + 200 + 1700 + 350);

    SimhostRun files;
    std::string error;
    ASSERT_TRUE(runner_->Save(files.Path("saved.scn"), error)) << error;
    const std::string saved = files.Read("saved.scn");
    EXPECT_NE(saved.find("  HOLK @@0,1,1,200,Barrel,@@1,1,1,1700,FuelTank,@@2,1,1,350,Crate,\n"),
              std::string::npos)
        << saved;

    Start(files.Path("saved.scn"));
    EXPECT_EQ(Find("Carrier1").Interface()->GetEmptyMass(), carried);
    for (int k = 24; k < 27; ++k)
        EXPECT_NE(Find("Carrier1").Interface()->GetMeshTemplate(k), nullptr);
    ASSERT_TRUE(runner_->Save(files.Path("again.scn"), error)) << error;
    EXPECT_EQ(files.Read("again.scn"), saved);
}

// simhost as a user runs it: the barrel gets the control bits that keep it
// from being grappled, from the script or from its scenario block, so the
// carrier takes the tank farther away.
TEST(CargoSimhost, ControlBitsKeepCargoFromTheGrapple) {
    SimhostRun run;
    std::ifstream yard(VEXA_SIMROOT "/Scenarios/CargoYard.scn");
    std::stringstream text;
    text << yard.rdbuf();
    std::string held = text.str();
    const std::string barrelBlock = "Barrel1:HOLK\\Cargos\\Barrel\n";
    ASSERT_NE(held.find(barrelBlock), std::string::npos);
    held.insert(held.find(barrelBlock) + barrelBlock.size(), "  AFCMODE 24\n");
    run.Write("HeldYard.scn", held);
    run.Write("grapple.txt", "at 0.5 key C\nat 0.6 save held.scn\n");
    run.Write("held.txt", "at 0.2 ctrlmode Barrel1 24\n" + run.Read("grapple.txt"));

    for (const char* how : {"CargoYard --script held.txt", "HeldYard.scn --script grapple.txt"}) {
        ASSERT_EQ(run.Run(std::string("run ") + how +
                          " --events events.jsonl --root '" VEXA_SIMROOT "' --quiet"),
                  0)
            << how << run.err;
        // The run's own part of the log: at its end the world deletes every vessel.
        std::string events = run.Read("events.jsonl");
        events = events.substr(0, events.find("\"type\":\"end\""));
        EXPECT_NE(events.find("\"type\":\"deleted\",\"vessel\":\"Tank1\""), std::string::npos)
            << how << events;
        EXPECT_EQ(events.find("\"type\":\"deleted\",\"vessel\":\"Barrel1\""), std::string::npos)
            << how << events;
        EXPECT_NE(events.find("\"text\":\"Carrier1 #1 grapple 1\""), std::string::npos) << how;
        EXPECT_NE(run.Read("held.scn").find("HOLK @@0,1,1,1700,FuelTank,"), std::string::npos)
            << how;
    }

    run.Write("bad.txt", "at 0.2 ctrlmode Barrel1 many\n");
    EXPECT_EQ(run.Run("run CargoYard --script bad.txt --root '" VEXA_SIMROOT "' --quiet"), 2);
    EXPECT_NE(run.err.find("bad.txt:1"), std::string::npos) << run.err;
}

}  // namespace
