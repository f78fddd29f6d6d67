/*
 * Cleans, measures and compares the short texts of names, role codes and scenario lines, byte by
 * byte and independent of the C locale. CharBytes decides where a character ends; CharCount and
 * CopyRoleCode step through a text by its result, so a UTF-8 letter is counted or copied whole.
 * Nothing is kept between calls.
 */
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

// Works on bytes, so a two-byte UTF-8 letter becomes two blanks and the length stays the same.
void SanitizeName(char* text) {
    for (char* c = text; c && *c; ++c) {
        if (!IsNameLetterOrDigit(*c)) *c = ' ';
    }
}

namespace {

bool IsContinuation(unsigned char u, unsigned char lo = 0x80, unsigned char hi = 0xBF) {
    return u >= lo && u <= hi;
}

}  // namespace

size_t CharBytes(const char* text) {
    const auto* u = reinterpret_cast<const unsigned char*>(text);
    // The lead byte gives the length and the range of the second byte, which
    // keeps out overlong forms, surrogates and code points past U+10FFFF.
    size_t length = 1;
    unsigned char lo = 0x80, hi = 0xBF;
    if (u[0] >= 0xC2 && u[0] <= 0xDF) {
        length = 2;
    } else if (u[0] >= 0xE0 && u[0] <= 0xEF) {
        length = 3;
        if (u[0] == 0xE0) lo = 0xA0;
        if (u[0] == 0xED) hi = 0x9F;
    } else if (u[0] >= 0xF0 && u[0] <= 0xF4) {
        length = 4;
        if (u[0] == 0xF0) lo = 0x90;
        if (u[0] == 0xF4) hi = 0x8F;
    }
    // The checks stop at the first misfit, so a terminator inside a cut sequence ends them before
    // anything behind it is read: C3 A9 gives 2, C3 and a terminator gives 1.
    if (length == 1 || !IsContinuation(u[1], lo, hi)) return 1;
    for (size_t i = 2; i < length; ++i) {
        if (!IsContinuation(u[i])) return 1;
    }
    return length;
}

size_t CharCount(const char* text, size_t bytes) {
    size_t count = 0;
    for (size_t i = 0; i < bytes && text[i]; i += CharBytes(text + i)) ++count;
    return count;
}

bool BreaksRoleCode(char c) {
    const auto u = static_cast<unsigned char>(c);
    return c == ';' || c == ':' || c == '-' || c == ' ' || u < 0x20 || u == 0x7F;
}

void CopyRoleCode(char* dst, size_t size, const char* role, size_t maxBytes) {
    char kept[kRoleCodeSize] = {};
    size_t used = 0;
    for (int chars = 0; role && chars < kRoleCodeMaxChars; ++chars) {
        if (used >= maxBytes || !role[used]) break;
        const size_t n = CharBytes(role + used);
        // A character that would cross maxBytes or fill the last byte of kept is left out whole;
        // that byte stays zero as the terminator.
        if (used + n > maxBytes || used + n > sizeof kept - 1) break;
        for (size_t i = 0; i < n; ++i) {
            const char c = role[used + i];
            kept[used + i] = BreaksRoleCode(c) ? '_' : c;
        }
        used += n;
    }
    CopyText(dst, size, kept);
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
    // At least one text has ended here; they are equal only if both have, so "ab" and "abc"
    // differ.
    return *a == *b;
}

bool StartsWithNoCase(const char* text, const char* prefix, size_t n) {
    if (!text || !prefix) return false;
    for (size_t i = 0; i < n; ++i) {
        if (Lower(text[i]) != Lower(prefix[i])) return false;
        // Both texts end here together; going on would read past their terminators.
        if (!prefix[i]) return true;
    }
    return true;
}

}  // namespace crew
