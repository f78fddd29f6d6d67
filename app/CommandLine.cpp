/*
 * Turns the argument list into a command and its run options, stopping with a message at the first
 * argument it cannot take. ParseCommandLine resets the result and runs one Parser, which walks the
 * list with a shared index and sends each argument to Option or Positional. Reading an option may
 * move that index on, to take the next argument as its value. The limit that joins two options
 * waits until the whole list is read, since options may come in any order. ReadDecimal and
 * ReadCount check the numbers and leave their output untouched on failure.
 */
#include "CommandLine.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "OptionArg.h"

namespace simhost {
namespace {

constexpr double kLargestMjd = 1e7;  // [days] some 27000 years either way of 1858
constexpr unsigned long long kMostTraceSteps = std::numeric_limits<int>::max();

// Moves i past a run of digits and tells whether there was one. The cast matters because isdigit
// is undefined for a negative char, such as a byte of UTF-8 text.
bool Digits(const std::string& t, size_t& i) {
    const size_t from = i;
    while (i < t.size() && std::isdigit(static_cast<unsigned char>(t[i]))) ++i;
    return i > from;
}

// [+-] digits [. digits] [e [+-] digits], or [+-] . digits [e ...]: what a
// person writes, and nothing strtod takes beyond it (hexadecimal, inf, nan, blanks).
bool IsPlainDecimal(const std::string& t) {
    size_t i = 0;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    const bool whole = Digits(t, i);
    bool fraction = false;
    if (i < t.size() && t[i] == '.') {
        ++i;
        fraction = Digits(t, i);
    }
    // Digits on one side of the point are enough, so "5." and ".5" pass; ".", "+" and the empty
    // text have none and fail.
    if (!whole && !fraction) return false;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
        if (!Digits(t, i)) return false;
    }
    // Anything left over fails the whole word: "12abc" stops at i = 2 of 5.
    return i == t.size();
}

std::string Shown(double x) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", x);
    return text;
}

// The reader of one argument list.
class Parser {
  public:
    Parser(const std::vector<std::string>& args, CommandLine& out, std::string& error,
           bool needScenario)
        : args_(args), out_(out), o_(out.options), error_(error), needScenario_(needScenario) {}

    bool Parse();

  private:
    bool Fail(const std::string& what) {
        error_ = what;
        return false;
    }
    bool Option(const OptionArg& a);
    // The option's value: after '=' or the next argument.
    bool Value(const OptionArg& a, std::string& out);
    bool Path(const OptionArg& a, std::string& out);
    bool Number(const OptionArg& a, double lo, double hi, const char* unit, double& out);
    bool Count(const OptionArg& a, unsigned long long lo, unsigned long long hi,
               unsigned long long& out);
    bool Flag(const OptionArg& a, bool& out);
    bool Positional(const std::string& word);

    const std::vector<std::string>& args_;
    CommandLine& out_;
    RunOptions& o_;
    std::string& error_;
    const bool needScenario_;
    // The argument being read. Value moves it on when it takes the next one, so that Parse's loop
    // does not read a value as an argument.
    size_t i_ = 0;
    bool help_ = false;
    bool commandGiven_ = false;
    std::string firstWord_;  // a first word that was neither a command nor an option
};

// "--out=" gives an empty value here, while "--out" as the last argument fails. The next argument
// is taken as it stands, even when it starts with '-', so "--mjd -5" works.
bool Parser::Value(const OptionArg& a, std::string& out) {
    if (a.hasValue) {
        out = a.value;
        return true;
    }
    if (i_ + 1 >= args_.size()) return Fail(a.name + " needs a value");
    out = args_[++i_];
    return true;
}

bool Parser::Path(const OptionArg& a, std::string& out) {
    if (!Value(a, out)) return false;
    if (out.empty()) return Fail(a.name + " needs a file or folder name, not an empty one");
    return true;
}

// out changes only when the text passes, so a caller may hand in the option's own field, as --dt
// does.
bool Parser::Number(const OptionArg& a, double lo, double hi, const char* unit, double& out) {
    std::string text;
    if (!Value(a, text)) return false;
    if (ReadDecimal(text, lo, hi, out)) return true;
    return Fail(a.name + " takes a decimal number from " + Shown(lo) + " to " + Shown(hi) + unit +
                ", not '" + text + "'");
}

bool Parser::Count(const OptionArg& a, unsigned long long lo, unsigned long long hi,
                   unsigned long long& out) {
    std::string text;
    if (!Value(a, text)) return false;
    // ReadCount knows only an upper limit; the lower one is tested here, so "--trace-every 0" is
    // refused.
    if (ReadCount(text, hi, out) && out >= lo) return true;
    return Fail(a.name + " takes a whole number from " + std::to_string(lo) + " to " +
                std::to_string(hi) + ", not '" + text + "'");
}

bool Parser::Flag(const OptionArg& a, bool& out) {
    if (a.hasValue) return Fail(a.name + " takes no value");
    out = true;
    return true;
}

bool Parser::Option(const OptionArg& a) {
    const std::string& n = a.name;
    unsigned long long count = 0;
    if (n == "-h" || n == "--help") return Flag(a, help_);
    if (n == "--script") return Path(a, o_.script);
    if (n == "--scenario") {
        std::string scenario;
        if (!Path(a, scenario)) return false;
        // The scenario may come from this option or from a plain word, but just once; the other
        // options, given twice, keep the last value.
        if (!o_.scenario.empty()) return Fail("more than one scenario given: " + scenario);
        o_.scenario = scenario;
        return true;
    }
    if (n == "--dt" || n == "--fixedstep") {
        if (!Number(a, kShortestStep_s, kLongestStep_s, " s", o_.dt)) return false;
        return true;
    }
    if (n == "--until" || n == "--maxsimtime") {
        double until = 0;
        if (!Number(a, 0.0, kLongestRun_s, " s", until)) return false;
        o_.until = until;
        return true;
    }
    if (n == "--maxframes") {
        if (!Count(a, 0, std::numeric_limits<int64_t>::max(), count)) return false;
        o_.maxFrames = count;
        return true;
    }
    if (n == "--seed") {
        if (!Count(a, 0, std::numeric_limits<uint64_t>::max(), count)) return false;
        o_.seed = count;
        return true;
    }
    if (n == "--trace-every") {
        if (!Count(a, 1, kMostTraceSteps, count)) return false;
        o_.traceEvery = static_cast<int>(count);
        return true;
    }
    if (n == "--mjd") {
        double mjd = 0;
        if (!Number(a, -kLargestMjd, kLargestMjd, " days", mjd)) return false;
        o_.mjd = mjd;
        return true;
    }
    if (n == "--events") return Path(a, o_.events);
    if (n == "--trace") return Path(a, o_.trace);
    if (n == "--save") return Path(a, o_.save);
    if (n == "--out") return Path(a, o_.out);
    if (n == "--root") return Path(a, o_.root);
    if (n == "--audio") return Path(a, o_.audio);
    if (n == "--no-sound") return Flag(a, o_.noSound);
    if (n == "--quiet") return Flag(a, o_.quiet);
    if (n == "--strict") return Flag(a, o_.strict);
    return Fail("unknown option " + n + " (see --help)");
}

bool Parser::Positional(const std::string& word) {
    if (o_.scenario.empty() && firstWord_.empty() && !commandGiven_ && i_ == 0) {
        firstWord_ = word;  // a scenario alone, or a command mistyped: the next word tells
        o_.scenario = word;
        return true;
    }
    // A first word without a folder or an ending, followed by a scenario, was
    // meant as a command.
    if (!firstWord_.empty() && o_.scenario == firstWord_ &&
        firstWord_.find_first_of("./\\") == std::string::npos)
        return Fail("unknown command '" + firstWord_ + "' (simhost run SCENARIO, simhost fly " +
                    "SCENARIO, simhost render, simhost plot; simhost --help)");
    if (!o_.scenario.empty()) return Fail("more than one scenario given: " + word);
    if (word.empty()) return Fail("the scenario's name is empty");
    o_.scenario = word;
    return true;
}

bool Parser::Parse() {
    if (!args_.empty() && (args_[0] == "run" || args_[0] == "fly")) {
        out_.command = args_[0] == "fly" ? Command::Fly : Command::Run;
        commandGiven_ = true;
        i_ = 1;
    }
    for (; i_ < args_.size(); ++i_) {
        const std::string& arg = args_[i_];
        const bool option = arg.size() > 1 && arg[0] == '-';
        if (!(option ? Option(ReadOptionArg(arg)) : Positional(arg))) return false;
    }
    // Checked after the loop because --dt may follow --maxframes. The product is simulated time:
    // 1000 steps of 0.5 s make 500 s.
    if (o_.maxFrames && static_cast<double>(*o_.maxFrames) * o_.dt > kLongestRun_s)
        return Fail("--maxframes " + std::to_string(*o_.maxFrames) + " steps of " + Shown(o_.dt) +
                    " s run past 1e+09 s");
    // Comes before the scenario check, so "--help" needs no scenario; it also replaces a run or
    // fly already set.
    if (help_) {
        out_.command = Command::Help;
        return true;
    }
    if (o_.scenario.empty() && needScenario_) {
        const char* how = out_.command == Command::Fly ? "fly" : "run";
        return Fail(std::string(how) + ": no scenario given (simhost " + how +
                    " SCENARIO [options]; simhost --help lists the options)");
    }
    return true;
}

}  // namespace

bool ReadDecimal(const std::string& text, double lo, double hi, double& out) {
    if (!IsPlainDecimal(text)) return false;
    // strtod does not clear errno, so an older ERANGE would otherwise be taken for this call's.
    errno = 0;
    const double d = std::strtod(text.c_str(), nullptr);
    // ERANGE is set for overflow and may be set for underflow: "1e999" comes back huge and is
    // refused, while "1e-999" comes back as zero or nearly so and goes on to the range test.
    if (errno == ERANGE && std::fabs(d) > 1.0) return false;  // beyond a double
    if (!std::isfinite(d) || d < lo || d > hi) return false;
    out = d;
    return true;
}

bool ReadCount(const std::string& text, unsigned long long hi, unsigned long long& out) {
    if (text.empty()) return false;
    unsigned long long v = 0;
    for (char c : text) {
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
        const unsigned digit = static_cast<unsigned>(c - '0');
        // Tests v * 10 + digit against hi without computing it. With hi 42, "43" reaches v = 4 and
        // digit = 3: (42 - 3) / 10 is 3, and 4 > 3 refuses it. "42" gives (42 - 2) / 10 = 4 and
        // passes.
        if (v > (hi - digit) / 10) return false;  // past hi, before it could wrap
        v = v * 10 + digit;
    }
    out = v;
    return true;
}

bool ParseCommandLine(const std::vector<std::string>& args, CommandLine& out, std::string& error,
                      bool needScenario) {
    out = CommandLine{};
    return Parser(args, out, error, needScenario).Parse();
}

}  // namespace simhost
