// "simhost plot" and what it reads: the trace's rows of one vessel, the event
// marks of a run, and the chart files.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <regex>
#include <sstream>
#include <utility>
#include <vector>

#include "plot/EventMarks.h"
#include "plot/TraceTable.h"
#include "render/PngFile.h"
#include "support/RunSimhost.h"

namespace {

using simhost::plot::EventMark;

// Two vessels take turns, VEXA-1 with three rows and the other with two. The second name is quoted
// and reads Barrel, "blue" once the doubled quotes are undone. The tests below count on these
// rows, times and heights, so a changed value here changes their expected numbers.
constexpr const char* kTrace =
    "t,vessel,status,alt,vspeed\n"
    "0.5000,VEXA-1,1,2.450,0.0000\n"
    "0.5000,\"Barrel, \"\"blue\"\"\",1,0.450,0.0000\n"
    "1.0000,VEXA-1,0,3.100,1.2000\n"
    "1.0000,\"Barrel, \"\"blue\"\"\",1,0.450,0.0000\n"
    "1.5000,VEXA-1,0,4.000,1.8000\n";

// Every kind of event that makes a mark, and the look-alikes that must not.
constexpr const char* kEvents =
    "{\"t\":0.2,\"type\":\"created\",\"vessel\":\"Kvor_Capt-John_Smith\",\"class\":\"Kvor\"}\n"
    "{\"t\":0.6,\"type\":\"liftoff\",\"vessel\":\"VEXA-1\"}\n"
    "{\"t\":0.7,\"type\":\"liftoff\",\"vessel\":\"VEXA-2\"}\n"
    "{\"t\":0.8,\"type\":\"deleted\",\"vessel\":\"Barrel1\",\"class\":\"HOLK\\\\Cargos\\\\Barrel\"}"
    "\n"
    "{\"t\":0.9,\"type\":\"deleted\",\"vessel\":\"Kvor_Capt-John_Smith\",\"class\":\"Kvor\"}\n"
    "{\"t\":1.0,\"type\":\"created\",\"vessel\":\"CARG01\",\"class\":\"HOLK\\\\Cargos\\\\Barrel\"}"
    "\n"
    "{\"t\":1.1,\"type\":\"hud\",\"vessel\":\"VEXA-1\",\"text\":\"Cargo grappled, \\\"ok\\\"\"}\n"
    "{\"t\":1.4,\"type\":\"touchdown\",\"vessel\":\"VEXA-1\",\"vspeed\":-0.45}\n";

TEST(PlotInputTest, TraceRowsOfOneVesselWithQuotedNames) {
    SimhostRun dir;
    dir.Write("trace.csv", kTrace);
    simhost::plot::TraceTable t;
    std::string error;
    // An empty vessel name picks the first vessel of the file, here VEXA-1, while the list of
    // vessels still holds both in order of appearance.
    ASSERT_TRUE(simhost::plot::ReadTrace(dir.Path("trace.csv"), "", t, error)) << error;
    EXPECT_EQ(t.vessel, "VEXA-1");
    EXPECT_EQ(t.vessels, (std::vector<std::string>{"VEXA-1", "Barrel, \"blue\""}));
    ASSERT_EQ(t.Rows(), 3u);
    EXPECT_EQ(t.values[t.Column("alt")], (std::vector<double>{2.45, 3.1, 4.0}));
    // The table is used again on purpose: a second read must replace the rows, giving 2 and not 3
    // + 2 = 5.
    ASSERT_TRUE(simhost::plot::ReadTrace(dir.Path("trace.csv"), "Barrel, \"blue\"", t, error));
    EXPECT_EQ(t.Rows(), 2u);
    EXPECT_FALSE(simhost::plot::ReadTrace(dir.Path("trace.csv"), "VEXA-9", t, error));
    EXPECT_NE(error.find("no rows of vessel VEXA-9"), std::string::npos) << error;
}

TEST(PlotInputTest, BadTracesAreRefusedAtTheirLine) {
    const struct {
        const char* text;
        const char* says;
    } kCases[] = {
        {"time,alt\n1,2\n", "trace.csv:1: not a simhost trace"},
        {"t,vessel,alt\n1,V,2\n2,V\n", "trace.csv:3: expected 3 fields"},
        {"t,vessel,alt\n1,V,2\n2,V,high\n", "trace.csv:3: alt is not a number: 'high'"},
        {"t,vessel,alt\n1,\"V,2\n", "trace.csv:2: expected 3 fields"},
        {"t,vessel,alt\n", "trace.csv: no rows"},
    };
    for (const auto& c : kCases) {
        SimhostRun dir;
        dir.Write("trace.csv", c.text);
        simhost::plot::TraceTable t;
        std::string error;
        EXPECT_FALSE(simhost::plot::ReadTrace(dir.Path("trace.csv"), "", t, error)) << c.text;
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
    }
}

TEST(PlotInputTest, EventMarksOfTheVessel) {
    SimhostRun dir;
    dir.Write("events.jsonl", kEvents);
    std::vector<EventMark> marks;
    std::string error;
    ASSERT_TRUE(simhost::plot::ReadEventMarks(dir.Path("events.jsonl"), "VEXA-1", marks, error))
        << error;
    std::vector<std::pair<double, std::string>> got;
    for (const EventMark& m : marks) got.emplace_back(m.t, m.label);
    // Eight events give four marks. The EVA at 0.2 and the grapple at 0.8 come from events that
    // name another vessel, told by their type and class: a Kvor created, a cargo deleted. The
    // reverse pairs at 0.9 and 1.0 give nothing, nor does the lift-off of VEXA-2 at 0.7 or the HUD
    // text at 1.1 that merely speaks of grappling.
    EXPECT_EQ(got, (std::vector<std::pair<double, std::string>>{
                       {0.2, "EVA"}, {0.6, "lift-off"}, {0.8, "grapple"}, {1.4, "touchdown"}}));

    // The added line lacks its closing brace. It follows eight good ones, hence the 9 in the
    // expected message; a new line in kEvents moves that number.
    dir.Write("bad.jsonl", std::string(kEvents) + "{\"t\":2,\"type\":\"liftoff\"\n");
    EXPECT_FALSE(simhost::plot::ReadEventMarks(dir.Path("bad.jsonl"), "VEXA-1", marks, error));
    EXPECT_NE(error.find("bad.jsonl:9: not a JSON object"), std::string::npos) << error;
}

// Pixels of the mark colour (a strong red) in a picture.
int RedPixels(const simhost::render::Image& image) {
    int n = 0;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const uint8_t* p = image.Pixel(x, y);
            // Green and blue must be low as well as red high: white (255, 255, 255) has enough red
            // but fails on the other two, and so does a pale pink where a mark's edge blends into
            // the background.
            if (p[0] > 150 && p[1] < 80 && p[2] < 80) ++n;
        }
    }
    return n;
}

TEST(PlotCommandTest, WritesPngAndSvgChartsWithTheEventMarks) {
    SimhostRun run;
    run.Write("trace.csv", kTrace);
    run.Write("events.jsonl", kEvents);
    ASSERT_EQ(run.Run("plot trace.csv --out plain.png"), 0) << run.err;
    ASSERT_EQ(run.Run("plot trace.csv --out marked.png --events events.jsonl --columns alt,vspeed"),
              0)
        << run.err;
    ASSERT_EQ(run.Run("plot trace.csv --out chart.svg --events events.jsonl"), 0) << run.err;
    simhost::render::Image plain, marked;
    std::string error;
    ASSERT_TRUE(simhost::render::ReadPng(run.Path("plain.png"), plain, error)) << error;
    ASSERT_TRUE(simhost::render::ReadPng(run.Path("marked.png"), marked, error)) << error;
    // The chart without events is the control: no curve or text of its own may pass for a mark, or
    // the count below would prove nothing.
    EXPECT_EQ(RedPixels(plain), 0);
    EXPECT_GT(RedPixels(marked), 200);
    EXPECT_GT(marked.height, plain.height) << "two units, two panels";
    const std::string svg = run.Read("chart.svg");
    // Searching backwards from position 0 can match only at the very start, so this tests a
    // prefix. The closing tag below shows that the file was written to its end.
    EXPECT_EQ(svg.rfind("<?xml", 0), 0u);
    EXPECT_NE(svg.find("</svg>"), std::string::npos);
}

// The points of an SVG path ("M x y L x y ...") whose style has the given part.
std::vector<std::pair<double, double>> PathPoints(const std::string& svg,
                                                  const std::string& style) {
    std::vector<std::pair<double, double>> points;
    // Group 1 is the style and group 2 the points. The two attributes must stand in this order
    // with nothing else between them, or the path is not found and the caller's check of the size
    // fails.
    static const std::regex path(R"re(<path style="([^"]*)" d="([^"]*)")re");
    for (std::sregex_iterator it(svg.begin(), svg.end(), path), end; it != end; ++it) {
        if ((*it)[1].str().find(style) == std::string::npos) continue;
        // Each round takes a letter and two numbers, so a closing letter without numbers ends the
        // loop and adds no point.
        std::istringstream d((*it)[2].str());
        std::string op;
        double x = 0, y = 0;
        while (d >> op >> x >> y) points.emplace_back(x, y);
        // Only the first path of that style counts; later ones are not mixed in.
        break;
    }
    return points;
}

// The time axis runs from the start of the run to the last sample, and a value
// axis from just below the lowest value to just above the highest: the line
// ends at the frame's right side and nearly fills its height.
TEST(PlotCommandTest, TheAxesEndAtTheData) {
    SimhostRun run;
    run.Write("trace.csv", kTrace);  // VEXA-1 from 0.5 s to 1.5 s, alt 2.45 m to 4 m
    ASSERT_EQ(run.Run("plot trace.csv --out chart.svg --columns alt"), 0) << run.err;
    const std::string svg = run.Read("chart.svg");
    // The semicolon is needed: without it "stroke-width:1" would also match the curve's
    // "stroke-width:1.6".
    const auto frame = PathPoints(svg, "stroke-width:1;");
    const auto line = PathPoints(svg, "stroke-width:1.6;");
    ASSERT_EQ(frame.size(), 4u) << svg;  // the corners
    ASSERT_EQ(line.size(), 3u) << svg;
    // The corners are taken in order from the top left: 0 to 1 spans the width, and 2 lies on the
    // bottom edge. In SVG y grows downwards, so bottom is the larger number.
    const double left = frame[0].first, right = frame[1].first;
    const double top = frame[0].second, bottom = frame[2].second;
    EXPECT_NEAR(line.back().first, right, 0.5);
    EXPECT_NEAR(line.front().first, left + (right - left) / 3, 0.5);  // 0.5 s of 1.5 s
    const double height = bottom - top;
    // The height climbs throughout the trace, so the last point is the highest (4 m) and the first
    // the lowest (2.45 m).
    for (const auto& [end, y] :
         {std::pair{"highest", line.back().second}, std::pair{"lowest", line.front().second}}) {
        // The distance to the nearer edge serves both ends. In a frame 300 units high it must lie
        // between 6 and 24: the line neither touches the frame nor wastes its height.
        const double room = std::min(y - top, bottom - y);
        EXPECT_GT(room, 0.02 * height) << end;
        EXPECT_LT(room, 0.08 * height) << end;
    }
}

TEST(PlotCommandTest, RefusesWhatItCannotPlot) {
    // Status 2 stands for a wrong command line or an input that cannot be used, 1 for a chart that
    // cannot be written. The list of columns on offer leaves out t and vessel, which is why asking
    // for vessel is refused like an unknown name.
    const struct {
        const char* args;
        int status;
        const char* says;
    } kCases[] = {
        {"plot trace.csv", 2, "plot needs --out"},
        {"plot --out x.png", 2, "plot needs a trace"},
        {"plot trace.csv --out x.png --columns height", 2,
         "no column 'height' (it has status, alt, vspeed)"},
        {"plot trace.csv --out x.png --columns vessel", 2, "no column 'vessel'"},
        {"plot trace.csv --out x.jpg", 2, "written as .png or .svg"},
        {"plot missing.csv --out x.png", 2, "cannot read trace missing.csv"},
        {"plot trace.csv --out x.png --events missing.jsonl", 2, "cannot read event log"},
        {"plot trace.csv --out no/such/x.png", 1, "cannot write"},
        {"plot trace.csv --out x.png --colour red", 2, "unknown option --colour"},
    };
    for (const auto& c : kCases) {
        SimhostRun run;
        // The trace is good in each case, so a refusal comes from the arguments alone.
        run.Write("trace.csv", kTrace);
        EXPECT_EQ(run.Run(c.args), c.status) << c.args;
        EXPECT_NE(run.err.find(c.says), std::string::npos) << c.args << "\n" << run.err;
        // A refused command must not leave a chart behind, not even an empty one.
        EXPECT_FALSE(std::filesystem::exists(run.Path("x.png"))) << c.args;
    }
}

}  // namespace
