// Progress of a long run on the terminal: simulated time, how far to the end,
// and the real-time factor, on one line of standard error that is rewritten in
// place. Nothing at all when standard error is not a terminal, and nothing for
// a run that is over before kFirstShow_s of real time.
#pragma once

#include <chrono>

namespace simhost {

class Progress {
  public:
    Progress();
    ~Progress() { Clear(); }
    Progress(const Progress&) = delete;
    Progress& operator=(const Progress&) = delete;

    // After a step; cheap when nothing is due.
    void Update(double simTime_s, double end_s);
    // Takes the line away, so that other output starts on a clean line.
    void Clear();

    static constexpr double kFirstShow_s = 0.5;  // real time before the line appears
    static constexpr double kPeriod_s = 0.25;    // real time between rewrites

  private:
    using Clock = std::chrono::steady_clock;
    bool terminal_ = false;
    bool shown_ = false;
    Clock::time_point start_, next_;
    double startSim_s_ = -1.0;
    unsigned calls_ = 0;
};

}  // namespace simhost
