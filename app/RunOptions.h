// What "simhost run" was asked to do.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace simhost {

// What a run's times can mean: no run is longer than some 32 years of simulated
// time, and no step so short that adding it to such a time would change nothing
// (a run that could never end).
constexpr double kLongestRun_s = 1e9;
constexpr double kShortestStep_s = 1e-6;
// The longest step the integrator holds: velocity Verlet keeps a low orbit
// (84 minutes round, the shortest about Earth) within some 30 km of its path
// over a day at this step, and a step of 1000 s already throws it out of orbit.
constexpr double kLongestStep_s = 10.0;

struct RunOptions {
    std::string scenario;    // scenario file (a path, or a name under Scenarios\)
    std::string script;      // script file, optional
    std::string events;      // JSON Lines event log, optional
    std::string trace;       // CSV trace, optional
    std::string save;        // scenario saved at the end, optional
    std::string root;        // simulator directory; default: ../simroot beside the binary
    std::string audio;       // WAV track of the played sounds, optional
    std::string out;         // where a script's saves go; default: beside the run's outputs
    double dt = 1.0 / 60.0;  // step [s]
    // End time [s]; without it: --maxframes steps when given, else the script's
    // last time + 1 s, else 10 s.
    std::optional<double> until;
    std::optional<uint64_t> maxFrames;  // step limit
    uint64_t seed = 1;
    int traceEvery = 1;
    bool noSound = false;
    bool quiet = false;         // no timeline on standard output
    std::optional<double> mjd;  // --mjd: the run's date, over the scenario's
    bool today = false;         // a scenario without a date takes today's (simhost fly)
    bool strict = false;        // --strict: a class whose module is absent is an error
};

}  // namespace simhost
