// Every fixed-size text of the cargo library is filled through these helpers, so
// a text is always cut to its buffer and terminated. The format is always one of
// the library's own literals, never outside text.
#pragma once

#include <cstddef>

// Copies src (null gives an empty text) into dst of size bytes.
void CopyCargoText(char* dst, size_t size, const char* src);

// Copies at most count characters of src into dst of size bytes.
void CopyCargoTextPart(char* dst, size_t size, const char* src, size_t count);

// printf-style formatting into dst of size bytes.
void FormatCargoText(char* dst, size_t size, const char* format, ...)
    __attribute__((format(printf, 3, 4)));

// Appends src to the text in dst of size bytes, cutting what does not fit.
void AppendCargoText(char* dst, size_t size, const char* src);
