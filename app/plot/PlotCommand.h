// "simhost plot": a trace's columns against time, with the event marks of a
// run's event log, as a PNG or SVG chart.
#pragma once

namespace simhost {

extern const char* const kPlotUsage;

// The whole command, from the program's arguments (argv[1] is "plot"); returns
// the exit code (0 written, 2 bad input, 1 the file could not be written).
int PlotMain(int argc, char** argv);

}  // namespace simhost
