/*
 * Mixes a piece of the track by adding each play's interpolated samples into a buffer of doubles,
 * then rounding and clipping to 16 bits. Times become sample numbers through SamplesBefore alone,
 * so adjoining pieces neither overlap nor leave gaps.
 */
#include "TrackMixer.h"

#include <algorithm>
#include <cmath>

namespace sound {
namespace {

// The wave's value at a fractional sample position, linearly interpolated;
// a looping play wraps around.
double SampleAt(const WaveData& wave, double position, bool loop) {
    const size_t n = wave.samples.size();
    if (loop) position = std::fmod(position, static_cast<double>(n));
    size_t i = static_cast<size_t>(position);
    if (i >= n) return 0.0;
    double frac = position - static_cast<double>(i);
    // With four samples, position 3.25 blends sample 3 with sample 0 when looping; otherwise the
    // last sample is held.
    size_t next = i + 1 < n ? i + 1 : (loop ? 0 : i);
    return wave.samples[i] * (1.0 - frac) + wave.samples[next] * frac;
}

void AddPlay(const PlayRecord& play, double endTime, int sampleRate, uint64_t from,
             std::vector<double>& mix) {
    if (!play.wave || play.wave->samples.empty() || play.gain <= 0.0) return;
    // A looping play may have an infinite end, so endTime bounds it before conversion to a sample
    // number.
    double end = std::min(play.End(), endTime);
    if (end <= play.start) return;
    const uint64_t first = std::max(from, SamplesBefore(play.start, sampleRate));
    const uint64_t last = std::min(from + mix.size(), SamplesBefore(end, sampleRate));
    const double rate = play.Rate();  // wave samples per second of the track
    for (uint64_t k = first; k < last; ++k) {
        // Computed from k and not accumulated, so the result does not depend on where a piece
        // begins.
        double position = (static_cast<double>(k) / sampleRate - play.start) * rate;
        mix[k - from] += play.gain * SampleAt(*play.wave, std::max(position, 0.0), play.loop);
    }
}

}  // namespace

double PlayRecord::End() const {
    if (loop) return stop;
    return std::min(stop, start + static_cast<double>(wave->samples.size()) / Rate());
}

uint64_t SamplesBefore(double t, int sampleRate) {
    // Rounds up: 2.5 sample periods contain the starts of samples 0, 1 and 2, giving 3.
    return t > 0.0 ? static_cast<uint64_t>(std::ceil(t * sampleRate)) : 0;
}

void MixPiece(const std::vector<const PlayRecord*>& plays, double endTime, uint64_t first,
              std::vector<double>& scratch, std::vector<int16_t>& out, int sampleRate) {
    scratch.assign(out.size(), 0.0);
    for (const PlayRecord* play : plays) AddPlay(*play, endTime, sampleRate, first, scratch);
    for (size_t k = 0; k < out.size(); ++k)
        out[k] = static_cast<int16_t>(std::clamp(std::lround(scratch[k]), -32768L, 32767L));
}

}  // namespace sound
