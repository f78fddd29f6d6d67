// A simhost script: "at T COMMAND ARGS..." lines, '#' starts a comment. Every
// line is checked against the command table when the script is read.
#pragma once

#include <string>
#include <vector>

#include "CommandTable.h"

namespace simhost {

// Reads a script file; false with "file:line: message" on the first bad line.
bool ReadScript(const std::string& path, const CommandTable& table, std::vector<ScriptLine>& out,
                std::string& error);
bool ParseScript(const std::string& text, const std::string& fileName, const CommandTable& table,
                 std::vector<ScriptLine>& out, std::string& error);

}  // namespace simhost
