// Wave files of the sound service: PCM RIFF/WAVE, 8 or 16 bits, mono or
// stereo, read into one mono channel of 16-bit samples; and the writer of the
// run's mixed track.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace sound {

struct WaveData {
    int sampleRate = 0;  // [samples/s]
    std::vector<int16_t> samples;
    double Duration() const {  // [s]
        return sampleRate > 0 ? static_cast<double>(samples.size()) / sampleRate : 0.0;
    }
};

enum class WaveReadResult { Loaded, Missing, Unreadable };

// Reads a wave named by a simulator path. Missing: no such file; Unreadable:
// the file is there but is not a wave this service plays (error says why).
WaveReadResult ReadWaveFile(const char* simPath, WaveData& wave, std::string& error);

// Decodes the bytes of a whole wave file; false with error when they are not one.
bool DecodeWave(std::string_view bytes, WaveData& wave, std::string& error);

// The 44-byte header of a 16-bit mono PCM wave whose data is dataBytes long.
std::string WaveHeader(int sampleRate, uint32_t dataBytes);
// The samples as 16-bit little-endian PCM bytes, appended to out.
void AppendPcm(std::string& out, const int16_t* samples, size_t count);

// Writes 16-bit mono PCM to a path of this system, whole or not at all; false
// with error on failure.
bool WriteWaveFile(const std::string& path, int sampleRate, const std::vector<int16_t>& samples,
                   std::string& error);

}  // namespace sound
