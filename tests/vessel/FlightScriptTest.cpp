// The pad-to-pad flight through the simhost program, judged from its trace,
// event log and saved scenario: engine start, rotor wait, lift-off, hover, gear
// up, forward flight, gear down, landing.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <sstream>

#include "support/RunSimhost.h"

namespace {

// The trace as rows of named columns.
std::vector<std::map<std::string, std::string>> ReadTrace(const std::string& csv) {
    // The header line gives the keys and each later line fills one map by position. Fields past
    // the last header name are dropped, and a short line leaves its last columns out of the map,
    // so looking one up with at() throws. Empty text gives no rows.
    std::vector<std::map<std::string, std::string>> rows;
    std::istringstream in(csv);
    std::string line;
    std::getline(in, line);
    std::vector<std::string> names;
    std::istringstream header(line);
    for (std::string f; std::getline(header, f, ',');) names.push_back(f);
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::map<std::string, std::string> row;
        size_t i = 0;
        for (std::string f; std::getline(fields, f, ',') && i < names.size(); ++i)
            row[names[i]] = f;
        rows.push_back(row);
    }
    return rows;
}

// A missing column or a field that is not a number throws, which gtest reports as a failure
// instead of comparing a made-up value.
double Num(const std::map<std::string, std::string>& row, const char* column) {
    return std::stod(row.at(column));
}

// The search resumes one character after each hit, so overlapping matches count too: "aa" is found
// twice in "aaa".
size_t Count(const std::string& text, const std::string& piece) {
    size_t n = 0;
    for (size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1)) ++n;
    return n;
}

// The flight runs once for the whole suite, and its results sit in static members that the tests
// only read. A test that changed them would affect those that follow.
class FlightScript : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        run_ = new SimhostRun();
        // VEXA_SIMROOT must be a string literal, since it is joined to its neighbours at compile
        // time. The exit status is only stored here; RunsToTheEnd asserts it.
        status_ = run_->Run(
            "run FlightPad --script '" VEXA_SIMROOT
            "/Scenarios/FlightPad.script' --events events.jsonl --trace trace.csv --trace-every 6 "
            "--quiet");
        trace_ = ReadTrace(run_->Read("trace.csv"));
    }
    static void TearDownTestSuite() {
        delete run_;
        run_ = nullptr;
    }
    // The rows between two times [s].
    static std::vector<std::map<std::string, std::string>> Between(double t0, double t1) {
        // Both ends are included and the rows keep the trace's order, so front() is the earliest
        // sample in the window.
        std::vector<std::map<std::string, std::string>> out;
        for (const auto& r : trace_) {
            if (Num(r, "t") >= t0 && Num(r, "t") <= t1) out.push_back(r);
        }
        return out;
    }
    static SimhostRun* run_;
    static int status_;
    static std::vector<std::map<std::string, std::string>> trace_;
};

SimhostRun* FlightScript::run_ = nullptr;
int FlightScript::status_ = -1;
std::vector<std::map<std::string, std::string>> FlightScript::trace_;

TEST_F(FlightScript, RunsToTheEnd) {
    ASSERT_EQ(status_, 0) << run_->err;
    ASSERT_FALSE(trace_.empty());
    EXPECT_EQ(trace_.front().at("vessel"), "VEXA-1");
}

TEST_F(FlightScript, WaitsOnThePadUntilTheRotorIsAtSpeedThenLiftsOff) {
    for (const auto& r : Between(0, 10.9)) ASSERT_EQ(r.at("status"), "1") << r.at("t");
    auto climb = Between(12, 12.5);
    ASSERT_FALSE(climb.empty());
    EXPECT_EQ(climb.front().at("status"), "0");
    // With some 669 kN of hover thrust on about 39 t, 17 m/s^2 less gravity leaves about 7, so 5
    // m/s takes roughly 0.7 s of climb.
    EXPECT_GT(Num(climb.front(), "vspeed"), 5);  // full hover: some 7 m/s^2 upwards
    const std::string events = run_->Read("events.jsonl");
    EXPECT_NE(events.find("\"type\":\"liftoff\""), std::string::npos);
}

TEST_F(FlightScript, OnThePadItTurnsWithThePlanetAndStandsStillOverTheGround) {
    // At 28.52 degrees north, 2.45 m up: omega R cos(lat) through the global frame.
    const double pi = std::acos(-1.0);
    const double omega = 2.0 * pi / 86164.10132, r = 6371010.0 + 2.45;
    const double lat = 28.5227640 * pi / 180.0;
    auto pad = Between(0, 10);
    ASSERT_FALSE(pad.empty());
    for (const auto& row : pad) {
        EXPECT_NEAR(Num(row, "speed"), omega * r * std::cos(lat), 1e-3) << row.at("t");  // 408.19
        // These are zero while "speed" is about 408 m/s because they are measured against ground
        // and air that turn with the planet.
        EXPECT_EQ(Num(row, "groundspeed"), 0.0) << row.at("t");
        EXPECT_EQ(Num(row, "airspeed"), 0.0) << row.at("t");
    }
}

TEST_F(FlightScript, HoldsItsHeightNearFiftyEightPercentHover) {
    auto hover = Between(16, 20);  // at 57.9 % hover
    ASSERT_FALSE(hover.empty());
    const double start = Num(hover.front(), "alt");
    EXPECT_GT(start, 12);
    for (const auto& r : hover) {
        EXPECT_NEAR(Num(r, "alt"), start, 0.5) << r.at("t");
        // The height check alone would let a quick bob pass, and this one alone would allow 0.6 m
        // of drift in 4 s.
        EXPECT_LT(std::abs(Num(r, "vspeed")), 0.15) << r.at("t");
    }
}

TEST_F(FlightScript, FliesForwardAndComesBackToRest) {
    auto fastest = Between(39, 41);
    ASSERT_FALSE(fastest.empty());
    // The full 20 s would give 5 m/s; the bound leaves a margin of 0.5.
    EXPECT_GT(Num(fastest.front(), "groundspeed"), 4.5);  // 20 s at 0.25 m/s^2
    for (const auto& r : Between(20, 66)) EXPECT_GT(Num(r, "alt"), 12) << r.at("t");
    EXPECT_LT(Num(Between(60, 61).front(), "groundspeed"), 0.5);
}

TEST_F(FlightScript, LandsGentlyWithGearDownAndEngineOff) {
    for (const auto& r : Between(80.5, 96)) ASSERT_EQ(r.at("status"), "1") << r.at("t");
    const std::string events = run_->Read("events.jsonl");
    // The last touchdown is the one judged, so an earlier contact in the log does not count.
    const size_t landed = events.rfind("\"type\":\"touchdown\"");
    ASSERT_NE(landed, std::string::npos);
    const size_t vs = events.find("\"vspeed\":", landed);
    // The 9 skips the length of "vspeed": with its quotes and colon, and stod stops at the first
    // character after the number. Downward speed is negative, hence the lower bound.
    EXPECT_GT(std::stod(events.substr(vs + 9)), -1.0);  // under 1 m/s at touchdown
    // Gear up and down: two plays of the gear wave; one start sound; the stop is silent.
    EXPECT_EQ(Count(events, "\"action\":\"play\",\"vessel\":\"VEXA-1\",\"id\":0,\"slot\":51"), 2u);
    EXPECT_EQ(Count(events, "\"slot\":52,\"p3\":0,\"p4\":225,\"p5\":0"), 1u);

    const std::string saved = run_->Read("FlightPadLanded.scn");
    // IGNITION 1 is the stopped engine, and 0 a running one. The space after the 1 is part of the
    // saved line.
    for (const char* line : {"  STATUS Landed Earth", "  GEAR 0 0.0000", "  IGNITION 1 "})
        EXPECT_NE(saved.find(line), std::string::npos) << line << "\n" << saved;
}

TEST_F(FlightScript, TheSameFlightAgainGivesTheSameTraceAndEvents) {
    SimhostRun again;
    ASSERT_EQ(again.Run("run FlightPad --script '" VEXA_SIMROOT
                        "/Scenarios/FlightPad.script' --events events.jsonl --trace trace.csv "
                        "--trace-every 6 --quiet"),
              0);
    // Whole files are compared as text, so a single differing digit or a reordered event fails the
    // test.
    EXPECT_EQ(again.Read("trace.csv"), run_->Read("trace.csv"));
    EXPECT_EQ(again.Read("events.jsonl"), run_->Read("events.jsonl"));
    EXPECT_EQ(again.Read("FlightPadLanded.scn"), run_->Read("FlightPadLanded.scn"));
}

TEST(FlightScenario, ASaveRightAfterCreationHoldsTheHelicopterLines) {
    SimhostRun run;
    run.Write("save.script", "at 0 save fresh.scn\n");
    ASSERT_EQ(run.Run("run VEXA550Pair --script save.script --quiet"), 0) << run.err;
    const std::string saved = run.Read("fresh.scn");
    // One unbroken string checks the order as well as the values: a line inserted or moved between
    // these would break the match.
    const char* block =
        "  GEAR 0 0.0000\n  DOOR1 0 0.0000\n  IGNITION 1 \n  DOOR2 0 0.0000\n  HOVER 0.0000\n"
        "  DOOR3 0 0.0000\n  DOOR4 0 0.0000\n";
    EXPECT_EQ(Count(saved, block), 2u) << saved;  // each helicopter, its lines in order
}

}  // namespace
