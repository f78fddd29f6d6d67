// A chart of trace columns against time, drawn with cairo into a PNG or SVG
// file: one panel per unit (so metres and degrees never share an axis), each
// with its axis, unit and legend, the time axis below, and the event marks as
// labelled lines across every panel.
#pragma once

#include <string>
#include <vector>

#include "plot/EventMarks.h"
#include "plot/TraceTable.h"

namespace simhost::plot {

// The unit of a trace column ("m", "m/s", "deg", "kg"; empty for a plain number).
std::string UnitOf(const std::string& column);

// True for a path the chart can be written to (.png or .svg, in any case).
bool ChartPathKnown(const std::string& path);

// Writes the chart to `path`, a .png or .svg file.
bool DrawChart(const TraceTable& trace, const std::vector<std::string>& columns,
               const std::vector<EventMark>& marks, const std::string& title,
               const std::string& path, std::string& error);

}  // namespace simhost::plot
