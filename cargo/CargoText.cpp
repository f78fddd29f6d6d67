/*
 * Each helper writes into the caller's buffer, whose size counts the terminator, and does nothing
 * for a null buffer or zero size.
 */
#include "CargoText.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

void CopyCargoText(char* dst, size_t size, const char* src) {
    if (!dst || size == 0) return;
    std::snprintf(dst, size, "%s", src ? src : "");
}

void CopyCargoTextPart(char* dst, size_t size, const char* src, size_t count) {
    if (!dst || size == 0) return;
    if (!src) src = "";
    size_t n = strnlen(src, count);
    // With size 4, an n of 6 becomes 3, leaving the last byte for the terminator.
    if (n > size - 1) n = size - 1;
    std::memcpy(dst, src, n);
    dst[n] = '\0';
}

void FormatCargoText(char* dst, size_t size, const char* format, ...) {
    if (!dst || size == 0) return;
    va_list args;
    va_start(args, format);
    std::vsnprintf(dst, size, format, args);
    va_end(args);
}

void AppendCargoText(char* dst, size_t size, const char* src) {
    if (!dst || size == 0) return;
    // The bounded scan leaves at least one byte for the terminator, even when dst is full.
    size_t used = strnlen(dst, size - 1);
    std::snprintf(dst + used, size - used, "%s", src ? src : "");
}
