// A run's trace read back: its header and, for one vessel, every column as numbers.
#pragma once

#include <string>
#include <vector>

namespace simhost::plot {

struct TraceTable {
    std::vector<std::string> columns;           // the header, in file order
    std::vector<std::string> vessels;           // in order of first appearance
    std::string vessel;                         // whose rows were read
    std::vector<std::vector<double>> values;    // values[column][row]; the vessel column is empty
    int Column(const std::string& name) const;  // -1 when absent
    size_t Rows() const { return values.empty() ? 0 : values[0].size(); }
};

// Reads the rows of `vessel` (empty: the first vessel of the file). Errors name
// the file and line.
bool ReadTrace(const std::string& path, const std::string& vessel, TraceTable& table,
               std::string& error);

}  // namespace simhost::plot
