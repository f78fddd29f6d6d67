// Every number the host reads from or writes to its files goes through these:
// a number is read from a whole word, must be finite and within what its line
// can mean, and is written whole, so that what is written reads back the same.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace host {

// The largest magnitude any scenario number may have: far beyond the solar
// system in metres, and small enough that its fixed form stays a short word.
constexpr double kLargestNumber = 1e15;
constexpr double kSpeedOfLight_mps = 299792458.0;  // no velocity read may exceed it
constexpr double kLargestSpin_degps = 1e6;         // [deg/s] about 2800 turns a second

// A whole word as a finite number within -limit..limit; false (out untouched)
// for anything else: no digits, text after the number, nan, inf or too large.
bool ReadNumber(std::string_view word, double& out, double limit = kLargestNumber);
// A whole word as a decimal integer within lo..hi; false (out untouched) otherwise.
bool ReadInteger(std::string_view word, int64_t lo, int64_t hi, int64_t& out);

// x with a fixed count of decimals (as printf's %.*f), never cut.
std::string FormatFixed(double x, int decimals);
// The shortest text that reads back as exactly x.
std::string FormatShortest(double x);

}  // namespace host
