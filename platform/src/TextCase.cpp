/*
 * Orders two strings by their first n bytes without regard to ASCII letter case; bytes outside 'A'
 * to 'Z' compare as they are, unsigned.
 */
#include "platform/TextCase.h"

namespace platform {
namespace {

unsigned char Lower(char c) {
    unsigned char u = static_cast<unsigned char>(c);
    return u >= 'A' && u <= 'Z' ? static_cast<unsigned char>(u - 'A' + 'a') : u;
}

}  // namespace

int CompareNoCase(const char* a, const char* b, size_t n) {
    // A null pointer sorts before any string, and two nulls are equal.
    if (!a || !b) return a == b ? 0 : (a ? 1 : -1);
    for (size_t i = 0; i < n; ++i) {
        unsigned char ca = Lower(a[i]);
        unsigned char cb = Lower(b[i]);
        if (ca != cb) return ca < cb ? -1 : 1;
        if (ca == 0) break;
    }
    return 0;
}

}  // namespace platform
