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

// The whole content of an open file, which is closed afterwards, without a
// UTF-8 byte-order mark. (platform::ReadSimTextFile also refuses UTF-16.)
std::string ReadAndClose(std::FILE* f);
// The whole text of a file by a path of this system (platform::ReadTextFile):
// false with why when it is missing, not a regular file or not UTF-8 text.
bool ReadTextFile(const std::string& path, std::string& out, std::string& why);
// The same where the reason does not matter (a test's own files).
bool ReadTextFile(const std::string& path, std::string& out);

}  // namespace host
