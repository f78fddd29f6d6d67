// Every fixed-size text of the vessel is filled through these two helpers, so a
// text is always cut to its buffer and terminated. The format is always one of
// the vessel's own literals, never outside text.
#pragma once

#include <cstddef>

// Copies src (null gives an empty text) into dst of size bytes.
void CopyText(char* dst, size_t size, const char* src);

// printf-style formatting into dst of size bytes.
void FormatText(char* dst, size_t size, const char* format, ...)
    __attribute__((format(printf, 3, 4)));
