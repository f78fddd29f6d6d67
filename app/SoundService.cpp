// Loads the stand-in sound service before any vessel exists, so that a vessel
// module's sound client finds it among the loaded libraries, and has it write
// the track that --audio asks for as the run goes: mixed up to the run's time
// after every step, so that a run of any length holds a second of it at most.
#include "SoundService.h"

#include "core/Module.h"
#include "core/World.h"
#include "platform/Library.h"

namespace simhost {
namespace {

const char kServiceName[] = "Audrix.dll";  // Modules\Audrix.dll
constexpr int kErrorTextSize = 512;

}  // namespace

bool SoundService::Start(const RunOptions& options, host::World& world, std::string& error) {
    audioPath_ = options.audio;
    if (options.noSound) {
        if (!audioPath_.empty()) {
            error = "--audio needs the sound service, which --no-sound turns off";
            return false;
        }
        return true;
    }
    const host::ModuleFile file = host::Module::Locate(kServiceName);
    if (!file.found) {
        error = std::string("the sound service ") + file.simPath +
                " is neither in the simulator directory nor in simhost's own " +
                host::Module::OwnFolder() + " (--no-sound runs without it)";
        return false;
    }
    lib_ = file.ownPath.empty() ? platform::LoadLibraryFile(file.simPath.c_str())
                                : platform::LoadLibraryAtPath(file.ownPath.c_str());
    if (!lib_) {
        error = "cannot load the sound service " +
                (file.ownPath.empty() ? file.simPath : file.ownPath) + ": " +
                platform::LastLibraryError() + " (--no-sound runs without it)";
        return false;
    }
    if (!file.ownPath.empty())
        world.Warn(
            "the sound service is not in the simulator directory's Modules: simhost's "
            "stand-in " +
            file.ownPath + " plays the sounds");
    if (audioPath_.empty()) return true;
    auto start = reinterpret_cast<StartFn>(platform::FindSymbol(lib_, "AudrixStartTrack"));
    mix_ = reinterpret_cast<MixFn>(platform::FindSymbol(lib_, "AudrixMixTrack"));
    end_ = reinterpret_cast<EndFn>(platform::FindSymbol(lib_, "AudrixEndTrack"));
    if (!start || !mix_ || !end_) {
        error = "the sound service cannot write a track (no AudrixStartTrack)";
        return false;
    }
    char why[kErrorTextSize] = {};
    if (!start(audioPath_.c_str(), why, sizeof why)) {
        error = std::string("cannot write the audio track: ") + why;
        return false;
    }
    streaming_ = true;
    return true;
}

bool SoundService::Mix(const host::World& world, std::string& error) {
    if (!streaming_) return true;
    char why[kErrorTextSize] = {};
    if (mix_(world.SimTime(), why, sizeof why)) return true;
    streaming_ = false;
    error = std::string("cannot write the audio track: ") + why;
    return false;
}

bool SoundService::Finish(host::World& world, std::string& error) {
    if (!streaming_) return true;
    streaming_ = false;
    char why[kErrorTextSize] = {};
    if (end_(world.SimTime(), 1, why, sizeof why)) return true;
    error = std::string("cannot write the audio track: ") + why;
    return false;
}

void SoundService::Abandon() {
    if (!streaming_) return;
    streaming_ = false;
    char why[kErrorTextSize] = {};
    end_(0.0, 0, why, sizeof why);
}

// The service stays loaded to the end of the process: vessel modules may still
// hold its entry points while the world winds down.
SoundService::~SoundService() {
    Abandon();
}

}  // namespace simhost
