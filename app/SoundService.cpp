// Loads the stand-in sound service before any vessel exists, so that a vessel
// module's sound client finds it among the loaded libraries, and at the end of
// the run has it write the mixed track that --audio asks for.
#include "SoundService.h"

#include "core/Module.h"
#include "core/World.h"
#include "platform/Library.h"

namespace simhost {
namespace {

const char kServiceName[] = "Audrix.dll";  // Modules\Audrix.dll
// The service's export for simhost: writes everything played from time 0 to
// endTime [s] to a WAV file; 1 when written, else 0 with the reason in error.
const char kWriteTrackExport[] = "AudrixWriteTrack";
using WriteTrackFn = int (*)(const char* path, double endTime, char* error, int errorSize);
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
    return true;
}

bool SoundService::Finish(host::World& world, std::string& error) {
    if (audioPath_.empty()) return true;
    auto writeTrack = reinterpret_cast<WriteTrackFn>(platform::FindSymbol(lib_, kWriteTrackExport));
    if (!writeTrack) {
        error = std::string("the sound service has no ") + kWriteTrackExport;
        return false;
    }
    char why[kErrorTextSize] = {};
    if (!writeTrack(audioPath_.c_str(), world.SimTime(), why, sizeof why)) {
        error = std::string("cannot write the audio track: ") + why;
        return false;
    }
    return true;
}

// The service stays loaded to the end of the process: vessel modules may still
// hold its entry points while the world winds down.
SoundService::~SoundService() {}

}  // namespace simhost
