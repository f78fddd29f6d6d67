// The one way the module reads a number from a scenario line or a file: the
// number must be there, finite and within the range its field can mean, or it
// is refused and the field keeps its value. Numbers are written with
// FormatText (BoundedText.h) in forms that these read back the same.
#pragma once

#include <cstdint>

// The decimal integer at the start of text, after blanks, within lo..hi.
// Returns false, out untouched, for no digits, a number outside lo..hi or
// beyond 64 bits. end, when given, gets the first character past the digits
// (past the refused number too), or text when there were no digits.
bool ReadBoundedInt(const char* text, int64_t lo, int64_t hi, int64_t& out,
                    const char** end = nullptr);

// The same for a finite real number within lo..hi (nan and inf are refused).
bool ReadBoundedReal(const char* text, double lo, double hi, double& out,
                     const char** end = nullptr);
