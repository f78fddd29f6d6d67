// The trace is CSV as simhost writes it: a header, then one row per vessel per
// sample; a vessel name holding a comma or a quote is quoted, "" a quote.
#include "plot/TraceTable.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fstream>

namespace simhost::plot {
namespace {

// Splits one line in a single pass, tracking whether it is inside quotes. For example, 5,"a ""b"",
// c",7 gives three fields: 5, then a "b", c, then 7. A quote still open at the end returns false,
// so a quoted field cannot run over several lines.
bool SplitCsv(const std::string& line, std::vector<std::string>& fields) {
    fields.clear();
    std::string field;
    bool quoted = false;
    for (size_t i = 0; i < line.size(); ++i) {
        char c = line[i];
        if (quoted) {
            // The doubled quote must be tested before the closing one, or its first half would end
            // the field.
            if (c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
                field.push_back('"');
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                field.push_back(c);
            }
        } else if (c == '"' && field.empty()) {
            // A quote opens a quoted part only while the field is empty; later in a plain field it
            // is an ordinary character.
            quoted = true;
        } else if (c == ',') {
            fields.push_back(field);
            field.clear();
        } else {
            field.push_back(c);
        }
    }
    fields.push_back(field);
    return !quoted;
}

// The whole text must be a number in range: "3m" leaves the m unread and 1e999 sets ERANGE. errno
// is cleared first because strtod does not reset it on success.
bool Number(const std::string& text, double& out) {
    if (text.empty()) return false;
    char* end = nullptr;
    errno = 0;
    out = std::strtod(text.c_str(), &end);
    return end == text.c_str() + text.size() && errno != ERANGE;
}

}  // namespace

int TraceTable::Column(const std::string& name) const {
    auto it = std::find(columns.begin(), columns.end(), name);
    return it == columns.end() ? -1 : static_cast<int>(it - columns.begin());
}

bool ReadTrace(const std::string& path, const std::string& vessel, TraceTable& table,
               std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read trace " + path;
        return false;
    }
    TraceTable t;
    std::string line;
    std::vector<std::string> fields;
    if (!std::getline(in, line) || !SplitCsv(line, t.columns) || t.Column("t") != 0 ||
        t.Column("vessel") != 1) {
        error = path + ":1: not a simhost trace (its header starts t,vessel,...)";
        return false;
    }
    // One list per column, the vessel's included though it stays empty, so a column's index serves
    // both columns and values.
    t.values.assign(t.columns.size(), {});
    t.vessel = vessel;
    for (int n = 2; std::getline(in, line); ++n) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) continue;
        const std::string where = path + ":" + std::to_string(n) + ": ";
        if (!SplitCsv(line, fields) || fields.size() != t.columns.size()) {
            error = where + "expected " + std::to_string(t.columns.size()) + " fields";
            return false;
        }
        // Names are noted before the filter below, so vessels also lists those whose rows are not
        // kept. Rows of other vessels still need the right number of fields, but their numbers are
        // not checked.
        if (std::find(t.vessels.begin(), t.vessels.end(), fields[1]) == t.vessels.end())
            t.vessels.push_back(fields[1]);
        // With no vessel asked for, the first data row fixes the choice for the rest of the file.
        if (t.vessel.empty()) t.vessel = fields[1];
        if (fields[1] != t.vessel) continue;
        for (size_t c = 0; c < fields.size(); ++c) {
            if (c == 1) continue;
            double v = 0;
            if (!Number(fields[c], v)) {
                error = where + t.columns[c] + " is not a number: '" + fields[c] + "'";
                return false;
            }
            t.values[c].push_back(v);
        }
    }
    if (t.Rows() == 0) {
        error = path + ": no rows" + (vessel.empty() ? std::string() : " of vessel " + vessel);
        return false;
    }
    table = std::move(t);
    return true;
}

}  // namespace simhost::plot
