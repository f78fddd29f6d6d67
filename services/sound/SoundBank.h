// The sound service's state for the run: one record per connected vessel (ids
// 0 to 59, handed out in order and kept for the handle), the waves loaded into
// its slots, its options, and every play for the run's track. Each call is
// reported as a "sound" event at the simulated time of the call, with the
// fields action, vessel, id, then those of the call: slot, file, p3, p4, p5,
// option, value (the option's value, the load type, the rate or the stock
// sound), and status ("ok", or why nothing was done: "missing" or
// "unreadable" for a wave file, with error; "unknown id", "bad slot",
// "bad option", "bad rate", "empty slot", "no free id", "unknown vessel").
#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "OrbiterAPI.h"
#include "TrackFile.h"
#include "TrackMixer.h"
#include "WaveData.h"

namespace host {
class Event;
}

namespace sound {

constexpr int kVesselIds = 60;  // ids 0 to 59
constexpr int kFirstSlot = 1;
constexpr int kLastSlot = 60;
constexpr int kFirstOption = 1;
constexpr int kLastOption = 24;
constexpr int kMaxVolume = 255;  // p4 of a play

struct WaveSlot {
    std::string file;  // as the vessel named it
    int loadType = 0;
    std::shared_ptr<const WaveData> wave;  // null: nothing playable loaded
    int playbackRate = 0;                  // [samples/s], 0: the wave's own
    double position[3] = {0.0, 0.0, 0.0};  // [m] vessel frame, for 3-D waves
    double range = 0.0;                    // [m]
};

struct VesselSounds {
    OBJHANDLE handle = nullptr;
    std::string name;
    std::array<WaveSlot, kLastSlot + 1> slots;   // index 0 unused
    std::array<int, kLastOption + 1> options{};  // index 0 unused
};

class SoundBank {
  public:
    int Connect(OBJHANDLE hVessel);
    int Load(int id, int slot, const char* fileName, int loadType, std::string_view action);
    int Play(int id, int slot, int loop, int volume, int rate, bool exclusive);
    int Stop(int id, int slot);
    int IsPlaying(int id, int slot) const;
    int Option(int id, int option, int value);
    int Frequency(int id, int slot, int rate);
    int Set3dParameters(int id, int slot, double x, double y, double z, double range);
    int ReplaceStock(int stockSound, const char* fileName);

    // Plays that may still sound (stopped and ended ones are dropped as plays go on).
    size_t LivePlayCount() const { return live_.size(); }

    // The track of everything played from time 0 to endTime [s], at once.
    bool WriteTrack(const std::string& path, double endTime, std::string& error);

    // The track written while the run goes on: started at time 0, mixed up to
    // the time the run has reached after every step, ended (kept or dropped)
    // with the run. Plays that can sound no more are then forgotten, so the
    // service's memory stays the same however long the run.
    bool StartTrack(const std::string& path, std::string& error);
    bool MixTrack(double t, std::string& error);
    bool EndTrack(double t, bool keep, std::string& error);
    // Plays the bank still holds (all of them while no track is streamed).
    size_t PlayCount() const { return plays_.size(); }

  private:
    struct VoicePlay {
        int id;
        int slot;
        PlayRecord record;
    };

    VesselSounds* Vessel(int id);
    const VesselSounds* Vessel(int id) const;
    // A vessel by id with a slot in range; null when either is not.
    WaveSlot* Slot(int id, int slot);
    // Why Slot found nothing: "unknown id" or "bad slot".
    const char* SlotRefusal(int id) const;
    std::shared_ptr<const WaveData> WaveFor(const char* fileName, std::string& status,
                                            std::string& error);
    void StopPlays(int id, int slot, double t);  // slot 0: every slot of the vessel
    std::vector<const PlayRecord*> Records() const;
    // Forgets the plays that fell silent for good before time t.
    void ForgetPlaysBefore(double t);
    host::Event Report(std::string_view action, int id) const;

    std::vector<std::unique_ptr<VesselSounds>> vessels_;            // index = id
    std::map<std::string, std::shared_ptr<const WaveData>> waves_;  // by file name
    std::vector<VoicePlay> plays_;  // the plays the track may still need, in play order
    std::vector<size_t> live_;      // indices of the plays that may still sound
    std::map<int, std::string> stockReplacements_;
    TrackFile stream_;  // the streamed track, while one is written
};

// The service's one bank, for the whole process.
SoundBank& TheSoundBank();

}  // namespace sound
