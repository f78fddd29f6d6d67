// The one way every fixed-size text of the module is filled (the helicopter, the
// crew and cargo libraries): a text is always cut to its buffer and terminated,
// and a format is always one of the module's own literals, never outside text.
#pragma once

#include <cstddef>
#include <cstdint>

#if defined(__GNUC__)
#define BOUNDED_PRINTF_FORMAT(f, a) __attribute__((format(printf, f, a)))
#else
#define BOUNDED_PRINTF_FORMAT(f, a)
#endif

// Copies at most maxChars characters of src (null gives an empty text) into dst
// of size bytes; src is read no further than maxChars.
void CopyText(char* dst, size_t size, const char* src, size_t maxChars = SIZE_MAX);

// printf-style formatting into dst of size bytes.
void FormatText(char* dst, size_t size, const char* format, ...) BOUNDED_PRINTF_FORMAT(3, 4);

// Appends src to the text in dst of size bytes, cutting what does not fit.
void AppendText(char* dst, size_t size, const char* src);
