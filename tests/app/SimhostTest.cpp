// simhost as a program: its command line, its errors with file and line, its
// event log and the determinism of a run.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "support/RunSimhost.h"

namespace {

// Each test writes its scenarios, scripts and class files into the folder of a SimhostRun, runs
// simhost there with a command line, then checks the exit status, the captured output and the
// files left behind. Status 0 means the run went through, 2 that its input or options were
// refused, 1 that an output could not be written. Most tests share this scenario of two landed
// boxes, which gives BoxB the focus, so a script that moves the focus to BoxA makes a visible
// change.
const char* kTwoBoxes =
    "BEGIN_DESC\nTwo plain vessels\nEND_DESC\n"
    "BEGIN_FOCUS\n  Ship BoxB\nEND_FOCUS\n"
    "BEGIN_SHIPS\n"
    "BoxA:PlainBox\n  STATUS Landed Earth\n  POS 10.0000000 20.0000000\n  HEADING 90.00\nEND\n"
    "BoxB:PlainBox\n  STATUS Landed Earth\n  POS 10.0001000 20.0000000\n  HEADING 0.00\nEND\n"
    "END_SHIPS\n";

TEST(Simhost, HelpListsTheOptionsAndCommands) {
    // Help must also work after a command, so "run -h" is tried with the two bare forms. The text
    // is looked for in the standard output, not among the errors.
    for (const char* help : {"--help", "-h", "run -h"}) {
        SimhostRun run;
        EXPECT_EQ(run.Run(help), 0) << help << ": " << run.err;
        for (const char* word :
             {"--script", "--events", "--trace", "--until", "--save", "--out", "--root", "--mjd",
              "--strict", "--fixedstep", "at T key NAME", "at T focus VESSEL", "at T save FILE"})
            EXPECT_NE(run.out.find(word), std::string::npos) << help << ": " << word;
    }
}

TEST(Simhost, BadInputNamesTheFileAndLine) {
    SimhostRun run;
    run.Write("two.scn", kTwoBoxes);
    // The first line is valid and the second is not, so the expected ":2:" shows that script lines
    // count from 1.
    run.Write("bad.script", "at 0 key K\nat 1 jump high\n");
    EXPECT_EQ(run.Run("run two.scn --script bad.script"), 2);
    EXPECT_NE(run.err.find("bad.script:2: unknown command 'jump'"), std::string::npos) << run.err;

    // The line reported is the one that names the class, the second, not the section's first line.
    run.Write("broken.scn", "BEGIN_SHIPS\nH1:NoSuchClass\nEND\nEND_SHIPS\n");
    EXPECT_EQ(run.Run("run broken.scn"), 2);
    EXPECT_NE(run.err.find("broken.scn:2: no class configuration Config\\Vessels\\NoSuchClass.cfg"),
              std::string::npos)
        << run.err;

    EXPECT_EQ(run.Run("run nowhere.scn"), 2);
    EXPECT_NE(run.err.find("nowhere.scn: no such scenario"), std::string::npos) << run.err;
    // A step of zero would never advance simulated time.
    EXPECT_EQ(run.Run("run two.scn --dt 0"), 2);
    EXPECT_EQ(run.Run("run two.scn --bogus"), 2);

    // Times that would make a run that never ends.
    for (const char* endless : {"--until 1e308", "--maxsimtime=1e308", "--dt 1e-300"}) {
        // 1e308 and 1e-300 are still finite, nonzero doubles, so tests for infinity or zero alone
        // would let them through.
        EXPECT_EQ(run.Run(std::string("run two.scn ") + endless), 2) << endless;
        // Cuts the option's name off at the first space or equals sign: "--maxsimtime=1e308" gives
        // "--maxsimtime", and the message must then contain "--maxsimtime takes".
        const std::string option(endless, std::strcspn(endless, " ="));
        EXPECT_NE(run.err.find(option + " takes"), std::string::npos) << run.err;
    }
    run.Write("late.script", "at 1e308 key K\n");
    EXPECT_EQ(run.Run("run two.scn --script late.script"), 2);
    EXPECT_NE(run.err.find("late.script:1: bad time '1e308'"), std::string::npos) << run.err;

    // A class whose Module key names nothing is not silently a plain vessel.
    std::filesystem::create_directories(run.Path("Config/Vessels"));
    // The key is present with an empty value. The error is expected to lead with the scenario line
    // that uses the class, then name the class file.
    run.Write("Config/Vessels/NoModule.cfg", "Module =\nMass = 100\n");
    run.Write("nomodule.scn", "BEGIN_SHIPS\nN1:NoModule\n  STATUS Landed Earth\nEND\nEND_SHIPS\n");
    EXPECT_EQ(run.Run("run nomodule.scn --root . --no-sound"), 2);
    EXPECT_NE(run.err.find("nomodule.scn:2: Config\\Vessels\\NoModule.cfg: the Module key names "
                           "no library"),
              std::string::npos)
        << run.err;
}

// --mjd sets the date of the run; --strict refuses a class whose module is absent.
TEST(Simhost, DateAndStrictOptions) {
    SimhostRun run;
    std::filesystem::create_directories(run.Path("Config/Vessels"));
    run.Write("Config/Vessels/Far.cfg", "Module = NotHere\nMass = 100\n");
    run.Write("far.scn",
              "BEGIN_ENVIRONMENT\n  Date MJD ;\nEND_ENVIRONMENT\nBEGIN_SHIPS\nF1:Far\n"
              "  STATUS Orbiting Earth\n  RPOS 0 7000000 0\n  GEAR 1 1.0000\nEND\nEND_SHIPS\n");
    // Without --strict an absent module is only reported: the run still ends with 0 and writes its
    // save. Ending at time 0 keeps the saved date equal to the starting one.
    ASSERT_EQ(run.Run("run far.scn --root . --no-sound --quiet --until 0 --save a.scn"), 0)
        << run.err;
    EXPECT_NE(run.err.find("class Far: module NotHere is not here"), std::string::npos) << run.err;
    // The scenario's Date line carries no value, so the save shows the default, MJD 51544.5, which
    // is the J2000 epoch.
    EXPECT_NE(run.Read("a.scn").find("  Date MJD 51544.5000000000\n"), std::string::npos);
    // GEAR is a line for the absent module to read. It has to come through the save unchanged, or
    // loading and saving without the module would lose the vessel's state.
    EXPECT_NE(run.Read("a.scn").find("  GEAR 1 1.0000\nEND\n"), std::string::npos);

    ASSERT_EQ(run.Run("run far.scn --root . --no-sound --quiet --until 0 --mjd 60000.25 --save "
                      "b.scn"),
              0)
        << run.err;
    EXPECT_NE(run.Read("b.scn").find("  Date MJD 60000.2500000000\n"), std::string::npos);
    EXPECT_EQ(run.Run("run far.scn --root . --no-sound --mjd 1e300"), 2);
    EXPECT_NE(run.err.find("--mjd takes"), std::string::npos) << run.err;

    EXPECT_EQ(run.Run("run far.scn --root . --no-sound --strict"), 2);
    EXPECT_NE(run.err.find("far.scn:5: cannot load module Modules\\NotHere.dll"), std::string::npos)
        << run.err;
}

// An output that cannot be written is one failure, whichever it is.
TEST(Simhost, AnOutputThatCannotBeWrittenExitsWithOne) {
    SimhostRun run;
    run.Write("two.scn", kTwoBoxes);
    for (const char* output : {"--events", "--save", "--trace"}) {
        EXPECT_EQ(run.Run(std::string("run two.scn --until 0.1 ") + output + " no/such/dir/out"), 1)
            << output << ": " << run.err;
        EXPECT_NE(run.err.find("no/such/dir/out"), std::string::npos) << run.err;
    }
}

TEST(Simhost, LogsVesselsFocusAndKeys) {
    SimhostRun run;
    run.Write("two.scn", kTwoBoxes);
    run.Write("s.script", "at 0.5 focus BoxA\nat 1 key E shift\n");
    ASSERT_EQ(run.Run("run two.scn --script s.script --events ev.jsonl --quiet"), 0) << run.err;
    std::string ev = run.Read("ev.jsonl");
    EXPECT_NE(ev.find("{\"t\":0,\"type\":\"created\",\"vessel\":\"BoxA\",\"class\":\"PlainBox\"}"),
              std::string::npos)
        << ev;
    // The focus on BoxB comes from the scenario, the one on BoxA from the script at 0.5 s.
    EXPECT_NE(ev.find("\"type\":\"focus\",\"vessel\":\"BoxB\""), std::string::npos);
    EXPECT_NE(ev.find("\"type\":\"focus\",\"vessel\":\"BoxA\""), std::string::npos);
    // The press is logged before the vessel's handler runs; a plain box passes it on.
    size_t key = ev.find("\"type\":\"key\",\"vessel\":\"BoxA\",\"key\":\"E\",\"mods\":\"shift\"}");
    // This has to stop the test on failure, because the next search starts at this offset to prove
    // the order of the two entries.
    ASSERT_NE(key, std::string::npos) << ev;
    EXPECT_NE(ev.find("\"type\":\"key-passed\",\"vessel\":\"BoxA\",\"key\":\"E\"}", key),
              std::string::npos)
        << ev;
    EXPECT_TRUE(run.out.empty());  // --quiet
}

TEST(Simhost, SameScenarioAndScriptGiveIdenticalOutputs) {
    SimhostRun run;
    run.Write("two.scn", kTwoBoxes);
    run.Write("s.script", "at 0.5 focus BoxA\nat 1.2 save mid.scn\n");
    ASSERT_EQ(
        run.Run("run two.scn --script s.script --events a.jsonl --trace a.csv --quiet --until 3"),
        0)
        << run.err;
    // Kept in memory because the second run writes mid.scn again under the same name.
    std::string mid = run.Read("mid.scn");
    ASSERT_EQ(
        run.Run("run two.scn --script s.script --events b.jsonl --trace b.csv --quiet --until 3"),
        0)
        << run.err;
    EXPECT_EQ(run.Read("a.jsonl"), run.Read("b.jsonl"));
    EXPECT_EQ(run.Read("a.csv"), run.Read("b.csv"));
    EXPECT_EQ(run.Read("mid.scn"), mid);
    // Two empty traces would compare equal too, so the comparison above needs this to mean
    // anything.
    EXPECT_FALSE(run.Read("a.csv").empty());
}

}  // namespace

namespace {

TEST(Simhost, HostKeysAccelerateTimeAndQuickSave) {
    SimhostRun run;
    run.Write("two.scn", kTwoBoxes);
    std::filesystem::create_directories(run.Path("root/Config/Vessels"));
    std::filesystem::create_directories(run.Path("root/Scenarios"));
    run.Write("root/Config/Vessels/PlainBox.cfg", "Size = 2\nMass = 500\n");
    std::string script;
    // Seven presses, at 0.1 to 0.7 s: five climb from 10 to 100000, and the last two must leave it
    // there.
    for (int i = 0; i < 7; ++i) script += "at 0." + std::to_string(i + 1) + " key T\n";
    script += "at 1 key R\nat 1.5 key S ctrl\nat 1.6 key P ctrl\n";
    run.Write("s.script", script);
    ASSERT_EQ(
        run.Run("run two.scn --root root --no-sound --script s.script --events ev.jsonl --quiet"),
        0)
        << run.err;
    std::string ev = run.Read("ev.jsonl");
    // Ten times faster per press, up to 100000; R slows down again.
    for (const char* warp : {"\"warp\":10}", "\"warp\":100000}", "\"warp\":10000}"})
        EXPECT_NE(ev.find(warp), std::string::npos) << warp;
    // No closing brace here, so that larger powers of ten are caught as well.
    EXPECT_EQ(ev.find("\"warp\":1000000"), std::string::npos);
    // Ctrl+S saves into the simulator directory's scenarios.
    EXPECT_NE(run.Read("root/Scenarios/Quicksave.scn").find("BoxA:PlainBox"), std::string::npos);
    // A scripted run does not pause: its script runs on simulated time.
    EXPECT_NE(ev.find("pause is for interactive runs"), std::string::npos);
}

}  // namespace

namespace {

// A simulator directory of its own with the two boxes as a scenario and a script
// that saves halfway, both found by name.
void WriteBoxRoot(SimhostRun& run) {
    std::filesystem::create_directories(run.Path("root/Config/Vessels"));
    std::filesystem::create_directories(run.Path("root/Scenarios"));
    std::filesystem::create_directories(run.Path("out"));
    run.Write("root/Config/Vessels/PlainBox.cfg", "Size = 2\nMass = 500\n");
    run.Write("root/Scenarios/Boxes.scn", kTwoBoxes);
    // The save names no folder, which leaves its place to the options of the run.
    run.Write("root/Scenarios/Boxes.script", "at 0.5 save mid.scn\n");
}

TEST(Simhost, ScriptsAreFoundByNameAndSaveBesideTheRunsOutputs) {
    struct Case {
        const char* options;
        const char* saved;  // where the script's "save mid.scn" lands
    };
    // With no output option the save lands in the folder the run starts in. Otherwise --out
    // decides first, then the folder of --save, then that of --events: the third case has its
    // events in the run's folder, yet saves to out/mid.scn.
    const Case cases[] = {
        {"--script Boxes", "mid.scn"},
        {"--script Boxes.script --events out/ev.jsonl", "out/mid.scn"},
        {"--script Boxes --save out/end.scn --events ev.jsonl", "out/mid.scn"},
        {"--script Boxes --out elsewhere --events out/ev.jsonl", "elsewhere/mid.scn"},
    };
    // A new folder for each case, since a mid.scn left by an earlier one would fail the check that
    // no other place has it.
    for (const Case& c : cases) {
        SimhostRun run;
        WriteBoxRoot(run);
        std::filesystem::create_directories(run.Path("elsewhere"));
        ASSERT_EQ(run.Run(std::string("run Boxes --root root --no-sound --quiet ") + c.options), 0)
            << c.options << ": " << run.err;
        EXPECT_NE(run.Read(c.saved).find("BoxA:PlainBox"), std::string::npos) << c.options;
        // root/mid.scn is in the list because a script found in the simulator directory must not
        // save there.
        for (const char* other : {"mid.scn", "out/mid.scn", "elsewhere/mid.scn", "root/mid.scn"}) {
            if (std::string(other) != c.saved) {
                EXPECT_FALSE(std::filesystem::exists(run.Path(other)))
                    << c.options << ": " << other;
            }
        }
    }
    // A script name that matches nothing is refused as bad input, and the message repeats the
    // name.
    SimhostRun run;
    WriteBoxRoot(run);
    EXPECT_EQ(run.Run("run Boxes --root root --no-sound --script Nothing"), 2);
    EXPECT_NE(run.err.find("Nothing"), std::string::npos) << run.err;
}

}  // namespace
