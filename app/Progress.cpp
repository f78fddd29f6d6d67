/*
 * Shows how far a run has got on one terminal line that each new report overwrites, and erases
 * that line on request. Update is cheap to call often: it returns at once when standard error is
 * no terminal, and otherwise reads the clock only once in 256 calls.
 */
#include "Progress.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace simhost {
namespace {
constexpr unsigned kStepsBetweenClockReads = 256;
constexpr double kLongestFirstShow_s = 3600.0;
}  // namespace

double Progress::FirstShow_s(const char* setting) {
    if (setting == nullptr || *setting == '\0') return kFirstShow_s;
    char* end = nullptr;
    const double value = std::strtod(setting, &end);
    // "5s" leaves end at the s, and nan fails both comparisons; either way the default is used.
    const bool number = *end == '\0' && value >= 0.0 && value <= kLongestFirstShow_s;
    return number ? value : kFirstShow_s;
}

Progress::Progress() : terminal_(::isatty(STDERR_FILENO) == 1) {
    start_ = Clock::now();
    next_ = start_ + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(
                         FirstShow_s(std::getenv(kFirstShowVariable))));
}

void Progress::Update(double simTime_s, double end_s) {
    if (!terminal_) return;
    if (startSim_s_ < 0) startSim_s_ = simTime_s;
    if (++calls_ % kStepsBetweenClockReads != 0) return;
    const Clock::time_point now = Clock::now();
    if (now < next_) return;
    next_ =
        now + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(kPeriod_s));
    const double real = std::chrono::duration<double>(now - start_).count();
    // Going from 100 s to 700 s simulated in 10 s of real time is x60. The percentage below counts
    // from 0, not from the starting time.
    const double factor = real > 0 ? (simTime_s - startSim_s_) / real : 0.0;
    const double done = end_s > 0 ? simTime_s / end_s * 100.0 : 0.0;
    std::fprintf(stderr, "\r  simulated %.1f s of %.1f s (%.0f %%), x%.0f real time\x1b[K",
                 simTime_s, end_s, done, factor);
    std::fflush(stderr);
    shown_ = true;
}

void Progress::Clear() {
    if (!shown_) return;
    std::fputs("\r\x1b[K", stderr);
    std::fflush(stderr);
    shown_ = false;
}

}  // namespace simhost
