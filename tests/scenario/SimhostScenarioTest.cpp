// The helicopter's pad scenario run by simhost with a script of the visual and
// user-interface commands: what the event log shows, and that a saved world
// saves to the same file once loaded again.
#include <gtest/gtest.h>

#include <vector>

#include "support/RunSimhost.h"

namespace {

std::vector<std::string> EventsOfType(const std::string& log, const std::string& type) {
    std::vector<std::string> out;
    std::istringstream in(log);
    for (std::string line; std::getline(in, line);) {
        if (line.find("\"type\":\"" + type + "\"") != std::string::npos) out.push_back(line);
    }
    return out;
}

bool Has(const std::vector<std::string>& events, const std::string& part) {
    for (const auto& e : events) {
        if (e.find(part) != std::string::npos) return true;
    }
    return false;
}

TEST(SimhostScenario, ScriptDrivesVisualHudAndInputBox) {
    SimhostRun run;
    run.Write("ui.txt",
              "at 0.5 hud-height 599\n"
              "at 1 visual VEXA-1 new\n"
              "at 1.5 key M          # the add-crew dialog opens its first box\n"
              "at 2 input J          # one letter: refused, the box stays\n"
              "at 2.2 input John Smith\n"
              "at 2.5 input-escape\n");
    ASSERT_EQ(run.Run("run FlightPad --root '" VEXA_SIMROOT
                      "' --script ui.txt --until 3 --events ev.jsonl "
                      "--save saved.scn --quiet"),
              0)
        << run.err;
    const std::string log = run.Read("ev.jsonl");

    auto hud = EventsOfType(log, "hud");
    EXPECT_TRUE(Has(hud, "\"x\":5,\"y\":150,\"text\":\"Cargo key: C/SHF+C"));
    EXPECT_TRUE(Has(hud, "\"x\":5,\"y\":200,\"text\":\"Welcome aboard !"));
    EXPECT_TRUE(Has(hud, "\"x\":5,\"y\":135,\"text\":\"Cargo key: C/SHF+C"));  // at 599 pixels
    EXPECT_TRUE(Has(hud, "\"x\":5,\"y\":180,\"text\":\"Welcome aboard !"));

    auto visuals = EventsOfType(log, "visual");
    ASSERT_EQ(visuals.size(), 3u);  // the first frame's, then the replacement
    EXPECT_NE(visuals[1].find("\"created\":false"), std::string::npos);
    EXPECT_NE(visuals[2].find("\"created\":true"), std::string::npos);

    auto inputs = EventsOfType(log, "input");
    ASSERT_EQ(inputs.size(), 3u);
    EXPECT_NE(inputs[0].find("\"text\":\"J\",\"accepted\":false"), std::string::npos);
    EXPECT_NE(inputs[1].find("\"text\":\"John Smith\",\"accepted\":true"), std::string::npos);
    EXPECT_NE(inputs[2].find("\"title\":\"Enter crew's age\",\"escape\":true"), std::string::npos);
    EXPECT_TRUE(
        Has(EventsOfType(log, "inputbox"), "\"title\":\"Enter new crew's name (or escape)\""));

    // The saved world, loaded and saved again at once, gives the same file.
    ASSERT_EQ(
        run.Run("run saved.scn --root '" VEXA_SIMROOT "' --maxframes 0 --save again.scn --quiet"),
        0)
        << run.err;
    EXPECT_EQ(run.Read("saved.scn"), run.Read("again.scn"));
    EXPECT_NE(run.Read("saved.scn").find("  STATUS Landed Earth\n  POS -80.6758960 28.5227640\n"),
              std::string::npos);
}

}  // namespace
