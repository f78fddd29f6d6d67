// Text comparison without regard to letter case, the way the simulator matches
// its names and keys: ASCII letters only, the same on every system.
#pragma once

#include <cstddef>

namespace platform {

// Compares at most n characters of a and b, A-Z equal to a-z; <0, 0 or >0 like
// strncmp. Either text may be null (a null text sorts first).
int CompareNoCase(const char* a, const char* b, size_t n);

}  // namespace platform
