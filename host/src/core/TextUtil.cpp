/*
 * Trims, compares and splits configuration text, and reads whole files into strings. The splitter
 * cuts the comment first and trims after, so a line holding only a comment drops out as empty.
 * Reading by path is left to the platform layer, while an already open stream is read and closed
 * here.
 */
#include "core/TextUtil.h"

#include <cctype>

#include "platform/FileRead.h"

namespace host {

std::string_view Trim(std::string_view s) {
    size_t b = s.find_first_not_of(" \t\r\n");
    // An all-blank text must end here, since substr from npos would throw.
    if (b == std::string_view::npos) return {};
    size_t e = s.find_last_not_of(" \t\r\n");
    return s.substr(b, e - b + 1);
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i) {
        // tolower is undefined for negative values, which a plain char beyond ASCII can be.
        if (std::tolower(static_cast<unsigned char>(text[i])) !=
            std::tolower(static_cast<unsigned char>(prefix[i])))
            return false;
    }
    return true;
}

bool EqualNoCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && StartsWithNoCase(a, b);
}

std::vector<NumberedLine> SplitCommentedLines(std::string_view text) {
    std::vector<NumberedLine> lines;
    int number = 0;
    size_t pos = 0;
    while (pos < text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        std::string_view raw = text.substr(pos, end - pos);
        // Counted before empty lines are dropped, so the four lines "a", "", ";x", "b" give
        // numbers 1 and 4, as in the file.
        ++number;
        if (size_t c = raw.find(';'); c != std::string_view::npos) raw = raw.substr(0, c);
        if (std::string_view t = Trim(raw); !t.empty()) lines.push_back({number, std::string(t)});
        pos = end + 1;
    }
    return lines;
}

std::string ReadAndClose(std::FILE* f) {
    std::string text;
    char buf[65536];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) text.append(buf, n);
    std::fclose(f);
    size_t skip = 0;
    std::string why;
    // When the check fails, the bytes are returned as read and the reason is dropped.
    if (platform::CheckTextEncoding(text, skip, why)) text.erase(0, skip);
    return text;
}

bool ReadTextFile(const std::string& path, std::string& out, std::string& why) {
    return platform::ReadTextFile(path, out, why) == platform::ReadResult::Read;
}

bool ReadTextFile(const std::string& path, std::string& out) {
    std::string why;
    return ReadTextFile(path, out, why);
}

}  // namespace host
