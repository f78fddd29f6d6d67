// The helicopter's whole scenario block: written in its fixed order (standard
// lines, cargo, the seven own lines, crew), and read back line by line through
// the crew library, the cargo library, the own keys and the host, in that order.
#include <gtest/gtest.h>

#include <sstream>

#include "MissionWorld.h"

namespace {

using missiontest::BarrelEastOfPad;

using missiontest::MissionWorld;
using missiontest::PadScenario;

const char kThreeAboard[] =
    "  KVORCREW Capt-John_Smith-41-60-75\n"
    "  KVORCREW Doc-Mary_Jones-35-62-58\n"
    "  KVORCREW -Tom_Hale-29-70-80\n";
constexpr double kLoadedEmptyMassKg = 6400 + 200 + 75 + 58 + 80;  // barrel and crew

// The first word of each line of a vessel block, without its indent.
std::vector<std::string> Items(const std::string& block) {
    std::vector<std::string> items;
    std::istringstream in(block);
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line);
        std::string first;
        words >> first;
        items.push_back(first);
    }
    return items;
}

class ScenarioBlock : public ::testing::Test {
  protected:
    ScenarioBlock() {
        char tmpl[] = "/tmp/vexa-block-XXXXXX";
        dir_ = ::mkdtemp(tmpl);
    }
    ~ScenarioBlock() override { missiontest::fs::remove_all(dir_); }
    std::string SavedPath() const { return (dir_ / "Loaded.scn").string(); }
    missiontest::fs::path dir_;
};

// Three aboard, the barrel grappled, all doors opened by their zones, gear up, engine on.
void FlyAndSave(const std::string& path, std::string& block) {
    MissionWorld w(PadScenario(kThreeAboard, BarrelEastOfPad("Barrel1", 10)));
    ASSERT_TRUE(w.Ready());
    w.Steps(1);
    w.Key("C");
    ASSERT_EQ(w.CargoLine(), "Cargo grappled");
    // The crew service records one activation at a time: one click a step.
    for (int zone = 0; zone < 4; ++zone) {
        w.MustDo("zone VEXA-1 " + std::to_string(zone));
        w.Steps(1);
    }
    w.Key("G");
    w.Key("K");
    w.Seconds(4.5);
    VEXA550& h = w.Heli();
    for (const DoorState s : {h.door1State, h.door2State, h.door3State, h.door4State})
        ASSERT_EQ(s, Open);
    ASSERT_EQ(h.gearState, Open);
    EXPECT_DOUBLE_EQ(w.Vessel("VEXA-1")->GetEmptyMass(), kLoadedEmptyMassKg);
    block = w.SavedBlock(path);
}

TEST_F(ScenarioBlock, SavedHelicopterComesBackWithCrewDoorsGearIgnitionAndBarrel) {
    const std::string path = SavedPath();
    InOwnProcess([&path] {
        std::string block;
        FlyAndSave(path, block);
        const std::vector<std::string> items = Items(block);
        // Standard lines first, up to the cargo line; then the fixed order.
        const std::vector<std::string> tail = {"HOLK",     "GEAR",     "DOOR1",    "IGNITION",
                                               "DOOR2",    "HOVER",    "DOOR3",    "DOOR4",
                                               "KVORCREW", "KVORCREW", "KVORCREW", "END"};
        ASSERT_GT(items.size(), tail.size() + 1) << block;
        EXPECT_EQ(items[0], "VEXA-1:VEXA550");
        EXPECT_EQ(items[1], "STATUS");
        const std::vector<std::string> last(items.end() - tail.size(), items.end());
        EXPECT_EQ(last, tail) << block;
        EXPECT_NE(block.find("  HOLK @@0,1,1,200,Barrel,\n"), std::string::npos) << block;
        EXPECT_NE(block.find("  IGNITION 0 \n"), std::string::npos) << block;
        EXPECT_NE(block.find("  GEAR 1 1.0000\n"), std::string::npos) << block;
        EXPECT_NE(block.find("  KVORCREW -Tom_Hale-29-70-80\n"), std::string::npos) << block;
    });

    InOwnProcess([&path] {
        std::ifstream in(path);
        std::stringstream text;
        text << in.rdbuf();
        MissionWorld w(text.str());
        ASSERT_TRUE(w.Ready());
        VEXA550& h = w.Heli();
        ASSERT_EQ(h.crew.crewCount, 3);
        const struct {
            const char *name, *role;
            int age, pulse;
            double weight;
        } roster[] = {{"John Smith", "Capt", 41, 60, 75},
                      {"Mary Jones", "Doc", 35, 62, 58},
                      {"Tom Hale", "", 29, 70, 80}};
        for (int i = 0; i < 3; ++i) {
            EXPECT_STREQ(h.crew.roster[i].name, roster[i].name);
            EXPECT_STREQ(h.crew.roster[i].roleCode, roster[i].role);
            EXPECT_EQ(h.crew.roster[i].age, roster[i].age);
            EXPECT_EQ(h.crew.roster[i].pulse, roster[i].pulse);
            EXPECT_EQ(h.crew.roster[i].weight, roster[i].weight);
        }
        for (const DoorState s : {h.door1State, h.door2State, h.door3State, h.door4State})
            EXPECT_EQ(s, Open);
        for (const double p : {h.door1Pos, h.door2Pos, h.door3Pos, h.door4Pos}) EXPECT_EQ(p, 1);
        EXPECT_EQ(h.gearState, Open);
        EXPECT_EQ(h.gearPos, 1);
        EXPECT_EQ(h.engineStopped, 0);
        EXPECT_EQ(h.cargo.slots[0].occupied, 1);
        EXPECT_STREQ(h.cargo.slots[0].configName, "Barrel");
        EXPECT_EQ(h.cargo.slots[0].mass, 200);
        EXPECT_DOUBLE_EQ(w.Vessel("VEXA-1")->GetEmptyMass(), kLoadedEmptyMassKg);
        EXPECT_EQ(w.Vessel("Barrel1"), nullptr) << "loading makes no cargo vessel";

        // Lines a library took never reached the host's parser; the own lines did.
        const auto unknown = w.EndAndFindEvents({"\"type\":\"passed-over\""});
        std::string all;
        for (const std::string& e : unknown) all += e + "\n";
        EXPECT_EQ(all.find("KVORCREW"), std::string::npos) << all;
        EXPECT_EQ(all.find("HOLK"), std::string::npos) << all;
        EXPECT_NE(all.find("DOOR4"), std::string::npos) << all;
    });
}

// The own keys as loading reads them: only the key's first characters count,
// in any letter case, and a field that cannot be read keeps the value before.
TEST_F(ScenarioBlock, OwnLinesAreMatchedByTheirKeyInAnyCaseAndKeepUnreadFields) {
    InOwnProcess([] {
        MissionWorld w(
            PadScenario("  gear 1 1.0\n"
                        "  DOOR1 3 0.4\n"
                        "  DOOR1 2\n"        // the state only: the position stays 0.4
                        "  Door3 x 0.7\n"    // no state: neither field is read
                        "  DOOR4 -1 0.25\n"  // a negative state is kept as it is
                        "  Ignition 0\n"
                        "  HOVER 0.3125\n"));
        ASSERT_TRUE(w.Ready());
        VEXA550& h = w.Heli();
        EXPECT_EQ(h.gearState, Open);
        EXPECT_EQ(h.gearPos, 1);
        EXPECT_EQ(h.door1State, Closing);
        EXPECT_EQ(h.door1Pos, 0.4);
        EXPECT_EQ(h.door3State, Closed);
        EXPECT_EQ(h.door3Pos, 0);
        EXPECT_EQ(h.door4State, -1);
        EXPECT_EQ(h.door4Pos, 0.25);
        EXPECT_EQ(h.engineStopped, 0);
        EXPECT_EQ(h.hoverLevel, 0.3125);
        const std::string block = w.SavedBlock();
        EXPECT_NE(block.find("  DOOR4 -1 0.2500\n"), std::string::npos) << block;
        EXPECT_NE(block.find("  HOVER 0.3125\n"), std::string::npos) << block;
    });
}

TEST_F(ScenarioBlock, ANewHelicopterSavesItsSevenLinesWithoutCrewLines) {
    InOwnProcess([] {
        MissionWorld w(PadScenario());
        ASSERT_TRUE(w.Ready());
        const std::string block = w.SavedBlock();
        const std::string own =
            "  HOLK @@0,1,0,0,\n  GEAR 0 0.0000\n  DOOR1 0 0.0000\n  IGNITION 1 \n"
            "  DOOR2 0 0.0000\n  HOVER 0.0000\n  DOOR3 0 0.0000\n  DOOR4 0 0.0000\nEND\n";
        ASSERT_GE(block.size(), own.size());
        EXPECT_EQ(block.substr(block.size() - own.size()), own) << block;
    });
}

}  // namespace
