// The blocks of a scenario file: description, environment, focus and ships,
// each vessel with its own lines (and their line numbers, for messages).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace host {

struct ScenarioLine {
    std::string text;  // trimmed, comment removed
    int line = 0;
    std::string raw;  // as in the file, without its line end
};

// The top-level blocks in the order of the file; the ones the host has no use
// for (camera, HUD, MFDs, panels, other descriptions) are kept line for line.
enum class ScenarioPart { Description, Environment, Focus, Ships, Kept };
struct ScenarioBlock {
    ScenarioPart part = ScenarioPart::Kept;
    std::vector<std::string> lines;  // a kept block's raw lines, BEGIN_ to its end
};

struct ScenarioVessel {
    std::string name;
    std::string className;
    int line = 0;  // of the "name:class" line
    std::vector<ScenarioLine> lines;
    std::vector<std::string> raw;  // the whole block as in the file, "name:class" to END
};

struct Scenario {
    std::string fileName;
    std::string description;
    std::string system = "Sol";
    std::optional<double> mjd;
    bool dateWithoutNumber = false;  // "Date MJD" with no number: the run picks the date
    std::string focus;
    std::vector<ScenarioVessel> vessels;
    std::vector<ScenarioLine> unknown;     // top-level lines that no block takes
    std::vector<std::string> environment;  // environment lines the host does not use, raw
    std::vector<ScenarioBlock> layout;     // every top-level block, in file order
};

// Parses scenario text; on failure returns false with "file:line: message".
bool ParseScenario(std::string_view text, std::string_view fileName, Scenario& out,
                   std::string& error);
// Reads a scenario file by a path of this system.
bool ReadScenarioFile(const std::string& path, Scenario& out, std::string& error);

}  // namespace host
