// Small text helpers shared by the host's file readers.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace host {

// Without leading and trailing blanks, tabs and line ends.
std::string_view Trim(std::string_view s);
// Letter case not counting (ASCII).
bool EqualNoCase(std::string_view a, std::string_view b);
bool StartsWithNoCase(std::string_view text, std::string_view prefix);
// A line of a configuration-like file with its number (1-based), its ';'
// comment cut off and its blanks trimmed.
struct NumberedLine {
    int number = 0;
    std::string text;
};
// The non-empty lines of such a text, in order (CRLF ends are fine).
std::vector<NumberedLine> SplitCommentedLines(std::string_view text);

// The whole content of an open file, which is closed afterwards.
std::string ReadAndClose(std::FILE* f);
// The whole content of a file by a path of this system; false when it does not open.
bool ReadTextFile(const std::string& path, std::string& out);

}  // namespace host
