#include "CrewText.h"

#include "CrewLimits.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace crew {

bool IsNameLetterOrDigit(char c) {
    const auto u = static_cast<unsigned char>(c);
    return (u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z');
}

void SanitizeName(char* text) {
    for (char* c = text; c && *c; ++c) {
        if (!IsNameLetterOrDigit(*c)) *c = ' ';
    }
}

void CopyRoleCode(char* dst, size_t size, const char* role, size_t maxChars) {
    char filtered[kRoleCodeSize] = {};
    size_t n = 0;
    for (size_t i = 0; role && i < maxChars && role[i] && n < kRoleCodeMaxChars; ++i) {
        if (IsNameLetterOrDigit(role[i])) filtered[n++] = role[i];
    }
    CopyText(dst, size, filtered);
}

void ReplaceChar(char* text, char from, char to) {
    for (char* c = text; c && *c; ++c) {
        if (*c == from) *c = to;
    }
}

namespace {
// ASCII only, as the simulator's own comparisons are.
char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}
}  // namespace

bool EqualNoCase(const char* a, const char* b) {
    if (!a || !b) return false;
    for (; *a && *b; ++a, ++b) {
        if (Lower(*a) != Lower(*b)) return false;
    }
    return *a == *b;
}

bool StartsWithNoCase(const char* text, const char* prefix, size_t n) {
    if (!text || !prefix) return false;
    for (size_t i = 0; i < n; ++i) {
        if (Lower(text[i]) != Lower(prefix[i])) return false;
        if (!prefix[i]) return true;
    }
    return true;
}

}  // namespace crew
