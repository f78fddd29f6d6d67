// Every fixed-size text of the crew library is filled through these helpers: a
// text is always cut to its buffer and terminated, and the format is always one
// of the library's own literals.
#pragma once

#include <cstddef>
#include <cstdint>

#include "BoundedText.h"

namespace crew {

// The bounded copy and format of the whole module.
using ::CopyText;
using ::FormatText;

// An ASCII letter or digit: what names and role codes are made of.
bool IsNameLetterOrDigit(char c);

// Every character that is not an ASCII letter or digit becomes a blank.
void SanitizeName(char* text);

// A role code goes into the scenario value "role-name-age-pulse-weight" and
// into crew vessel names: only ASCII letters and digits come back from both (a
// '-', ';', ':' or blank would cut the line or the name), so anything else of
// the first maxChars characters of role is left out; then at most four are kept.
void CopyRoleCode(char* dst, size_t size, const char* role, size_t maxChars = SIZE_MAX);

// The first n characters of text equal those of prefix (both may end earlier,
// together), as strncmp(text, prefix, n) == 0 says; inline, since the airlock
// scan asks it of every vessel in the world.
inline bool StartsWith(const char* text, const char* prefix, size_t n) {
    for (size_t i = 0; i < n; ++i) {
        if (text[i] != prefix[i]) return false;
        if (text[i] == '\0') return true;
    }
    return true;
}

// Replaces every 'from' in text by 'to'.
void ReplaceChar(char* text, char from, char to);

// Comparisons that ignore the letter case of ASCII letters; false for a null text.
bool EqualNoCase(const char* a, const char* b);
// The first n characters of text equal those of prefix (both may end earlier, together).
bool StartsWithNoCase(const char* text, const char* prefix, size_t n);

}  // namespace crew
