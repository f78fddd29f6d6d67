#include "CommandTable.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

namespace simhost {

void CommandTable::Add(const CommandSpec& spec) {
    specs_.push_back(spec);
}

const CommandSpec* CommandTable::Find(const std::string& name) const {
    for (const CommandSpec& s : specs_) {
        if (name == s.name) return &s;
    }
    return nullptr;
}

CommandTable StandardCommands() {
    CommandTable t;
    RegisterCoreCommands(t);
    RegisterFlightCommands(t);
    RegisterVisualCommands(t);
    RegisterCrewCommands(t);
    RegisterCargoCommands(t);
    return t;
}

bool ParseDouble(const std::string& text, double& out, std::string& error) {
    errno = 0;
    char* end = nullptr;
    double d = std::strtod(text.c_str(), &end);
    if (text.empty() || *end != '\0' || errno == ERANGE || !std::isfinite(d)) {
        error = "'" + text + "' is not a number";
        return false;
    }
    out = d;
    return true;
}

bool ParseInt(const std::string& text, long& out, std::string& error) {
    errno = 0;
    char* end = nullptr;
    long v = std::strtol(text.c_str(), &end, 10);
    if (text.empty() || *end != '\0' || errno == ERANGE) {
        error = "'" + text + "' is not a whole number";
        return false;
    }
    out = v;
    return true;
}

}  // namespace simhost
