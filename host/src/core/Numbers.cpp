#include "core/Numbers.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace host {

bool ReadNumber(std::string_view word, double& out, double limit) {
    if (word.empty()) return false;
    // strtod needs a terminated text; a word is short, so a copy costs nothing.
    const std::string text(word);
    char* end = nullptr;
    const double x = std::strtod(text.c_str(), &end);
    if (end != text.c_str() + text.size()) return false;
    if (!std::isfinite(x) || std::fabs(x) > limit) return false;
    out = x;
    return true;
}

bool ReadInteger(std::string_view word, int64_t lo, int64_t hi, int64_t& out) {
    const char* first = word.data();
    const char* last = word.data() + word.size();
    if (first != last && *first == '+') ++first;  // strtol's "+5" stays readable
    int64_t v = 0;
    auto [ptr, ec] = std::from_chars(first, last, v);
    if (ec != std::errc() || ptr != last || v < lo || v > hi) return false;
    out = v;
    return true;
}

std::string FormatFixed(double x, int decimals) {
    // to_chars writes what printf's %.*f writes, several times faster; a save
    // writes thousands of numbers. The buffer holds the largest double's digits.
    char buf[400];
    if (auto [end, ec] = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::fixed, decimals);
        ec == std::errc())
        return std::string(buf, end);
    const int n = std::snprintf(nullptr, 0, "%.*f", decimals, x);
    if (n <= 0) return "0";
    std::string s(static_cast<size_t>(n) + 1, '\0');
    std::snprintf(s.data(), s.size(), "%.*f", decimals, x);
    s.resize(static_cast<size_t>(n));
    return s;
}

std::string FormatShortest(double x) {
    char buf[32];  // the longest shortest form of a double has 24 characters
    auto [ptr, ec] = std::to_chars(buf, buf + sizeof buf, x);
    return ec == std::errc() ? std::string(buf, ptr) : std::string("0");
}

}  // namespace host
