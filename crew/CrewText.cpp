#include "CrewText.h"

#include <strings.h>

#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace crew {

void CopyText(char* dst, size_t size, const char* src, size_t maxChars) {
    if (!dst || size == 0) return;
    size_t n = src ? std::strlen(src) : 0;
    if (n > maxChars) n = maxChars;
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

void SanitizeName(char* text) {
    for (char* c = text; c && *c; ++c) {
        unsigned char u = static_cast<unsigned char>(*c);
        bool allowed = (u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z');
        if (!allowed) *c = ' ';
    }
}

void ReplaceChar(char* text, char from, char to) {
    for (char* c = text; c && *c; ++c) {
        if (*c == from) *c = to;
    }
}

bool EqualNoCase(const char* a, const char* b) {
    return a && b && ::strcasecmp(a, b) == 0;
}

}  // namespace crew
