// Progress of a long run on the terminal: simulated time, how far to the end,
// and the real-time factor, on one line of standard error that is rewritten in
// place. Nothing at all when standard error is not a terminal, and nothing for
// a run that is over before the first showing: kFirstShow_s of real time, or the
// seconds that SIMHOST_PROGRESS_AFTER_S gives (0 shows it from the first steps,
// which is how a test on a machine of any speed sees it).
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
    static constexpr const char* kFirstShowVariable = "SIMHOST_PROGRESS_AFTER_S";

    // The real time before the line appears: the variable's value when it is a
    // number of seconds from 0 to an hour, else kFirstShow_s.
    static double FirstShow_s(const char* setting);

  private:
    using Clock = std::chrono::steady_clock;
    bool terminal_ = false;
    bool shown_ = false;
    Clock::time_point start_, next_;
    double startSim_s_ = -1.0;
    unsigned calls_ = 0;
};

}  // namespace simhost
