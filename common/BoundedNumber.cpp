/*
 * Parses a leading number with the C library, then tests the caller's range; out changes only on
 * success.
 */
#include "BoundedNumber.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

bool ReadBoundedInt(const char* text, int64_t lo, int64_t hi, int64_t& out, const char** end) {
    if (end) *end = text;
    if (!text) return false;
    char* stop = nullptr;
    // strtoll never clears errno, so an ERANGE left from before would refuse a good number.
    errno = 0;
    const long long v = std::strtoll(text, &stop, 10);
    if (stop == text) return false;
    if (end) *end = stop;
    if (errno == ERANGE || v < lo || v > hi) return false;
    out = v;
    return true;
}

bool ReadBoundedReal(const char* text, double lo, double hi, double& out, const char** end) {
    if (end) *end = text;
    if (!text) return false;
    char* stop = nullptr;
    const double v = std::strtod(text, &stop);
    if (stop == text) return false;
    if (end) *end = stop;
    // A nan passes both range comparisons, so isfinite has to refuse it.
    if (!std::isfinite(v) || v < lo || v > hi) return false;
    out = v;
    return true;
}
