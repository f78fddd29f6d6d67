#include "scenario/ScenarioFile.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <cstdio>
#include <cstdlib>

#include "core/Numbers.h"
#include "core/TextUtil.h"

namespace host {
namespace {

// Keywords match by prefix, ignoring letter case.
bool StartsNoCase(std::string_view line, std::string_view key) {
    return StartsWithNoCase(line, key);
}

bool IsWord(std::string_view line, std::string_view key) {
    return StartsNoCase(line, key) && (line.size() == key.size() ||
                                       std::isspace(static_cast<unsigned char>(line[key.size()])));
}

// A name is written back into the file as it stands: a control character (a NUL
// among them) would be written raw and could not be read back as the same name.
bool HasControlChar(std::string_view s) {
    for (char c : s) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7f) return true;
    }
    return false;
}

// A vessel's lines are indented; a single "name:class" word in column 0 inside
// a vessel's block is the next vessel, not a line of this one.
bool StartsNextVessel(std::string_view raw, std::string_view line) {
    if (raw.empty() || std::isspace(static_cast<unsigned char>(raw[0]))) return false;
    if (line.find_first_of(" \t") != std::string_view::npos) return false;
    const size_t colon = line.find(':');
    return colon != std::string_view::npos && colon > 0 && colon + 1 < line.size();
}

// An MJD beyond this many days either way (some 27000 years) cannot mean a date.
constexpr double kLargestMjd = 1e7;
constexpr double kJdOfMjdZero = 2400000.5;  // [days]
constexpr double kMjdOfJ2000 = 51544.5;     // 2000 Jan 1 12:00 [days]
constexpr double kDaysOfJulianYear = 365.25;

// The file's lines without their line ends. Stray carriage returns before a
// line end go with it: a line written back unread would otherwise lose one of
// them each time the scenario is saved and loaded again.
std::vector<std::string_view> RawLines(std::string_view text) {
    std::vector<std::string_view> lines;
    size_t pos = 0;
    while (pos < text.size()) {
        size_t eol = text.find('\n', pos);
        if (eol == std::string_view::npos) eol = text.size();
        std::string_view raw = text.substr(pos, eol - pos);
        while (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);
        lines.push_back(raw);
        pos = eol + 1;
    }
    return lines;
}

std::string_view Content(std::string_view raw) {
    size_t semi = raw.find(';');
    return Trim(semi == std::string_view::npos ? raw : raw.substr(0, semi));
}

// The name of a block opened by "BEGIN_NAME [words]".
std::string_view BlockName(std::string_view line) {
    std::string_view rest = line.substr(6);
    return rest.substr(0, rest.find_first_of(" \t"));
}

// The lines that close blocks by name ("END_MFD ..."), by that name in upper
// case, each with its line indices in order: a block finds its end by a look
// in here, not by a walk to the end of the file (a file of many blocks that the
// simulator closes with a plain END would take quadratic time).
class BlockEnds {
  public:
    explicit BlockEnds(const std::vector<std::string_view>& lines) {
        for (size_t i = 0; i < lines.size(); ++i) {
            std::string_view l = Content(lines[i]);
            if (!StartsNoCase(l, "END_")) continue;
            byName_[Upper(l.substr(0, l.find_first_of(" \t")))].push_back(i);
        }
    }
    // The first line after `after` that closes the named block; npos when none does.
    size_t After(std::string_view close, size_t after) const {
        auto it = byName_.find(Upper(close));
        if (it == byName_.end()) return std::string_view::npos;
        auto next = std::upper_bound(it->second.begin(), it->second.end(), after);
        return next == it->second.end() ? std::string_view::npos : *next;
    }

  private:
    static std::string Upper(std::string_view s) {
        std::string u(s);
        for (char& c : u) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        return u;
    }
    std::map<std::string, std::vector<size_t>> byName_;
};

// Where the block opened at `first` ends: its END_NAME line, or, for the blocks
// the simulator closes with a plain END (its external MFDs), the first END
// before another block opens. npos when neither follows.
size_t KeptBlockEnd(const std::vector<std::string_view>& lines, const BlockEnds& ends,
                    size_t first) {
    const std::string close = "END_" + std::string(BlockName(Content(lines[first])));
    if (size_t end = ends.After(close, first); end != std::string_view::npos) return end;
    for (size_t i = first + 1; i < lines.size(); ++i) {
        std::string_view l = Content(lines[i]);
        if (EqualNoCase(l, "END")) return i;
        if (StartsNoCase(l, "BEGIN_")) break;  // never the END of a vessel further on
    }
    return std::string_view::npos;
}

}  // namespace

bool ParseScenario(std::string_view text, std::string_view fileName, Scenario& out,
                   std::string& error) {
    out = Scenario{};
    out.fileName = fileName;
    enum class Block { None, Desc, Environment, Focus, Ships, Vessel } block = Block::None;
    int blockStart = 0;
    int lineNo = 0;
    auto fail = [&](int line, const std::string& what) {
        error = std::string(fileName) + ":" + std::to_string(line) + ": " + what;
        return false;
    };
    const std::vector<std::string_view> lines = RawLines(text);
    const BlockEnds ends(lines);
    int shipsStart = 0;  // the BEGIN_SHIPS line, for a file that never closes it
    // Each of the host's own blocks is written once, where the file had it
    // first: a second block of the same kind adds to the first.
    auto part = [&](ScenarioPart p) {
        for (const ScenarioBlock& b : out.layout)
            if (b.part == p) return;
        out.layout.push_back({p, {}});
    };
    for (size_t index = 0; index < lines.size(); ++index) {
        std::string_view raw = lines[index];
        lineNo = static_cast<int>(index) + 1;
        if (block == Block::Desc) {
            if (StartsNoCase(Trim(raw), "END_DESC")) {
                block = Block::None;
            } else {
                if (!out.description.empty()) out.description += "\n";
                out.description += std::string(raw);
            }
            continue;
        }
        std::string_view line = Content(raw);
        if (line.empty()) {
            if (block == Block::Vessel) out.vessels.back().raw.emplace_back(raw);
            continue;
        }
        switch (block) {
            case Block::None:
                blockStart = lineNo;
                if (StartsNoCase(line, "BEGIN_DESC")) {
                    block = Block::Desc;
                    part(ScenarioPart::Description);
                } else if (StartsNoCase(line, "BEGIN_ENVIRONMENT")) {
                    block = Block::Environment;
                    part(ScenarioPart::Environment);
                } else if (StartsNoCase(line, "BEGIN_FOCUS")) {
                    block = Block::Focus;
                    part(ScenarioPart::Focus);
                } else if (StartsNoCase(line, "BEGIN_SHIPS")) {
                    block = Block::Ships;
                    shipsStart = lineNo;
                    part(ScenarioPart::Ships);
                } else if (StartsNoCase(line, "BEGIN_") && !BlockName(line).empty()) {
                    // A block for the simulator's screens: kept as it stands.
                    const size_t end = KeptBlockEnd(lines, ends, index);
                    if (end == std::string_view::npos) return fail(lineNo, "block is not closed");
                    ScenarioBlock kept;
                    for (size_t i = index; i <= end; ++i) kept.lines.emplace_back(lines[i]);
                    out.layout.push_back(std::move(kept));
                    index = end;
                } else {
                    out.unknown.push_back({std::string(line), lineNo, std::string(raw)});
                }
                break;
            case Block::Environment:
                if (StartsNoCase(line, "END_ENVIRONMENT")) {
                    block = Block::None;
                } else if (IsWord(line, "System")) {
                    out.system = std::string(Trim(line.substr(6)));
                } else if (IsWord(line, "Date")) {
                    std::string_view rest = Trim(line.substr(4));
                    // The date as a modified Julian date, a Julian date (JD) or a
                    // Julian epoch year (JE, 365.25-day years from J2000).
                    enum class Form { Mjd, Jd, Je } form = Form::Mjd;
                    if (IsWord(rest, "MJD")) {
                        rest = Trim(rest.substr(3));
                    } else if (IsWord(rest, "JD")) {
                        form = Form::Jd;
                        rest = Trim(rest.substr(2));
                    } else if (IsWord(rest, "JE")) {
                        form = Form::Je;
                        rest = Trim(rest.substr(2));
                    }
                    if (rest.empty()) {  // "Date MJD ;": the date is left to the run
                        out.dateWithoutNumber = true;
                        break;
                    }
                    std::string value(rest);
                    char* end = nullptr;
                    double mjd = std::strtod(value.c_str(), &end);
                    if (form == Form::Jd) mjd -= kJdOfMjdZero;
                    if (form == Form::Je) mjd = kMjdOfJ2000 + (mjd - 2000.0) * kDaysOfJulianYear;
                    if (end == value.c_str() || !std::isfinite(mjd) || std::fabs(mjd) > kLargestMjd)
                        return fail(lineNo, "Date needs an MJD number");
                    out.mjd = mjd;
                } else {
                    // Settings of the simulator's own (a start script and the like).
                    out.environment.emplace_back(raw);
                }
                break;
            case Block::Focus:
                if (StartsNoCase(line, "END_FOCUS")) {
                    block = Block::None;
                } else if (IsWord(line, "Ship")) {
                    out.focus = std::string(Trim(line.substr(4)));
                } else {
                    out.unknown.push_back({std::string(line), lineNo, std::string(raw)});
                }
                break;
            case Block::Ships: {
                if (StartsNoCase(line, "END_SHIPS")) {
                    block = Block::None;
                    break;
                }
                ScenarioVessel v;
                size_t colon = line.find(':');
                v.name = std::string(Trim(line.substr(0, colon)));
                v.className = colon == std::string_view::npos
                                  ? v.name
                                  : std::string(Trim(line.substr(colon + 1)));
                if (v.name.empty() || v.className.empty())
                    return fail(lineNo, "a vessel starts with 'name:class'");
                if (v.name.find_first_of(" \t") != std::string::npos)
                    return fail(lineNo, "a vessel name has no blanks");
                if (HasControlChar(v.name) || HasControlChar(v.className))
                    return fail(lineNo, "a vessel name or class holds no control characters");
                v.line = lineNo;
                v.raw.emplace_back(raw);
                blockStart = lineNo;
                out.vessels.push_back(std::move(v));
                block = Block::Vessel;
                break;
            }
            case Block::Vessel:
                if (line == "END" || (line.size() == 3 && StartsNoCase(line, "END"))) {
                    out.vessels.back().raw.emplace_back(raw);
                    block = Block::Ships;
                } else if (StartsNoCase(line, "END_SHIPS") || StartsNextVessel(raw, line)) {
                    // Taking these as the vessel's own lines would swallow the
                    // vessels after it.
                    return fail(blockStart, "vessel block has no END line");
                } else {
                    out.vessels.back().lines.push_back(
                        {std::string(line), lineNo, std::string(raw)});
                    out.vessels.back().raw.emplace_back(raw);
                }
                break;
            case Block::Desc:
                break;
        }
    }
    if (block == Block::Vessel) return fail(blockStart, "vessel block has no END line");
    if (block == Block::Ships) return fail(shipsStart, "BEGIN_SHIPS has no END_SHIPS line");
    if (block != Block::None) return fail(blockStart, "block is not closed");
    return true;
}

bool ReadScenarioFile(const std::string& path, Scenario& out, std::string& error) {
    std::string text, why;
    if (!ReadTextFile(path, text, why)) {
        error = path + ": cannot read the scenario: " + why;
        return false;
    }
    if (!ParseScenario(text, path, out, error)) return false;
    // An empty file, or one of another kind, would run as an empty world.
    if (out.layout.empty()) {
        error = path + ": not a scenario: it has no BEGIN_ block" +
                (Trim(text).empty() ? " (the file is empty)" : "");
        return false;
    }
    return true;
}

}  // namespace host
