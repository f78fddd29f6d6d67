// The timeline as a reader meets it: names as they were written, one line for
// what happened once (a key passed on, a sound client's options, a HUD text
// replaced), the script's notes, and the summary that ends a run.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Timeline.h"
#include "support/TempSimRoot.h"
#include "support/RunSimhost.h"

namespace {

using host::Event;
using simhost::Timeline;

class Lines {
  public:
    Timeline timeline{[this](const std::string& l) { lines.push_back(l); }};
    std::vector<std::string> lines;
};

Event Hud(double t, int y, const char* text, bool shown) {
    Event e(t, "hud");
    e.Str("vessel", "H").Int("x", 5).Int("y", y).Str("text", text).Bool("shown", shown);
    return e;
}

Event Option(double t, const char* vessel, int option, int value, const char* status) {
    Event e(t, "sound");
    e.Str("action", "option").Str("vessel", vessel).Int("id", 0).Int("option", option);
    e.Int("value", value).Str("status", status);
    return e;
}

TEST(Timeline, WhatHappenedOnceIsOneLineAndNamesReadAsWritten) {
    Lines out;
    Timeline& t = out.timeline;
    t.Add(Event(0, "created").Str("vessel", "B").Str("class", "HOLK\\Cargos\\Barrel"));
    t.Add(Option(0, "H", 5, 0, "ok"));
    t.Add(Option(0, "H", 13, 1, "ok"));
    t.Add(Option(0, "G", 5, 0, "no such id"));  // another vessel's: a line of its own
    t.Add(Hud(0.5, 150, "Welcome aboard !", true));
    t.Add(Event(1, "key").Str("vessel", "H").Str("key", "M").Str("mods", ""));
    t.Add(Event(1, "key-passed").Str("vessel", "H").Str("key", "M"));
    t.Add(Event(2, "key").Str("vessel", "H").Str("key", "C").Str("mods", "shift"));
    t.Add(Hud(2.5, 150, "Welcome aboard !", false));
    t.Add(Hud(2.5, 200, "Crew \"John\" aged 41", false));  // goes alone
    t.Add(Hud(2.5, 150, "Cargo released", true));
    t.Add(Event(3, "note").Str("text", "The slot is full: the next add must be refused."));
    t.Add(Event(3, "key").Str("vessel", "H").Str("key", "K").Str("mods", ""));
    t.Flush();
    const std::vector<std::string> expected = {
        "     0.000  created    vessel=\"B\" class=\"HOLK\\Cargos\\Barrel\"",
        "     0.000  sound      vessel=\"H\" id=0 options 5=0 13=1 status=\"ok\"",
        "     0.000  sound      vessel=\"G\" id=0 options 5=0(no such id)",
        "     0.500  hud        vessel=\"H\" x=5 y=150 text=\"Welcome aboard !\"",
        "     1.000  key        vessel=\"H\" key=\"M\" passed on",
        "     2.000  key        vessel=\"H\" key=\"C\" mods=\"shift\"",
        "     2.500  hud        vessel=\"H\" x=5 y=150 text=\"Cargo released\"",
        "     2.500  hud        vessel=\"H\" x=5 y=200 cleared",
        "     3.000  note       The slot is full: the next add must be refused.",
        "     3.000  key        vessel=\"H\" key=\"K\"",
    };
    EXPECT_EQ(out.lines, expected);
}

TEST(Timeline, TheSummaryCountsVesselsAndEventsAndNamesTheFiles) {
    Lines out;
    Timeline& t = out.timeline;
    t.Add(Event(0, "created").Str("vessel", "H").Str("class", "VEXA550"));
    t.Add(Event(0, "not-flown").Str("vessel", "M").Str("why", "of Moon"));
    t.ScenarioLoaded();
    for (double s : {1.0, 2.0, 3.0}) t.Add(Event(s, "thrust").Str("vessel", "H"));
    t.Add(Event(4, "created").Str("vessel", "C1").Str("class", "HOLK\\Cargos\\Crate"));
    t.Add(Event(5, "deleted").Str("vessel", "C1").Str("class", "HOLK\\Cargos\\Crate"));
    Timeline::Facts f;
    f.simTime_s = 6;
    f.step_s = 1.0 / 60;
    f.steps = 360;
    f.real_s = 0.25;
    f.vesselsAtEnd = {"H"};
    f.files = {"out/events.jsonl (event log)", "out/saved.scn (scenario)"};
    const std::vector<std::string> expected = {
        "Summary of the run:",
        "  simulated time  6.0 s in 360 steps of 1/60 s (0.25 s of real time)",
        "  vessels         1 from the scenario, 1 made in the run, 1 removed, 1 kept but not "
        "flown; 1 at the end: H",
        "  events          7: 3 thrust, 2 created, 1 deleted, 1 not-flown",
        "  files written   out/events.jsonl (event log)",
        "                  out/saved.scn (scenario)",
    };
    EXPECT_EQ(t.Summary(f), expected);
}

// The demo's own run: its timeline ends with the summary, and nothing in it is
// doubled, escaped or shown twice.
TEST(Timeline, TheDemosTimelineReadsAsAStoryAndEndsWithItsSummary) {
    SimhostRun run;
    // A simulator directory of its own: the demo's EVA writes the crew service's
    // record, which tests of other programs read in the build's.
    const std::string root = run.Path("root");
    TempSimRoot::CopyOver(VEXA_SIMROOT, root);
    ASSERT_EQ(run.Run("run Demo --script Demo --events events.jsonl --save saved.scn --root '" +
                      root + "'"),
              0)
        << run.err;
    const std::string& out = run.out;
    const size_t summary = out.find("\nSummary of the run:\n");
    ASSERT_NE(summary, std::string::npos) << out;
    const std::string timeline = out.substr(0, summary);
    EXPECT_EQ(timeline.find("\\\\"), std::string::npos);
    EXPECT_NE(timeline.find("class=\"HOLK\\Cargos\\Barrel\""), std::string::npos);
    EXPECT_EQ(timeline.find("action=\"option\""), std::string::npos);
    EXPECT_EQ(timeline.find("shown="), std::string::npos);
    EXPECT_EQ(timeline.find("key-passed"), std::string::npos);
    // The refused add is announced before it happens.
    const size_t note = out.find("note       The barrel fills the slot");
    const size_t refused = out.find("Cargo not added");
    ASSERT_NE(note, std::string::npos) << out;
    EXPECT_LT(note, refused);
    EXPECT_NE(timeline.find("end        steps=7320"), std::string::npos);
    const std::string tail = out.substr(summary);
    EXPECT_NE(tail.find("2 at the end: VEXA-1, CARG01"), std::string::npos) << tail;
    EXPECT_NE(tail.find("  files written   events.jsonl (event log)\n"
                        "                  saved.scn (scenario)\n"),
              std::string::npos)
        << tail;
    EXPECT_EQ(tail.back(), '\n');
    EXPECT_EQ(tail.find("end "), std::string::npos);  // nothing of the run after it
}

// A run that stops at a bad script line still shows all that came before it:
// the last key (held back in case the host took it) is on the timeline.
TEST(Timeline, ARunThatStopsShowsEverythingBeforeTheFault) {
    SimhostRun run;
    run.Write("bad.script", "at 1 key V\nat 2 focus Nobody\n");
    EXPECT_EQ(run.Run("run FlightPad --script bad.script"), 2);
    EXPECT_NE(run.out.find("     1.000  key        vessel=\"VEXA-1\" key=\"V\"\n"),
              std::string::npos)
        << run.out;
    EXPECT_NE(run.err.find("bad.script:2: focus: no vessel named Nobody"), std::string::npos);
}

}  // namespace
