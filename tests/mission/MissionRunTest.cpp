// The missions as a user runs them: the simhost program on the committed
// scenarios and scripts, judged by its exit status, the texts of the HUD lines
// in the event log (byte for byte, in order) and the scenarios it saves.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "support/RunSimhost.h"

namespace {

// Ends in a slash, so the tests append a file name directly.
const std::string kScenarios = std::string(VEXA_SIMROOT) + "/Scenarios/";

// The texts of the HUD lines that came up, in order, read from the event log.
std::vector<std::string> HudTextsShown(const std::string& events) {
    std::vector<std::string> texts;
    std::istringstream in(events);
    const std::string field = "\"text\":\"";
    for (std::string line; std::getline(in, line);) {
        if (line.find("\"type\":\"hud\"") == std::string::npos) continue;
        // A HUD line is logged when it comes up and again, with shown false, when it goes.
        // Counting both would list each text twice.
        if (line.find("\"shown\":true") == std::string::npos) continue;
        size_t i = line.find(field);
        if (i == std::string::npos) continue;
        std::string text;
        // Copies up to the first quote that is not escaped. A logged Crew \"John Smith\" aged 41
        // comes out with plain quotes instead of ending after the word Crew.
        for (i += field.size(); i < line.size() && line[i] != '"'; ++i) {
            if (line[i] == '\\' && i + 1 < line.size()) ++i;  // \" and \\ in the log
            text += line[i];
        }
        texts.push_back(text);
    }
    return texts;
}

const char kWelcome[] =
    "Welcome aboard ! E=EVA 1,2=select Kvor D=Open/Close airlock S=info M=add crew";
const char kCargoHelp[] =
    "Cargo key: C/SHF+C = grapple/release, 9/SHF+9 = snc editor add cargo, 8=infos on cargos";

// The texts are compared as a whole and in order, so the airlock line that appears twice has to
// come up twice. The seat count is the helicopter's 6 seats less the one taken.
const std::vector<std::string> kCrewStory = {
    "Crew \"John Smith\" aged 41 added to vessel",
    "1 souls aboard ship VEXA-1, 5 seats available",
    "Left Front Airlock is now open",
    "EVA OK - John Smith left the ship",
    "Left Airlock is now closed",
    "Capt \"John Smith\" aged 41 entered into our ship",
    "Left Airlock is now closed",
    "1 souls aboard ship VEXA-1, 5 seats available",
};

// The refusal falls between the second grapple and its release, while the slot is still taken. The
// crate goes in only after that release, which gives the final 350kg.
const std::vector<std::string> kCargoStory = {
    "Cargo grappled",
    "Cargo released",
    "0 cargos aboard. Total cargos weight: 0kg",
    "Cargo grappled",
    "1-Freight container mass:9500kg [Container] - selected",
    "2-Supply crate mass:350kg [Crate] - selected",
    "Cargo not added (ship full or weight excess ?)",
    "Cargo released",
    "Cargo added to ship",
    "1 cargos aboard. Total cargos weight: 350kg",
};

std::vector<std::string> Story(std::initializer_list<std::vector<std::string>> parts) {
    // Both key help lines come up once at the start of a run, cargo before crew, whatever the
    // number of stories that follow.
    std::vector<std::string> all = {kCargoHelp, kWelcome};
    for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}

// The helicopter's block of a saved scenario.
std::string HeliBlock(const std::string& scenario) {
    const size_t start = scenario.find("VEXA-1:VEXA550\n");
    if (start == std::string::npos) return "";
    // The 5 is the length of the closing END with its two newlines, so the block keeps its last
    // newline. With the block at 100 and that ending found at 300, 205 characters are taken, up to
    // and including 304.
    return scenario.substr(start, scenario.find("\nEND\n", start) + 5 - start);
}

TEST(Missions, CrewMemberSignsOnGoesOutAndComesBackByTheDoorHandle) {
    SimhostRun run;
    ASSERT_EQ(run.Run("run Mission1Crew --script " + kScenarios +
                      "Mission1Crew.script --events events.jsonl --save end.scn"),
              0)
        << run.err;
    EXPECT_EQ(HudTextsShown(run.Read("events.jsonl")), Story({kCrewStory}));
    const std::string block = HeliBlock(run.Read("end.scn"));
    // The fields are role, name with an underscore for the space, age, pulse and weight.
    EXPECT_NE(block.find("  KVORCREW Capt-John_Smith-41-70-70\n"), std::string::npos) << block;
    // A crew member outside is saved as a vessel of his own whose name begins with Kvor_.
    EXPECT_EQ(run.Read("end.scn").find("Kvor_"), std::string::npos) << "nobody left outside";
}

TEST(Missions, CargoFlightGrapplesTheBarrelInFlightAndSwapsItForACrate) {
    SimhostRun run;
    ASSERT_EQ(run.Run("run Mission2Cargo --script " + kScenarios +
                      "Mission2Cargo.script --events events.jsonl"),
              0)
        << run.err;
    const std::string events = run.Read("events.jsonl");
    EXPECT_EQ(HudTextsShown(events), Story({kCargoStory}));
    // The first grapple happened in the air: after the lift-off, before the touchdown.
    const size_t liftoff = events.find("\"type\":\"liftoff\"");
    // Finds the first of the two grapples in the story. Positions in the log stand for the order
    // of events.
    const size_t grapple = events.find("Cargo grappled");
    const size_t touchdown = events.find("\"type\":\"touchdown\"");
    ASSERT_NE(liftoff, std::string::npos);
    // npos is the largest size_t, so without this check a missing touchdown would pass the last
    // comparison.
    ASSERT_NE(touchdown, std::string::npos);
    EXPECT_LT(liftoff, grapple);
    EXPECT_LT(grapple, touchdown);
    // No --save is given here, so this file has to come from the run itself.
    const std::string saved = run.Read("Mission2Saved.scn");
    EXPECT_NE(HeliBlock(saved).find("  HOLK @@0,1,1,350,Crate,\n"), std::string::npos) << saved;
    // The released barrel is a vessel of its own again, no longer a cargo line of the helicopter.
    EXPECT_NE(saved.find(":HOLK\\Cargos\\Barrel\n"), std::string::npos) << saved;
}

TEST(Missions, DemoFliesBothAndSavesTheScenarioOfMissionThree) {
    SimhostRun run;
    // As the README runs it: a script path, the scenario by name.
    ASSERT_EQ(run.Run("run Demo --script " + kScenarios +
                      "Demo.script --events events.jsonl --save DemoSaved.scn"),
              0)
        << run.err;
    // One run plays both stories, so the key help is expected only once.
    EXPECT_EQ(HudTextsShown(run.Read("events.jsonl")), Story({kCrewStory, kCargoStory}));
    // Mission 3 starts from what the demonstration saves.
    std::ifstream in(kScenarios + "Mission3Reload.scn", std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    const std::string mission3 = text.str();
    const std::string saved = run.Read("DemoSaved.scn");
    // Two empty blocks would compare equal, so the saved one must be there first.
    ASSERT_FALSE(HeliBlock(saved).empty()) << saved;
    EXPECT_EQ(HeliBlock(saved), HeliBlock(mission3));
    // Compares everything from the ship list on; what stands above it, such as the date, may
    // differ.
    EXPECT_EQ(saved.substr(saved.find("BEGIN_SHIPS")),
              mission3.substr(mission3.find("BEGIN_SHIPS")));
}

TEST(Missions, SavedHelicopterLoadsWithItsCrewAndCrateAndSavesThemAgain) {
    SimhostRun run;
    // Stopping at 5 seconds ends the run before the EVA, so the save still holds both crew and
    // crate.
    ASSERT_EQ(run.Run("run Mission3Reload --script " + kScenarios +
                      "Mission3Reload.script --events events.jsonl --until 5 --save again.scn"),
              0)
        << run.err;
    const std::vector<std::string> expected = {
        kCargoHelp,
        kWelcome,
        "1 souls aboard ship VEXA-1, 5 seats available",
        "1 cargos aboard. Total cargos weight: 350kg",
        "Slot 0  Capt \"John Smith\" aged 41 Selected for EVA or Transfer, please press \"E\" to "
        "EVA",
        "Left Front Airlock is now open",
    };
    EXPECT_EQ(HudTextsShown(run.Read("events.jsonl")), expected);
    // Loaded and saved again before anyone left: the same crew and cargo lines.
    const std::string again = HeliBlock(run.Read("again.scn"));
    EXPECT_NE(again.find("  HOLK @@0,1,1,350,Crate,\n"), std::string::npos) << again;
    EXPECT_NE(again.find("  KVORCREW Capt-John_Smith-41-70-70\n"), std::string::npos) << again;

    // The same mission without the time limit, so the script plays to its end.
    SimhostRun whole;
    ASSERT_EQ(whole.Run("run Mission3Reload --script " + kScenarios +
                        "Mission3Reload.script --events events.jsonl"),
              0)
        << whole.err;
    const std::vector<std::string> texts = HudTextsShown(whole.Read("events.jsonl"));
    // Needs at least three texts in the log; those before them are covered by the shorter run.
    const std::vector<std::string> tail(texts.end() - 3, texts.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"EVA OK - John Smith left the ship", "Cargo released",
                                              "0 cargos aboard. Total cargos weight: 0kg"}));
    const std::string saved = whole.Read("Mission3Saved.scn");
    EXPECT_EQ(HeliBlock(saved).find("KVORCREW"), std::string::npos) << saved;
    // The man who left is now a vessel, named from his role and name.
    EXPECT_NE(saved.find("Kvor_Capt-John_Smith:Kvor\n"), std::string::npos) << saved;
    EXPECT_NE(saved.find(":HOLK\\Cargos\\Crate\n"), std::string::npos) << saved;
}

}  // namespace
