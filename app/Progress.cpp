#include "Progress.h"

#include <unistd.h>

#include <cstdio>

namespace simhost {
namespace {
constexpr unsigned kStepsBetweenClockReads = 256;
}

Progress::Progress() : terminal_(::isatty(STDERR_FILENO) == 1) {
    start_ = Clock::now();
    next_ = start_ + std::chrono::duration_cast<Clock::duration>(
                         std::chrono::duration<double>(kFirstShow_s));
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
