// What "simhost run" was asked to do.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace simhost {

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
    double until = -1.0;     // end time [s]; default: the script's last time + 1 s
    long maxFrames = -1;     // step limit, -1 none
    uint64_t seed = 1;
    int traceEvery = 1;
    bool noSound = false;
    bool quiet = false;         // no timeline on standard output
    std::optional<double> mjd;  // --mjd: the run's date, over the scenario's
    bool today = false;         // a scenario without a date takes today's (simhost fly)
    bool strict = false;        // --strict: a class whose module is absent is an error
};

}  // namespace simhost
