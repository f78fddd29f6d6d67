/*
 * Keeps the script commands in a list that the Register functions fill one after another, and
 * looks them up by name in that order. The argument readers quote the refused text in their
 * message.
 */
#include "CommandTable.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

#include "CommandLine.h"

namespace simhost {

void CommandTable::Add(const CommandSpec& spec) {
    specs_.push_back(spec);
}

// A name added twice gives the first. The pointer is into specs_, so a later Add may leave it
// dangling.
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
    // A plain decimal, as on the command line: "0x10" is no time of a script.
    if (!ReadDecimal(text, -HUGE_VAL, HUGE_VAL, out)) {
        error = "'" + text + "' is not a number";
        return false;
    }
    return true;
}

bool ParseInt(const std::string& text, long& out, std::string& error) {
    errno = 0;
    char* end = nullptr;
    long v = std::strtol(text.c_str(), &end, 10);
    // For "" strtol also ends at the terminator, so empty text needs its own test; "12x" ends at
    // the x.
    if (text.empty() || *end != '\0' || errno == ERANGE) {
        error = "'" + text + "' is not a whole number";
        return false;
    }
    out = v;
    return true;
}

}  // namespace simhost
