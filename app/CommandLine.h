// simhost's command line: the command (run, fly, or a scenario alone), the
// scenario and the options, each checked as it is read. A number must be a
// plain decimal within what its option can mean (no hexadecimal, no inf or
// nan, no negative times, no count beyond its type); a path must not be empty.
// What a run's times can mean is in RunOptions.h.
#pragma once

#include <string>
#include <vector>

#include "RunOptions.h"

namespace simhost {

enum class Command { Run, Fly, Help };

struct CommandLine {
    Command command = Command::Run;
    RunOptions options;
};

// Reads the arguments after the program's name; false with a message for
// anything it cannot take. A scenario is needed unless help was asked for
// (or needScenario is false: a caller that says what it needs itself).
bool ParseCommandLine(const std::vector<std::string>& args, CommandLine& out, std::string& error,
                      bool needScenario = true);

// A whole word as a plain decimal number ("12", "-0.5", "1e-3") within lo..hi.
bool ReadDecimal(const std::string& text, double lo, double hi, double& out);
// A whole word as a plain decimal count ("0", "42") within 0..hi.
bool ReadCount(const std::string& text, unsigned long long hi, unsigned long long& out);

}  // namespace simhost
