// The moments worth marking on a plot, from a run's event log: lift-off and
// touchdown of the plotted vessel, a cargo grappled (a cargo vessel leaves the
// world into a slot) and a crew member on EVA (a crew vessel steps out).
#pragma once

#include <string>
#include <vector>

namespace simhost::plot {

struct EventMark {
    double t = 0;       // [s]
    std::string label;  // "lift-off", "touchdown", "grapple", "EVA"
};

// Errors name the file and line.
bool ReadEventMarks(const std::string& path, const std::string& vessel,
                    std::vector<EventMark>& marks, std::string& error);

}  // namespace simhost::plot
