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
};

struct ScenarioVessel {
    std::string name;
    std::string className;
    int line = 0;  // of the "name:class" line
    std::vector<ScenarioLine> lines;
};

struct Scenario {
    std::string fileName;
    std::string description;
    std::string system = "Sol";
    std::optional<double> mjd;
    std::string focus;
    std::vector<ScenarioVessel> vessels;
    std::vector<ScenarioLine> unknown;  // top-level lines that no block takes
};

// Parses scenario text; on failure returns false with "file:line: message".
bool ParseScenario(std::string_view text, std::string_view fileName, Scenario& out,
                   std::string& error);
// Reads a scenario file by a path of this system.
bool ReadScenarioFile(const std::string& path, Scenario& out, std::string& error);

}  // namespace host
