// Every fixed-size text of the crew library is filled through these helpers: a
// text is always cut to its buffer and terminated, and the format is always one
// of the library's own literals.
#pragma once

#include <cstddef>

namespace crew {

// Copies at most maxChars characters of src (null: empty) into dst of size bytes.
void CopyText(char* dst, size_t size, const char* src, size_t maxChars = static_cast<size_t>(-1));

// printf-style formatting into dst of size bytes.
void FormatText(char* dst, size_t size, const char* format, ...)
    __attribute__((format(printf, 3, 4)));

// Every character that is not an ASCII letter or digit becomes a blank.
void SanitizeName(char* text);

// Replaces every 'from' in text by 'to'.
void ReplaceChar(char* text, char from, char to);

bool EqualNoCase(const char* a, const char* b);

}  // namespace crew
