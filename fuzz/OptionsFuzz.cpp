// simhost's command line: each input is the arguments, one a line. A command
// line it accepts has every number within what its option can mean and names
// a scenario unless it asks for help; one it refuses says why.
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "CommandLine.h"
#include "FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<std::string> args;
    std::string text(fuzz::Text(data, size));
    size_t from = 0;
    while (from <= text.size()) {
        const size_t end = std::min(text.find('\n', from), text.size());
        args.push_back(text.substr(from, end - from));
        from = end + 1;
    }
    simhost::CommandLine line;
    std::string error;
    if (!simhost::ParseCommandLine(args, line, error)) {
        FUZZ_CHECK(!error.empty(), "a refusal without a reason");
        return 0;
    }
    const simhost::RunOptions& o = line.options;
    FUZZ_CHECK(line.command == simhost::Command::Help || !o.scenario.empty(), "no scenario taken");
    FUZZ_CHECK(o.dt >= simhost::kShortestStep_s && o.dt <= simhost::kLongestStep_s,
               "a step of %g s taken", o.dt);
    FUZZ_CHECK(!o.until || (*o.until >= 0 && *o.until <= simhost::kLongestRun_s),
               "an end at %g s taken", *o.until);
    FUZZ_CHECK(!o.maxFrames || static_cast<double>(*o.maxFrames) * o.dt <= simhost::kLongestRun_s,
               "%llu steps of %g s taken", static_cast<unsigned long long>(*o.maxFrames), o.dt);
    FUZZ_CHECK(o.traceEvery >= 1, "a trace every %d steps taken", o.traceEvery);
    FUZZ_CHECK(!o.mjd || std::fabs(*o.mjd) <= 1e7, "the date %g taken", *o.mjd);
    // A value an option took as a number is one a person reads the same: the
    // parse of what it would print gives it back (no hexadecimal, no inf).
    char shown[64];
    std::snprintf(shown, sizeof shown, "%.17g", o.dt);
    double again = 0;
    FUZZ_CHECK(
        simhost::ReadDecimal(shown, simhost::kShortestStep_s, simhost::kLongestStep_s, again) &&
            again == o.dt,
        "the step %s does not read back", shown);
    return 0;
}
