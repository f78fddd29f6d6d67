// The run's track as a WAV file written while the run goes on: the plays are
// mixed a piece at a time up to the time the run has reached, so memory stays
// the same however long the run, and the header's sizes are written once the
// track ends. The file is written whole or not at all (platform/AtomicFile.h):
// until the track ends the earlier file of that name stays.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "TrackMixer.h"
#include "platform/AtomicFile.h"

namespace sound {

class TrackFile {
  public:
    // Starts the track at path (a path of this system); false with error.
    bool Open(const std::string& path, std::string& error);
    bool IsOpen() const { return file_.IsOpen(); }
    // Mixes and writes every sample before time t [s]; false with error.
    bool MixTo(const std::vector<const PlayRecord*>& plays, double t, std::string& error);
    // The track ends at time t [s]: the rest is mixed, the header says how
    // long the track is, and the file takes its place; false with error.
    bool Close(const std::vector<const PlayRecord*>& plays, double t, std::string& error);
    // Drops the track; an earlier file stays.
    void Abandon();
    // How far the track has been written [s].
    double WrittenUntil() const { return static_cast<double>(written_) / kTrackSampleRate; }

  private:
    bool Fail(const std::string& why, std::string& error);

    platform::AtomicFile file_;
    std::string path_;
    uint64_t written_ = 0;  // samples
    std::vector<double> scratch_;
    std::vector<int16_t> samples_;
    std::string bytes_;
};

}  // namespace sound
