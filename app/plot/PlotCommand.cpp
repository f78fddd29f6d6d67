/*
 * Turns the command line into one chart: the arguments become a set of options, the trace is
 * loaded for one vessel, the wanted columns are checked against its header, and the event log, if
 * given, is read for marks before everything goes to the drawing. Each step returns false with its
 * message in a shared error string, which is printed to stderr along with the choice of exit code.
 * The trace has to be read before the events, because it settles which vessel is plotted when none
 * was named.
 */
#include "plot/PlotCommand.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "OptionArg.h"

#include "plot/Chart.h"
#include "plot/EventMarks.h"
#include "plot/TraceTable.h"

namespace simhost {

const char* const kPlotUsage =
    R"(usage: simhost plot TRACE.csv --out FILE.png|FILE.svg [--columns alt,airspeed,...]
           [--vessel NAME] [--events EVENTS.jsonl]

Draws the columns of a simhost trace (default: alt) against time for one vessel
(default: the trace's first), one panel per unit, with axes, units and a legend.
With --events, the run's event log adds marks: lift-off and touchdown of that
vessel, cargo grappled, crew members out on EVA.
)";

namespace {

struct PlotOptions {
    std::string trace, out, vessel, events;
    std::vector<std::string> columns;
};

// Empty pieces are dropped, so "alt,,airspeed," gives alt and airspeed, and "," gives an empty
// list, which the caller turns into an error.
std::vector<std::string> SplitList(const std::string& text) {
    std::vector<std::string> out;
    size_t start = 0;
    while (start <= text.size()) {
        size_t comma = text.find(',', start);
        if (comma == std::string::npos) comma = text.size();
        if (comma > start) out.push_back(text.substr(start, comma - start));
        start = comma + 1;
    }
    return out;
}

bool ParsePlotArgs(int argc, char** argv, PlotOptions& o, bool& help, std::string& error) {
    for (int i = 2; i < argc; ++i) {
        const OptionArg option = ReadOptionArg(argv[i]);
        const std::string& arg = option.name;
        std::string value = option.value;
        const bool hasValue = option.hasValue;
        // Takes the value that came with the option itself, or else consumes the following
        // argument by advancing i, so the loop does not see that argument again. The comma
        // expression sets the message and returns false.
        auto next = [&](std::string& out) {
            if (!hasValue) {
                if (i + 1 >= argc) return error = arg + " needs a value", false;
                value = argv[++i];
            }
            out = value;
            return true;
        };
        std::string list;
        if (arg == "--help" || arg == "-h") {
            help = true;
        } else if (arg == "--out") {
            if (!next(o.out)) return false;
        } else if (arg == "--vessel") {
            if (!next(o.vessel)) return false;
        } else if (arg == "--events") {
            if (!next(o.events)) return false;
        } else if (arg == "--columns") {
            if (!next(list)) return false;
            o.columns = SplitList(list);
            if (o.columns.empty()) return error = "--columns needs at least one column", false;
        } else if (arg.rfind("-", 0) == 0) {
            return error = "unknown option " + arg + " (see plot --help)", false;
        } else if (!o.trace.empty()) {
            return error = "more than one trace given: " + arg, false;
        } else {
            o.trace = arg;
        }
    }
    // Help waives the required arguments, so the options may be incomplete here. An error met
    // earlier in the loop still wins, even after --help.
    if (help) return true;
    if (o.trace.empty()) return error = "plot needs a trace (see plot --help)", false;
    if (o.out.empty()) return error = "plot needs --out FILE.png or FILE.svg", false;
    // Checked before any file is read, so a wrong ending counts as bad input (2) and not as a
    // failed write (1).
    if (!plot::ChartPathKnown(o.out))
        return error = o.out + ": the plot is written as .png or .svg", false;
    if (o.columns.empty()) o.columns = {"alt"};
    return true;
}

int Fail(const std::string& error, int code) {
    std::fprintf(stderr, "simhost: %s\n", error.c_str());
    return code;
}

}  // namespace

int PlotMain(int argc, char** argv) {
    PlotOptions o;
    bool help = false;
    std::string error;
    if (!ParsePlotArgs(argc, argv, o, help, error)) return Fail(error, 2);
    if (help) {
        std::fputs(kPlotUsage, stdout);
        return 0;
    }
    plot::TraceTable trace;
    if (!plot::ReadTrace(o.trace, o.vessel, trace, error)) return Fail(error, 2);
    for (const std::string& c : o.columns) {
        // Below 2 covers both an absent column (-1) and the first two, t and vessel: the one is
        // the time axis, the other holds no numbers. The list of known columns starts at 2 for the
        // same reason.
        if (trace.Column(c) < 2) {
            std::string known;
            for (size_t k = 2; k < trace.columns.size(); ++k)
                known += (known.empty() ? "" : ", ") + trace.columns[k];
            return Fail("the trace has no column '" + c + "' (it has " + known + ")", 2);
        }
    }
    std::vector<plot::EventMark> marks;
    // Uses the vessel the trace settled on, since o.vessel is empty when the option was not given.
    if (!o.events.empty() && !plot::ReadEventMarks(o.events, trace.vessel, marks, error))
        return Fail(error, 2);
    const std::string title =
        trace.vessel + " - " + std::filesystem::path(o.trace).filename().string();
    if (!plot::DrawChart(trace, o.columns, marks, title, o.out, error)) return Fail(error, 1);
    return 0;
}

}  // namespace simhost
