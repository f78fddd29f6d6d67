// The crew library and the crew service together in simhost runs: a member on
// EVA walks back in, a member passes between two docked ships, a zone is
// polled by the vessel that declared it, and the notice of a missing or
// outdated crew service. Each run works on its own copy of the simulator
// directory, since launches write the crew vessel files into it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/RunSimhost.h"
#include "support/TempSimRoot.h"

namespace {

namespace fs = std::filesystem;

class CrewRun : public ::testing::Test {
  protected:
    void SetUp() override {
        root = run.Path("root");
        TempSimRoot::CopyOver(VEXA_SIMROOT, root);
    }
    int Simhost(const std::string& scenario, const std::string& script,
                const std::string& extra = "") {
        run.Write("script.txt", script);
        return run.Run("run " + scenario + " --root '" + root +
                       "' --script script.txt --events ev.jsonl --no-sound " + extra);
    }
    // The block of one vessel in a saved scenario ("" when it is not there).
    std::string Block(const std::string& saved, const std::string& vessel) {
        std::string text = run.Read(saved);
        size_t at = text.find("\n" + vessel + ":");
        if (at == std::string::npos) return "";
        size_t end = text.find("\nEND\n", at);
        return text.substr(at + 1, end - at);
    }
    SimhostRun run;
    std::string root;
};

TEST_F(CrewRun, AMemberOnEvaWalksBackIntoTheOpenAirlockAndIsAboardAgain) {
    ASSERT_EQ(Simhost("CrewEva.scn",
                      "at 1.0 key E\nat 1.5 save outside.scn\n"
                      "at 2.0 walk Kvor_Capt-John_Smith 2\nat 3.0 save back.scn\n"),
              0)
        << run.err;
    std::string member = Block("outside.scn", "Kvor_Capt-John_Smith");
    EXPECT_NE(member.find("STATUS Landed Earth"), std::string::npos) << member;
    EXPECT_NE(member.find("PERSON 41 60 75"), std::string::npos) << member;
    EXPECT_NE(member.find("MESH kvor/kvorp"), std::string::npos) << member;
    EXPECT_EQ(Block("outside.scn", "Ship1").find("KVORCREW"), std::string::npos);

    EXPECT_EQ(Block("back.scn", "Kvor_Capt-John_Smith"), "");
    std::string ship = Block("back.scn", "Ship1");
    EXPECT_NE(ship.find("KVORCREW Capt-John_Smith-41-60-75"), std::string::npos) << ship;
    EXPECT_NE(ship.find("LASTARRIVAL 1"), std::string::npos) << ship;
    std::string events = run.Read("ev.jsonl");
    EXPECT_NE(events.find(R"("type":"deleted","vessel":"Kvor_Capt-John_Smith")"),
              std::string::npos);
}

TEST_F(CrewRun, AnEjectedMemberIsThrownUpwardsAndComesToStandOnTheGround) {
    ASSERT_EQ(Simhost("CrewEva.scn",
                      "at 1.0 key O\nat 1.1 key J\nat 1.2 save flying.scn\n"
                      "at 4.0 save landed.scn\n"),
              0)
        << run.err;
    // The airlock was shut: an ejection does not need it.
    EXPECT_NE(Block("flying.scn", "Ship1").find("AIRLOCK 0"), std::string::npos);
    EXPECT_NE(Block("flying.scn", "Ship1").find("LASTLEAVE 1"), std::string::npos);
    std::string flying = Block("flying.scn", "Kvor_Capt-John_Smith");
    EXPECT_NE(flying.find("STATUS Orbiting Earth"), std::string::npos) << flying;
    std::string landed = Block("landed.scn", "Kvor_Capt-John_Smith");
    EXPECT_NE(landed.find("STATUS Landed Earth"), std::string::npos) << landed;
    EXPECT_NE(landed.find("PERSON 41 60 75"), std::string::npos) << landed;
}

TEST_F(CrewRun, AFocusedMemberWalksOnKeysAndTheWalkCommandRefusesOtherVessels) {
    // Turn right and back (D, A), then four steps of 0.5 m forward (W) into the box.
    ASSERT_EQ(Simhost("CrewEva.scn",
                      "at 1.0 key E\nat 1.1 focus Kvor_Capt-John_Smith\nat 1.2 key D\n"
                      "at 1.3 key A\nat 1.4 key W\nat 1.5 key W\nat 1.6 key S\n"
                      "at 1.7 key W\nat 1.8 key W\nat 1.9 key W\nat 3.0 save back.scn\n"),
              0)
        << run.err;
    EXPECT_NE(Block("back.scn", "Ship1").find("KVORCREW Capt-John_Smith-41-60-75"),
              std::string::npos);
    EXPECT_EQ(Block("back.scn", "Kvor_Capt-John_Smith"), "");

    EXPECT_EQ(Simhost("CrewEva.scn", "at 1.0 walk Ship1 2\n"), 2);
    EXPECT_NE(run.err.find("script.txt:1: walk: Ship1 is not a crew member standing on the ground"),
              std::string::npos)
        << run.err;
    EXPECT_EQ(Simhost("CrewEva.scn", "at 1.0 walk Nobody 2\n"), 2);
    EXPECT_NE(run.err.find("no vessel named Nobody"), std::string::npos) << run.err;
}

TEST_F(CrewRun, AMemberTransferredBetweenDockedShipsArrivesInTheOtherRoster) {
    ASSERT_EQ(Simhost("CrewTransfer.scn", "at 1.0 key E\nat 2.0 save done.scn\n"), 0) << run.err;
    std::string ship1 = Block("done.scn", "Ship1"), ship2 = Block("done.scn", "Ship2");
    EXPECT_EQ(ship1.find("John_Smith"), std::string::npos) << ship1;
    EXPECT_NE(ship1.find("KVORCREW Sci-Ann_Lee-35-72-61"), std::string::npos) << ship1;
    EXPECT_NE(ship1.find("LASTLEAVE 2"), std::string::npos) << ship1;
    EXPECT_NE(ship2.find("KVORCREW Eng-Bob_Ray-50-65-90\n  KVORCREW Capt-John_Smith-41-60-75"),
              std::string::npos)
        << ship2;
    EXPECT_NE(ship2.find("LASTARRIVAL 2"), std::string::npos) << ship2;
    EXPECT_EQ(Block("done.scn", "KvorTShip2"), "");
    EXPECT_FALSE(fs::exists(fs::path(root) / "Config" / "KvortmpT.cfg"));
}

TEST_F(CrewRun, AZoneActivatedBesideAVesselIsPolledOnceByThatVesselOnly) {
    ASSERT_EQ(Simhost("CrewZone.scn",
                      "at 1.0 key Z\nat 2.0 save member.scn\n"
                      "at 3.0 zone Ship2 0\nat 4.0 save hand.scn\n"),
              0)
        << run.err;
    // The member stands beside Ship1's door: its zone toggles Ship1's airlock.
    EXPECT_NE(Block("member.scn", "Ship1").find("AIRLOCK 0\n  ZONEHITS 1"), std::string::npos);
    EXPECT_NE(Block("member.scn", "Ship2").find("AIRLOCK 1\n  ZONEHITS 0"), std::string::npos);
    EXPECT_NE(Block("hand.scn", "Ship1").find("ZONEHITS 1"), std::string::npos);
    EXPECT_NE(Block("hand.scn", "Ship2").find("AIRLOCK 0\n  ZONEHITS 1"), std::string::npos);
    // The member read from the scenario is saved with his person and his name.
    std::string member = Block("hand.scn", "Kvor_Tech-Max_Born");
    EXPECT_NE(member.find("PERSON 33 64 82"), std::string::npos) << member;
    EXPECT_NE(member.find("STATUS Landed Earth"), std::string::npos) << member;
}

TEST_F(CrewRun, WithoutTheServiceLibraryTheDebugLineSaysTheLibraryIsNotInitialised) {
    fs::remove(fs::path(root) / "Modules" / "Kvor.so");
    ASSERT_EQ(Simhost("CrewEva.scn", "at 1.0 key E\nat 1.5 save saved.scn\n"), 0) << run.err;
    std::string events = run.Read("ev.jsonl");
    EXPECT_NE(
        events.find(
            R"("type":"debug","text":"CrewShip ERROR KVOR 2.0 not properly initialised in your code.")"),
        std::string::npos)
        << events;
    EXPECT_EQ(events.find(R"("class":"Kvor")"), std::string::npos);
    // The library refuses everything: no member was restored, the EVA key fails.
    std::string ship = Block("saved.scn", "Ship1");
    EXPECT_NE(ship.find("LASTLEAVE -6"), std::string::npos) << ship;
}

TEST_F(CrewRun, WithAnOutdatedServiceNoZoneIsDeclaredAndTheNoticeRunsTwentySeconds) {
    std::ofstream(fs::path(root) / "Meshes" / "Kvor" / "ver.dtf") << "1.9\n";
    EXPECT_EQ(Simhost("CrewZone.scn", "at 1.0 zone Ship1 0\n"), 2);
    EXPECT_NE(run.err.find("script.txt:1: zone: Ship1 has declared no action zone 0"),
              std::string::npos)
        << run.err;

    ASSERT_EQ(Simhost("CrewZone.scn", "", "--until 22"), 0) << run.err;
    // Every debug line the run showed, in order, without its times.
    std::string events = run.Read("ev.jsonl"), texts;
    const std::string key = R"("type":"debug","text":")";
    for (size_t at = events.find(key); at != std::string::npos; at = events.find(key, at)) {
        at += key.size();
        size_t end = events.find("\"}\n", at);
        texts += events.substr(at, end - at) + "\n";
    }
    const std::string download = R"(CrewShip require \"Kvor\" ver 2.0 or higher. Download at )";
    EXPECT_EQ(texts.find(download), 0u) << texts;
    EXPECT_NE(texts.find("(10)\nYour version of KVOR is outdated (10)\n"), std::string::npos)
        << texts;
    // The last five seconds blink: the text for three quarters of each second.
    EXPECT_NE(texts.find(
                  "Your version of KVOR is outdated (4)\n\nYour version of KVOR is outdated (4)\n"),
              std::string::npos)
        << texts;
    EXPECT_EQ(texts.substr(texts.size() - 2), "\n\n");  // emptied at the end
    EXPECT_EQ(texts.find("Don't Miss"), std::string::npos);
}

}  // namespace
