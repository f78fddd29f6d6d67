// The edge of a service: its exports and its vessels' callbacks are called from
// the host's C side, which no C++ exception may cross (one that did would end
// the whole program). Each of them runs its body through NoThrow, which turns
// an exception into the call's failure result and a line on standard error.
#pragma once

#include <cstdio>
#include <exception>
#include <utility>

namespace services {

inline void ReportException(const char* where, const char* what) noexcept {
    std::fprintf(stderr, "simhost: error: %s: %s\n", where, what ? what : "");
}

// Runs body; what it returns, or failed when it throws.
template <typename Result, typename Body>
Result NoThrow(const char* where, Result failed, Body&& body) noexcept {
    try {
        return std::forward<Body>(body)();
    } catch (const std::exception& e) {
        ReportException(where, e.what());
    } catch (...) {
        ReportException(where, "an unknown exception");
    }
    return failed;
}

// The same for a body that returns nothing.
template <typename Body>
void NoThrow(const char* where, Body&& body) noexcept {
    NoThrow(where, 0, [&] {
        std::forward<Body>(body)();
        return 0;
    });
}

}  // namespace services
