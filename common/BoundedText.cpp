/*
 * Bounds writes by the destination's size; appending finds the text's end and gives CopyText the
 * room left.
 */
#include "BoundedText.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

void CopyText(char* dst, size_t size, const char* src, size_t maxChars) {
    if (!dst || size == 0) return;
    // Counting stops at maxChars, so src needs no terminator within that length.
    size_t n = src ? strnlen(src, maxChars) : 0;
    if (n > size - 1) n = size - 1;
    if (n) std::memcpy(dst, src, n);
    dst[n] = '\0';
}

void FormatText(char* dst, size_t size, const char* format, ...) {
    if (!dst || size == 0) return;
    va_list args;
    va_start(args, format);
    std::vsnprintf(dst, size, format, args);
    va_end(args);
}

void AppendText(char* dst, size_t size, const char* src) {
    if (!dst || size == 0) return;
    size_t used = strnlen(dst, size - 1);
    CopyText(dst + used, size - used, src);
}
