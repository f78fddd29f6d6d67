// The sound service's wave reader: each input is a wave file. A file it refuses
// says why; a file it takes has a sample rate the service plays, and the track
// writer's file of those samples reads back as the very same wave.
#include <string>

#include "FuzzSupport.h"
#include "WaveData.h"

namespace {

constexpr int kLowestRate_Hz = 1000;
constexpr int kHighestRate_Hz = 192000;
// Each file by its simulator path and by its path here: the simulator directory
// is the working one.
constexpr const char* kInputPath = "Sound\\Fuzz.wav";
constexpr const char* kInputFile = "Sound/Fuzz.wav";
constexpr const char* kRewrittenPath = "Sound\\Rewritten.wav";
constexpr const char* kRewrittenFile = "Sound/Rewritten.wav";

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::EnterTempSimRoot();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::WriteFile(kInputFile, fuzz::Text(data, size));  // and its folder
    sound::WaveData wave;
    std::string error;
    const sound::WaveReadResult read = sound::ReadWaveFile(kInputPath, wave, error);
    FUZZ_CHECK(read != sound::WaveReadResult::Missing, "the written input is missing: %s",
               error.c_str());
    if (read == sound::WaveReadResult::Unreadable) {
        FUZZ_CHECK(!error.empty(), "a wave refused without a reason");
        return 0;
    }
    FUZZ_CHECK(wave.sampleRate >= kLowestRate_Hz && wave.sampleRate <= kHighestRate_Hz,
               "a wave taken at %d samples a second", wave.sampleRate);
    FUZZ_CHECK(wave.samples.size() <= size, "%zu samples from %zu bytes", wave.samples.size(),
               size);

    FUZZ_CHECK(sound::WriteWaveFile(kRewrittenFile, wave.sampleRate, wave.samples, error),
               "cannot rewrite the wave: %s", error.c_str());
    sound::WaveData again;
    FUZZ_CHECK(sound::ReadWaveFile(kRewrittenPath, again, error) == sound::WaveReadResult::Loaded,
               "the rewritten wave does not read: %s", error.c_str());
    FUZZ_CHECK(again.sampleRate == wave.sampleRate && again.samples == wave.samples,
               "the rewritten wave reads as another: %d Hz and %zu samples against %d Hz and %zu",
               again.sampleRate, again.samples.size(), wave.sampleRate, wave.samples.size());
    return 0;
}
