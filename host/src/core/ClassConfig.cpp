/*
 * Reads a vessel class's configuration file into memory and answers questions about it. Load
 * fetches the text and hands it to Parse, which goes line by line through a small state machine:
 * plain key and value lines, or the inside of a docking or attachment block. Keys are kept as text
 * in file order, and the lookups convert them on each call, so a bad number shows up when it is
 * asked for and not while loading. Blocks are checked at once, and a bad line in them fails the
 * load.
 */
#include "core/ClassConfig.h"

#include <strings.h>

#include <cmath>
#include <cstdlib>
#include <sstream>

#include "core/Numbers.h"
#include "core/TextUtil.h"
#include "core/World.h"
#include "platform/FileRead.h"

namespace host {
namespace {

// Stops at the first word that is not a number: "1 2 x 3" gives 1 and 2, and empty text gives an
// empty list. Callers judge the input by the count.
std::vector<double> ReadNumbers(std::string_view text) {
    std::vector<double> out;
    std::istringstream in{std::string(text)};
    double d;
    while (in >> d) out.push_back(d);
    return out;
}

}  // namespace

// When the file is missing or refused, it returns before Parse, so whatever was loaded earlier
// stays as it was.
bool ClassConfig::Load(std::string_view className, std::string& error) {
    std::string path = "Config\\Vessels\\" + std::string(className) + ".cfg";
    std::string text, why;
    switch (platform::ReadSimTextFile(path, text, why)) {
        case platform::ReadResult::Read:
            break;
        case platform::ReadResult::Missing:
            error = "no class configuration " + path;
            return false;
        case platform::ReadResult::Refused:  // a folder, a FIFO, UTF-16, ...: never an empty class
            error = path + ": " + why;
            return false;
    }
    className_ = className;
    return Parse(text, path, error);
}

// Clears the earlier contents first. On failure it returns false with error set, and the entries
// read before the bad line remain.
bool ClassConfig::Parse(std::string_view text, std::string_view fileName, std::string& error) {
    fileName_ = fileName;
    items_.clear();
    docks_.clear();
    attachments_.clear();
    enum class Block { None, Docks, Attachments } block = Block::None;
    for (const NumberedLine& numbered : SplitCommentedLines(text)) {
        std::string_view line = numbered.text;
        const int lineNo = numbered.number;
        // Returns false so that a caller can set the message and leave in one statement; the
        // message starts with file name and line number.
        auto fail = [&](const std::string& what) {
            error = std::string(fileName) + ":" + std::to_string(lineNo) + ": " + what;
            return false;
        };
        if (block == Block::None) {
            // A script vessel's configuration is also its script: the script's
            // comment marks ("--[[", "--]]") wrap the keys, and END_PARSE ends
            // what the simulator reads of it.
            if (EqualNoCase(line, "END_PARSE")) break;
            // Keys between the comment marks are still read, as only lines that themselves begin
            // with the dashes are skipped. Inside a block this test does not apply.
            if (line.substr(0, 2) == "--") continue;
            if (EqualNoCase(line, "BEGIN_DOCKLIST")) {
                block = Block::Docks;
            } else if (EqualNoCase(line, "BEGIN_ATTACHMENT")) {
                block = Block::Attachments;
            } else {
                // Splits at the first '=', so "A = b = c" gives key "A" and value "b = c". An
                // empty value is accepted, an empty key is not.
                size_t eq = line.find('=');
                if (eq == std::string_view::npos) return fail("expected 'key = value'");
                std::string key(Trim(line.substr(0, eq)));
                std::string value(Trim(line.substr(eq + 1)));
                if (key.empty()) return fail("missing key before '='");
                items_.emplace_back(key, value);
            }
        } else if (block == Block::Docks) {
            if (EqualNoCase(line, "END_DOCKLIST")) {
                block = Block::None;
                continue;
            }
            std::vector<double> v = ReadNumbers(line);
            if (v.size() != 9 && v.size() != 10)
                return fail("a docking port needs nine numbers and an optional channel");
            // -1 marks a port without a channel.
            int channel = -1;
            if (v.size() == 10) {
                // The range is tested before the cast, because converting a number too large for
                // an int is undefined. A channel of 12.5 fails the last comparison, as the cast
                // gives 12.
                if (v[9] < 0 || v[9] > 639 || v[9] != static_cast<int>(v[9]))
                    return fail("a docking port's channel is a whole number from 0 to 639");
                channel = static_cast<int>(v[9]);
            }
            docks_.push_back(
                {_V(v[0], v[1], v[2]), _V(v[3], v[4], v[5]), _V(v[6], v[7], v[8]), channel});
        } else {
            if (EqualNoCase(line, "END_ATTACHMENT")) {
                block = Block::None;
                continue;
            }
            char kind = static_cast<char>(std::toupper(static_cast<unsigned char>(line[0])));
            // The letter must stand alone: "P 0 0 1" passes this test, while "Port" or "P0" is
            // refused.
            if ((kind != 'P' && kind != 'C') || line.size() < 2 ||
                (line[1] != ' ' && line[1] != '\t'))
                return fail("an attachment point starts with P or C");
            std::istringstream in{std::string(line.substr(1))};
            double v[9];
            for (double& d : v) {
                if (!(in >> d)) return fail("an attachment point needs nine numbers and an id");
            }
            std::string id;
            in >> id;
            if (id.empty()) return fail("an attachment point needs an id");
            attachments_.push_back({kind == 'P', _V(v[0], v[1], v[2]), _V(v[3], v[4], v[5]),
                                    _V(v[6], v[7], v[8]), id});
        }
    }
    // Catches a block that runs to the end of the text. Leaving at END_PARSE passes, since that
    // word is only recognised outside blocks.
    if (block != Block::None) {
        error = std::string(fileName) + ": block not closed at the end of the file";
        return false;
    }
    return true;
}

// The first match wins when a key is repeated, and case does not matter.
std::optional<std::string> ClassConfig::Value(std::string_view key) const {
    for (const auto& [k, v] : items_) {
        if (EqualNoCase(k, key)) return v;
    }
    return std::nullopt;
}

std::optional<double> ClassConfig::Number(std::string_view key) const {
    auto v = Value(key);
    if (!v) return std::nullopt;
    char* end = nullptr;
    const double d = std::strtod(v->c_str(), &end);
    // Nothing was converted, so the value does not begin with a number. Text after a number is
    // ignored: "10 m" reads as 10.
    if (end == v->c_str()) return std::nullopt;
    // A number that cannot mean anything (nan, inf, beyond any size) is passed
    // over with a warning, so the vessel keeps its default.
    if (!std::isfinite(d) || std::fabs(d) > kLargestNumber) {
        // With no current world there is nowhere to send the warning, and the value is dropped
        // without one.
        if (World* w = World::Current())
            w->Warn(fileName_ + ": " + std::string(key) + " = " + *v +
                    ": a number that cannot mean anything, passed over");
        return std::nullopt;
    }
    return d;
}

// Other words, such as "1" or "yes", give no value, just like a missing key.
std::optional<bool> ClassConfig::Flag(std::string_view key) const {
    auto v = Value(key);
    if (v && EqualNoCase(*v, "TRUE")) return true;
    if (v && EqualNoCase(*v, "FALSE")) return false;
    return std::nullopt;
}

// A missing key and a value without numbers both give an empty list, so callers need only check
// the size.
std::vector<double> ClassConfig::Numbers(std::string_view key) const {
    auto v = Value(key);
    if (!v) return {};
    return ReadNumbers(*v);
}

}  // namespace host
