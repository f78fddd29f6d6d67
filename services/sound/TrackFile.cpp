#include "TrackFile.h"

#include <algorithm>
#include <limits>

#include "WaveData.h"

namespace sound {
namespace {

constexpr uint64_t kPieceSamples = kTrackSampleRate;  // a second at most in memory at once
// A WAV file counts its bytes in 32 bits: some 27 hours of this track.
constexpr uint64_t kMaxDataBytes = std::numeric_limits<uint32_t>::max() - 36;

}  // namespace

bool TrackFile::Fail(const std::string& why, std::string& error) {
    error = "cannot write " + path_ + ": " + why;
    file_.Abandon();
    return false;
}

bool TrackFile::Open(const std::string& path, std::string& error) {
    path_ = path;
    written_ = 0;
    platform::AtomicFile::Options o;
    o.devices = false;  // the header is written last, at the start of the file
    std::string why;
    if (!file_.Open(path, o, why)) return Fail(why, error);
    // The sizes are not known yet: zero until the track ends.
    if (!file_.Write(WaveHeader(kTrackSampleRate, 0))) return Fail(file_.Failure(), error);
    return true;
}

bool TrackFile::MixTo(const std::vector<const PlayRecord*>& plays, double t, std::string& error) {
    if (!file_.IsOpen()) return true;
    const uint64_t until = SamplesBefore(t);
    if (until > written_ && (until * 2) > kMaxDataBytes)
        return Fail("the track would pass the 4 GiB a WAV file can hold (27 hours)", error);
    while (written_ < until) {
        const uint64_t n = std::min(until - written_, kPieceSamples);
        samples_.resize(static_cast<size_t>(n));
        MixPiece(plays, t, written_, scratch_, samples_);
        bytes_.clear();
        AppendPcm(bytes_, samples_.data(), samples_.size());
        if (!file_.Write(bytes_)) return Fail(file_.Failure(), error);
        written_ += n;
    }
    return true;
}

bool TrackFile::Close(const std::vector<const PlayRecord*>& plays, double t, std::string& error) {
    if (!file_.IsOpen()) return true;
    if (!MixTo(plays, t, error)) return false;
    const auto dataBytes = static_cast<uint32_t>(written_ * 2);
    if (!file_.WriteAt(0, WaveHeader(kTrackSampleRate, dataBytes)))
        return Fail(file_.Failure(), error);
    std::string why;
    if (!file_.Commit(why)) return Fail(why, error);
    return true;
}

void TrackFile::Abandon() {
    file_.Abandon();
}

}  // namespace sound
