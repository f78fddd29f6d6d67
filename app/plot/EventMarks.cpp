// Each event is one flat JSON object a line (EventFields reads it).
#include "plot/EventMarks.h"

#include <cstdlib>
#include <fstream>

#include "EventFields.h"

namespace simhost::plot {
namespace {

using simhost::EventField;
using simhost::FieldValue;
using simhost::ParseEventFields;

constexpr const char* kCargoClassPrefix = "HOLK\\Cargos\\";  // the cargo types' classes
constexpr const char* kCrewClass = "Kvor";                   // the crew service's walkers

// The mark an event makes, or none.
const char* MarkOf(const std::vector<EventField>& e, const std::string& vessel) {
    auto field = [&](const char* k) { return FieldValue(e, k); };
    const std::string type = field("type");
    // Lift-off and touchdown count for the plotted vessel alone; the cargo and crew tests below
    // ignore it, so their marks appear whichever vessel is plotted.
    if (type == "liftoff" && field("vessel") == vessel) return "lift-off";
    if (type == "touchdown" && field("vessel") == vessel) return "touchdown";
    if (type == "deleted" && field("class").rfind(kCargoClassPrefix, 0) == 0) return "grapple";
    if (type == "created" && field("class") == kCrewClass) return "EVA";
    return nullptr;
}

}  // namespace

// The log is gathered in a local list and handed over at the end, so on failure marks keeps what
// it held. The marks stay in the log's order, unsorted.
bool ReadEventMarks(const std::string& path, const std::string& vessel,
                    std::vector<EventMark>& marks, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read event log " + path;
        return false;
    }
    std::vector<EventMark> found;
    std::string line;
    for (int n = 1; std::getline(in, line); ++n) {
        if (line.empty() || line == "\r") continue;
        std::vector<EventField> fields;
        char* end = nullptr;
        const std::string where = path + ":" + std::to_string(n) + ": ";
        if (!ParseEventFields(line, fields)) {
            error = where + "not a JSON object";
            return false;
        }
        const char* mark = MarkOf(fields, vessel);
        // Events without a mark are dropped before their time is looked at, so only marked ones
        // must carry a valid time.
        if (!mark) continue;
        const std::string t = FieldValue(fields, "t");
        double time = std::strtod(t.c_str(), &end);
        // An empty text needs its own test: strtod stops at its start, which is also its end, and
        // it would pass as time 0. "12.5s" stops at the s and fails.
        if (t.empty() || end != t.c_str() + t.size()) {
            error = where + "an event without its time";
            return false;
        }
        found.push_back({time, mark});
    }
    marks = std::move(found);
    return true;
}

}  // namespace simhost::plot
