// Placeholder until the sound service lands: nothing is loaded.
#include "SoundService.h"

namespace simhost {

bool SoundService::Start(const RunOptions& options, std::string&) {
    audioPath_ = options.audio;
    return true;
}

bool SoundService::Finish(host::World&, std::string&) { return true; }

SoundService::~SoundService() {}

}  // namespace simhost
