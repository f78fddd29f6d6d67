// The stand-in sound service as simhost runs it: loaded at start (unless
// --no-sound) so that sound clients find it already loaded, and, when --audio
// is given, writing the run's WAV track while the run goes on. It is found as
// the modules are: in the simulator directory's Modules, else in simhost's own,
// which a warning then names.
#pragma once

#include <string>

#include "RunOptions.h"

namespace host {
class World;
}

namespace simhost {

class SoundService {
  public:
    // Loads the service and starts the track; false with error.
    bool Start(const RunOptions& options, host::World& world, std::string& error);
    // Writes the track up to the world's time (after every step); false with error.
    bool Mix(const host::World& world, std::string& error);
    // The track ends with the run and takes its file's place.
    bool Finish(host::World& world, std::string& error);
    // The run failed: no track is left (an earlier file stays).
    void Abandon();
    // Where the track goes, empty without one.
    const std::string& AudioPath() const { return audioPath_; }
    ~SoundService();

  private:
    using StartFn = int (*)(const char* path, char* error, int errorSize);
    using MixFn = int (*)(double t, char* error, int errorSize);
    using EndFn = int (*)(double t, int keep, char* error, int errorSize);

    void* lib_ = nullptr;
    std::string audioPath_;
    MixFn mix_ = nullptr;
    EndFn end_ = nullptr;
    bool streaming_ = false;
};

}  // namespace simhost
