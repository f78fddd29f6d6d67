// simhost's command line: what each option takes, what it refuses and what the
// message says; how long a run lasts; where a scenario is looked for.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "CommandLine.h"
#include "support/RunSimhost.h"

namespace {

// Splits at white space only; quotes do not hold words together. Reading with >> never yields an
// empty word, so '' stands in for one: "--save ''" becomes --save and an empty argument.
std::vector<std::string> Words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w == "''" ? "" : w);
    return words;
}

// Each row must be refused with a message that contains the given text. Several values sit just
// past a limit: 4294967297 is 2^32 + 1 and would turn into 1 if cut to 32 bits, and
// 18446744073709551616 is 2^64, one more than the largest seed. 200000000 steps of 10 s make 2e9
// s, past the 1e9 s that --until allows, although each option is acceptable alone.
TEST(CommandLine, EveryOptionRefusesWhatItCannotMean) {
    struct Case {
        const char* args;  // '' stands for an empty argument
        const char* error;
    } cases[] = {
        {"run s.scn --until -1", "--until takes a decimal number from 0 to 1e+09 s, not '-1'"},
        {"run s.scn --maxsimtime=1e308", "--maxsimtime takes a decimal number from 0 to 1e+09 s"},
        {"run s.scn --dt 0x10", "--dt takes a decimal number from 1e-06 to 10 s, not '0x10'"},
        {"run s.scn --fixedstep=1e6", "--fixedstep takes a decimal number from 1e-06 to 10 s"},
        {"run s.scn --dt 0", "--dt takes a decimal number from 1e-06 to 10 s, not '0'"},
        {"run s.scn --dt inf", "not 'inf'"},
        {"run s.scn --dt 1e-3x", "not '1e-3x'"},
        {"run s.scn --until 1e999", "not '1e999'"},
        {"run s.scn --mjd nan", "--mjd takes a decimal number from -1e+07 to 1e+07 days"},
        {"run s.scn --trace-every 4294967297",
         "--trace-every takes a whole number from 1 to 2147483647, not '4294967297'"},
        {"run s.scn --trace-every 0", "from 1 to 2147483647, not '0'"},
        {"run s.scn --seed -1", "--seed takes a whole number from 0 to 18446744073709551615"},
        {"run s.scn --seed 18446744073709551616", "not '18446744073709551616'"},
        {"run s.scn --maxframes 1.5", "--maxframes takes a whole number from 0 to"},
        {"run s.scn --maxframes +5", "not '+5'"},
        {"run s.scn --dt 10 --maxframes 200000000", "--maxframes 200000000 steps of 10 s run past"},
        {"run s.scn --save ''", "--save needs a file or folder name, not an empty one"},
        {"run s.scn --root=", "--root needs a file or folder name, not an empty one"},
        {"run s.scn --events", "--events needs a value"},
        {"run s.scn --quiet=yes", "--quiet takes no value"},
        {"run s.scn --bogus", "unknown option --bogus (see --help)"},
        {"flyy Demo", "unknown command 'flyy' (simhost run SCENARIO, simhost fly SCENARIO"},
        {"run", "run: no scenario given (simhost run SCENARIO [options]; simhost --help"},
        {"fly --quiet", "fly: no scenario given (simhost fly SCENARIO"},
        {"a.scn b.scn", "more than one scenario given: b.scn"},
        {"run a.scn --scenario=b.scn", "more than one scenario given: b.scn"},
    };
    // The line and the error are new for each row, so no row can pass on a message left by the one
    // before.
    for (const Case& c : cases) {
        simhost::CommandLine line;
        std::string error;
        EXPECT_FALSE(simhost::ParseCommandLine(Words(c.args), line, error)) << c.args;
        EXPECT_NE(error.find(c.error), std::string::npos) << c.args << ": " << error;
    }
}

TEST(CommandLine, TakesTheFormsAPersonAndTheSimulatorWrite) {
    simhost::CommandLine line;
    std::string error;
    // Mixes "--name value" with "--name=value", and takes the seed and the trace interval at their
    // largest values. The -.5 shows that a value may begin with a hyphen without being taken for
    // an option.
    ASSERT_TRUE(simhost::ParseCommandLine(
        Words("run s.scn --dt 0.5 --until=1e3 --seed 18446744073709551615 --trace-every 2147483647 "
              "--mjd -.5 --maxframes 0"),
        line, error))
        << error;
    // Exact comparison is sound here, as 0.5, 1000 and -0.5 have exact binary forms.
    EXPECT_EQ(line.options.dt, 0.5);
    EXPECT_EQ(*line.options.until, 1000.0);
    EXPECT_EQ(line.options.seed, 18446744073709551615ull);
    EXPECT_EQ(line.options.traceEvery, 2147483647);
    EXPECT_EQ(*line.options.mjd, -0.5);
    EXPECT_EQ(*line.options.maxFrames, 0u);

    // No command word is given: --scenario alone must select Run. The step of 10 s is the largest
    // one allowed, and --fixedstep must store it in the same dt that --dt fills.
    ASSERT_TRUE(simhost::ParseCommandLine(
        Words("--scenario=s.scn --fixedstep=10 --maxsimtime=0 --maxframes=7"), line, error))
        << error;
    EXPECT_EQ(line.command, simhost::Command::Run);
    EXPECT_EQ(line.options.scenario, "s.scn");
    EXPECT_EQ(line.options.dt, 10.0);
    ASSERT_TRUE(simhost::ParseCommandLine(Words("s.scn --quiet"), line, error)) << error;
    EXPECT_EQ(line.options.scenario, "s.scn");  // a scenario alone runs it
    // Help needs no scenario, whereas "run" by itself is refused in the table above.
    ASSERT_TRUE(simhost::ParseCommandLine(Words("run --help"), line, error)) << error;
    EXPECT_EQ(line.command, simhost::Command::Help);
}

// --maxframes alone sets the run's length; simulated time is the count of
// steps times the step, so a long run ends at its time exactly.
TEST(CommandLine, TheRunLastsWhatItsOptionsSay) {
    // A landed box of a class defined only by its configuration file is enough here, since only
    // the clock and the step count matter.
    SimhostRun run;
    std::filesystem::create_directories(run.Path("root/Config/Vessels"));
    run.Write("root/Config/Vessels/PlainBox.cfg", "Size = 2\nMass = 500\n");
    run.Write("box.scn",
              "BEGIN_SHIPS\nB:PlainBox\n  STATUS Landed Earth\n  POS 10 20\nEND\nEND_SHIPS\n");
    // This script entry lies at 30 s, but the case that uses it runs 60 steps, or 1 s: a later
    // script entry must not lengthen the run.
    run.Write("late.script", "at 30 focus B\n");
    // Without --dt the expected ends imply steps of 1/60 s: 1000 steps give 16.67 s and 3600 s
    // take 216000 steps. With both limits given, the earlier one wins: 2 s is reached at step 120,
    // long before 1000. Adding 0.1 up 360000 times would gather rounding error, so the exact 36000
    // holds only if time is steps times dt.
    struct Case {
        const char* options;
        const char* end;
    } cases[] = {
        {"--maxframes 1000", "{\"t\":16.666666666666668,\"type\":\"end\",\"steps\":1000}"},
        {"--maxframes 60 --script late.script", "\"t\":1,\"type\":\"end\",\"steps\":60}"},
        {"--until 2 --maxframes 1000", "\"t\":2,\"type\":\"end\",\"steps\":120}"},
        {"--until 36000 --dt 0.1", "\"t\":36000,\"type\":\"end\",\"steps\":360000}"},
        {"--until 3600", "\"t\":3600,\"type\":\"end\",\"steps\":216000}"},
    };
    for (const Case& c : cases) {
        // ASSERT ends the test at a failed run, because the event log read next has the same name
        // for every case and would say nothing reliable about this one.
        ASSERT_EQ(run.Run(std::string("run box.scn --root root --no-sound --quiet --events "
                                      "ev.jsonl ") +
                          c.options),
                  0)
            << c.options << ": " << run.err;
        EXPECT_NE(run.Read("ev.jsonl").find(c.end), std::string::npos)
            << c.options << ": " << run.Read("ev.jsonl");
    }
}

// A scenario that is not there, a folder or a file of another kind is named
// with what it is, and where the name was looked for.
TEST(CommandLine, AScenarioThatIsNoneIsNamedWithWhereItWasLookedFor) {
    SimhostRun run;
    // The scenario folder exists but stays empty, so the lookup there is made and finds nothing.
    std::filesystem::create_directories(run.Path("root/Scenarios"));
    std::filesystem::create_directories(run.Path("folder"));
    run.Write("passwd", "root:x:0:0:root:/root:/bin/bash\ndaemon:x:1:1::/:/bin/false\n");
    run.Write("empty.scn", "");
    const std::string root = run.Path("root");
    // A name without an extension is looked for in three places, the last with .scn added; a name
    // that already ends in .scn is looked for in two. The other rows exist but are a folder, a
    // text file without a BEGIN_ block and an empty file, which gets a remark of its own.
    struct Case {
        const char* scenario;
        // A std::string, because the expected texts are put together from paths known only at run
        // time.
        std::string error;
    } cases[] = {
        {"nowhere", "nowhere: no such scenario (looked for " + run.Path("nowhere") + ", " + root +
                        "/Scenarios/nowhere and " + root + "/Scenarios/nowhere.scn)"},
        {"gone.scn",
         "(looked for " + run.Path("gone.scn") + " and " + root + "/Scenarios/gone.scn)"},
        {"folder", "folder: a folder, not a scenario file"},
        {"passwd", run.Path("passwd") + ": not a scenario: it has no BEGIN_ block"},
        {"empty.scn", run.Path("empty.scn") + ": not a scenario: it has no BEGIN_ block (the file "
                                              "is empty)"},
    };
    for (const Case& c : cases) {
        // These runs must end with status 2, unlike the 0 of a completed run. EXPECT lets the
        // remaining rows run after a mismatch.
        EXPECT_EQ(run.Run(std::string("run ") + c.scenario + " --root root --no-sound"), 2)
            << c.scenario;
        EXPECT_NE(run.err.find(c.error), std::string::npos) << c.scenario << ": " << run.err;
    }
}

}  // namespace
