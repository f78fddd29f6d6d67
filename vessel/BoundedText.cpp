/*
 * Fills caller-owned buffers through the bounded printf family, leaving a null or zero-size buffer
 * untouched.
 */
#include "BoundedText.h"

#include <cstdarg>
#include <cstdio>

void CopyText(char* dst, size_t size, const char* src) {
    if (!dst || size == 0) return;
    // Passing src as an argument keeps its percent signs literal.
    std::snprintf(dst, size, "%s", src ? src : "");
}

void FormatText(char* dst, size_t size, const char* format, ...) {
    if (!dst || size == 0) return;
    va_list args;
    va_start(args, format);
    std::vsnprintf(dst, size, format, args);
    va_end(args);
}
