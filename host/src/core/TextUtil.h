// Small text helpers shared by the host's file readers.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace host {

// Without leading and trailing blanks, tabs and line ends.
std::string_view Trim(std::string_view s);
// Letter case not counting (ASCII).
bool EqualNoCase(std::string_view a, std::string_view b);
bool StartsWithNoCase(std::string_view text, std::string_view prefix);
// The whole content of an open file, which is closed afterwards.
std::string ReadAndClose(std::FILE* f);
// The whole content of a file by a path of this system; false when it does not open.
bool ReadTextFile(const std::string& path, std::string& out);

}  // namespace host
