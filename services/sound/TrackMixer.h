// The run's sound track: every play of a wave laid at its simulated start
// time, cut where it was stopped, scaled by its volume, resampled to its
// playback rate, and summed into one mono 16-bit track.
#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "WaveData.h"

namespace sound {

constexpr int kTrackSampleRate = 22050;  // [samples/s]

struct PlayRecord {
    std::shared_ptr<const WaveData> wave;
    double start = 0.0;                                     // [s] simulated time
    double stop = std::numeric_limits<double>::infinity();  // [s] when stopped early
    bool loop = false;
    double gain = 1.0;          // 0 to 1
    double playbackRate = 0.0;  // [samples/s] of the wave; 0: its own rate

    double Rate() const { return playbackRate > 0.0 ? playbackRate : wave->sampleRate; }
    // When the play falls silent [s]: stopped, or the wave ran out.
    double End() const;
    bool LiveAt(double t) const { return t >= start && t < End(); }
};

// Mixes the plays into a track of endTime seconds; louder sums are clipped.
std::vector<int16_t> MixTrack(const std::vector<PlayRecord>& plays, double endTime,
                              int sampleRate = kTrackSampleRate);

}  // namespace sound
