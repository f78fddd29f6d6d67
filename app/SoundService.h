// The stand-in sound service as simhost runs it: loaded at start (unless
// --no-sound) so that sound clients find it already loaded, and asked at the end
// for the run's WAV track when --audio is given. It is found as the modules
// are: in the simulator directory's Modules, else in simhost's own, which a
// warning then names.
#pragma once

#include <string>

#include "RunOptions.h"

namespace host {
class World;
}

namespace simhost {

class SoundService {
  public:
    bool Start(const RunOptions& options, host::World& world, std::string& error);
    bool Finish(host::World& world, std::string& error);
    ~SoundService();

  private:
    void* lib_ = nullptr;
    std::string audioPath_;
};

}  // namespace simhost
