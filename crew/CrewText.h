// Every fixed-size text of the crew library is filled through these helpers: a
// text is always cut to its buffer and terminated, and the format is always one
// of the library's own literals.
#pragma once

#include <cstddef>

#if defined(__GNUC__)
#define CREW_PRINTF_FORMAT(f, a) __attribute__((format(printf, f, a)))
#else
#define CREW_PRINTF_FORMAT(f, a)
#endif

namespace crew {

// Copies at most maxChars characters of src (null: empty) into dst of size bytes.
void CopyText(char* dst, size_t size, const char* src, size_t maxChars = static_cast<size_t>(-1));

// printf-style formatting into dst of size bytes.
void FormatText(char* dst, size_t size, const char* format, ...) CREW_PRINTF_FORMAT(3, 4);

// Every character that is not an ASCII letter or digit becomes a blank.
void SanitizeName(char* text);

// Replaces every 'from' in text by 'to'.
void ReplaceChar(char* text, char from, char to);

// Comparisons that ignore the letter case of ASCII letters; false for a null text.
bool EqualNoCase(const char* a, const char* b);
// The first n characters of text equal those of prefix (both may end earlier, together).
bool StartsWithNoCase(const char* text, const char* prefix, size_t n);

}  // namespace crew
