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

// The samples of a track of sampleRate up to time t [s]: those that start before t.
uint64_t SamplesBefore(double t, int sampleRate = kTrackSampleRate);

// Mixes samples first to first + out.size() of the track of the plays, as the
// track stands at time endTime [s] (nothing sounds from then on), in the plays'
// order; louder sums are clipped. Mixing a track piece by piece gives the same
// samples as mixing it whole, so a track can be written while it is played.
void MixPiece(const std::vector<const PlayRecord*>& plays, double endTime, uint64_t first,
              std::vector<double>& scratch, std::vector<int16_t>& out,
              int sampleRate = kTrackSampleRate);

}  // namespace sound
