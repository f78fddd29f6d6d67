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

// The bytes of the character that starts at text (1 for the terminator). Texts
// reach the module as bytes: in the simulator's Windows code page a letter is
// one byte, in UTF-8 (simhost, a UTF-8 scenario file) a letter such as 'é' is a
// sequence of two to four. A whole, well-formed UTF-8 sequence is one
// character; any other byte is a character of its own.
size_t CharBytes(const char* text);

// The characters of the first bytes of text.
size_t CharCount(const char* text, size_t bytes);

// A byte that a role code cannot carry as it is: ';' starts a comment of the
// scenario line, ':' splits a vessel's "name:class" line, '-' ends the role in
// the crew line and in a crew vessel's name, a blank ends the crew line's value
// (and a crew vessel's name holds it as '_'), and control characters end or
// garble the line.
bool BreaksRoleCode(char c);

// A role code from the first maxBytes bytes of role: its first four characters,
// as far as whole characters fit the roster's role field, with every byte that
// BreaksRoleCode turned into '_' (the way a name's blanks are written), and
// everything else kept as given.
void CopyRoleCode(char* dst, size_t size, const char* role, size_t maxBytes = SIZE_MAX);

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
