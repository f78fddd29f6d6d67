// simhost's script reader: each input is a script. A script it accepts holds
// only known commands with their argument counts, at times that can be
// reached, in the order they run.
#include <cmath>

#include "CommandTable.h"
#include "FuzzSupport.h"
#include "Script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const simhost::CommandTable table = simhost::StandardCommands();
    std::vector<simhost::ScriptLine> lines;
    std::string error;
    if (!simhost::ParseScript(std::string(fuzz::Text(data, size)), "Fuzz.script", table, lines,
                              error)) {
        FUZZ_CHECK(error.rfind("Fuzz.script:", 0) == 0, "an error without its place: %s",
                   error.c_str());
        return 0;
    }
    double last = 0;
    for (const simhost::ScriptLine& l : lines) {
        FUZZ_CHECK(std::isfinite(l.t) && l.t >= last, "line %d runs at %g after %g", l.line, l.t,
                   last);
        last = l.t;
        const simhost::CommandSpec* spec = table.Find(l.command);
        FUZZ_CHECK(spec, "line %d has the unknown command '%s'", l.line, l.command.c_str());
        const int n = static_cast<int>(l.args.size());
        FUZZ_CHECK(n >= spec->minArgs && (spec->maxArgs < 0 || n <= spec->maxArgs),
                   "line %d: %s with %d arguments", l.line, l.command.c_str(), n);
    }
    return 0;
}
