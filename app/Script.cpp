/*
 * Turns a script's text into checked lines in time order, without running them. ReadScript loads
 * the file and hands its text to ParseScript, which gives up at the first line that breaks a rule.
 * Commands are looked up in the table here, so an unknown name or a wrong argument count fails
 * before the list is used.
 */
#include "Script.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>

#include "RunOptions.h"
#include "core/TextUtil.h"

namespace simhost {

bool ParseScript(const std::string& text, const std::string& fileName, const CommandTable& table,
                 std::vector<ScriptLine>& out, std::string& error) {
    // After a failure this holds the lines before the bad one, still unsorted, so use it only on
    // true.
    out.clear();
    std::istringstream in(text);
    std::string raw;
    int lineNo = 0;
    while (std::getline(in, raw)) {
        ++lineNo;
        // getline takes off only the '\n'; the '\r' of a CRLF file would stay at the end of
        // s.rest, whose trimming knows just space and tab.
        if (!raw.empty() && raw.back() == '\r') raw.pop_back();
        size_t hash = raw.find('#');
        // The cut comes at the first '#', even inside an argument: "at 5 note dock #2" keeps the
        // text "dock".
        std::string line = hash == std::string::npos ? raw : raw.substr(0, hash);
        std::istringstream words(line);
        std::string at;
        if (!(words >> at)) continue;  // blank or comment
        auto fail = [&](const std::string& what) {
            error = fileName + ":" + std::to_string(lineNo) + ": " + what;
            return false;
        };
        if (at != "at") return fail("a line starts with 'at T COMMAND'");
        ScriptLine s;
        s.file = fileName;
        s.line = lineNo;
        std::string time;
        if (!(words >> time)) return fail("missing time after 'at'");
        std::string why;
        if (!ParseDouble(time, s.t, why) || s.t < 0) return fail("bad time '" + time + "'");
        if (s.t > kLongestRun_s) return fail("bad time '" + time + "': a run lasts up to 1e+09 s");
        if (!(words >> s.command)) return fail("missing command");
        std::string rest;
        std::getline(words, rest);
        size_t b = rest.find_first_not_of(" \t");
        size_t e = rest.find_last_not_of(" \t");
        s.rest = b == std::string::npos ? "" : rest.substr(b, e - b + 1);
        std::istringstream argWords(s.rest);
        for (std::string a; argWords >> a;) s.args.push_back(a);
        const CommandSpec* spec = table.Find(s.command);
        if (!spec) return fail("unknown command '" + s.command + "'");
        int n = static_cast<int>(s.args.size());
        // A negative maxArgs sets no upper limit.
        if (n < spec->minArgs || (spec->maxArgs >= 0 && n > spec->maxArgs))
            return fail("usage: at T " + std::string(spec->usage));
        out.push_back(std::move(s));
    }
    // Lines run in time order; lines with the same time in file order.
    std::stable_sort(out.begin(), out.end(),
                     [](const ScriptLine& a, const ScriptLine& b) { return a.t < b.t; });
    return true;
}

bool ReadScript(const std::string& path, const CommandTable& table, std::vector<ScriptLine>& out,
                std::string& error) {
    std::string text, why;
    if (!host::ReadTextFile(path, text, why)) {
        error = path + ": cannot read the script: " + why;
        return false;
    }
    return ParseScript(text, path, table, out, error);
}

}  // namespace simhost
