/*
 * Keeps the sounds of the connected vessels and turns each accepted play into a timed record from
 * which a track can be mixed. A vessel connects to get an id, loads waves into slots and then
 * plays them; a bad id or slot is refused with a return of 0. All plays sit in one list, and a
 * second list holds the indices of those that may still sound. A streamed track is mixed from the
 * same records, after which finished plays can be removed and the indices renumbered.
 */
#include "SoundBank.h"

#include <algorithm>
#include <cstdint>

#include "HostEvents.h"

namespace sound {
namespace {

double Now() {
    return host::EventTime();
}

void Emit(const host::Event& e) {
    host::EmitEvent(e);
}

}  // namespace

SoundBank& TheSoundBank() {
    static SoundBank bank;
    return bank;
}

// Only builds the event with its common fields; the caller adds its own and must pass it to Emit
// on every path. An unknown id gives an empty vessel name.
host::Event SoundBank::Report(std::string_view action, int id) const {
    host::Event e(Now(), "sound");
    e.Str("action", action);
    const VesselSounds* v = Vessel(id);
    e.Str("vessel", v ? std::string_view(v->name) : std::string_view());
    e.Int("id", id);
    return e;
}

VesselSounds* SoundBank::Vessel(int id) {
    return id >= 0 && id < static_cast<int>(vessels_.size()) ? vessels_[id].get() : nullptr;
}

const VesselSounds* SoundBank::Vessel(int id) const {
    return id >= 0 && id < static_cast<int>(vessels_.size()) ? vessels_[id].get() : nullptr;
}

// Meaningful only after Slot has returned null: if the vessel exists, the slot number must have
// been the cause.
const char* SoundBank::SlotRefusal(int id) const {
    return Vessel(id) ? "bad slot" : "unknown id";
}

WaveSlot* SoundBank::Slot(int id, int slot) {
    VesselSounds* v = Vessel(id);
    if (!v || slot < kFirstSlot || slot > kLastSlot) return nullptr;
    return &v->slots[slot];
}

// Returns the vessel's id, or -1 when the host does not know the handle or all 60 ids are taken.
// Connecting again with a known handle gives the same id, even when no id is free. Records are
// never removed here, which keeps the index usable as the id.
int SoundBank::Connect(OBJHANDLE hVessel) {
    std::string vesselName;
    bool found = host::VesselNameOf(hVessel, vesselName);
    auto known = std::find_if(vessels_.begin(), vessels_.end(),
                              [hVessel](const auto& v) { return v->handle == hVessel; });
    int id = -1;
    const char* status = "ok";
    if (!found) {
        status = "unknown vessel";
    } else if (known != vessels_.end()) {
        id = static_cast<int>(known - vessels_.begin());  // a handle keeps its id
    } else if (vessels_.size() >= kVesselIds) {
        status = "no free id";
    } else {
        auto record = std::make_unique<VesselSounds>();
        record->handle = hVessel;
        record->name = vesselName;
        vessels_.push_back(std::move(record));
        id = static_cast<int>(vessels_.size()) - 1;
    }
    host::Event e(Now(), "sound");
    e.Str("action", "connect").Str("vessel", vesselName);
    Emit(e.Int("id", id).Str("status", status));
    return id;
}

// Each file is read once and then shared by name among slots and plays. Failures are not cached,
// so a later load of the same name tries the file again. On failure the result is null and status
// says why; on success status is left as the caller set it.
std::shared_ptr<const WaveData> SoundBank::WaveFor(const char* fileName, std::string& status,
                                                   std::string& error) {
    auto cached = waves_.find(fileName);
    if (cached != waves_.end()) return cached->second;
    auto wave = std::make_shared<WaveData>();
    switch (ReadWaveFile(fileName, *wave, error)) {
        case WaveReadResult::Loaded:
            waves_[fileName] = wave;
            return wave;
        case WaveReadResult::Missing:
            status = "missing";
            return nullptr;
        case WaveReadResult::Unreadable:
            status = "unreadable";
            return nullptr;
    }
    return nullptr;
}

int SoundBank::Load(int id, int slot, const char* fileName, int loadType, std::string_view action) {
    const char* file = fileName ? fileName : "";
    host::Event e = Report(action, id);
    e.Int("slot", slot).Str("file", file).Int("value", loadType);
    WaveSlot* target = Slot(id, slot);
    if (!target) {
        Emit(e.Str("status", SlotRefusal(id)));
        return 0;
    }
    std::string status = "ok", error;
    // A wave that is not there is reported; the slot is then silent.
    target->file = file;
    target->loadType = loadType;
    // A failed load also replaces the slot's former wave with null. Plays already made hold their
    // own reference to the old wave and are not affected.
    target->wave = WaveFor(file, status, error);
    e.Str("status", status);
    if (!error.empty()) e.Str("error", error);
    Emit(e);
    return target->wave ? 1 : 0;
}

void SoundBank::StopPlays(int id, int slot, double t) {
    // Only the plays that may still sound are walked; those that have fallen
    // silent for good leave the list, so a play costs the same however many
    // were made before it.
    size_t kept = 0;
    for (size_t index : live_) {
        VoicePlay& p = plays_[index];
        // With stop set to t, End() gives t, so the test below drops the play at once. The stop
        // must therefore come before that test.
        if (p.id == id && (slot == 0 || p.slot == slot) && p.record.LiveAt(t)) p.record.stop = t;
        // Kept indices are moved forward in place; kept never passes the read position, so no
        // unread index is overwritten.
        if (p.record.End() > t) live_[kept++] = index;
    }
    live_.resize(kept);
}

int SoundBank::Play(int id, int slot, int loop, int volume, int rate, bool exclusive) {
    host::Event e = Report(exclusive ? "play exclusive" : "play", id);
    e.Int("slot", slot).Int("p3", loop).Int("p4", volume).Int("p5", rate);
    WaveSlot* target = Slot(id, slot);
    if (!target) {
        Emit(e.Str("status", SlotRefusal(id)));
        return 0;
    }
    e.Str("file", target->file);
    if (!target->wave) {
        Emit(e.Str("status", "empty slot"));
        return 0;
    }
    // The time is read once, so the old play ends exactly where the new one starts and the two
    // share no track sample.
    const double t = Now();
    // A slot is one voice: playing it again restarts it.
    StopPlays(id, exclusive ? 0 : slot, t);
    PlayRecord record;
    record.wave = target->wave;
    record.start = t;
    record.loop = loop != 0;
    // Volume is limited to 0 to 255 and scaled to 0 to 1: 51 gives 0.2, and 300 gives 1.
    record.gain = std::clamp(volume, 0, kMaxVolume) / static_cast<double>(kMaxVolume);
    // A positive rate from the call wins over the slot's. If both are 0, PlayRecord::Rate falls
    // back to the wave's own rate.
    record.playbackRate = rate > 0 ? rate : target->playbackRate;
    plays_.push_back({id, slot, record});
    live_.push_back(plays_.size() - 1);
    Emit(e.Str("status", "ok"));
    return 1;
}

int SoundBank::Stop(int id, int slot) {
    host::Event e = Report("stop", id);
    e.Int("slot", slot);
    if (!Slot(id, slot)) {
        Emit(e.Str("status", SlotRefusal(id)));
        return 0;
    }
    StopPlays(id, slot, Now());
    Emit(e.Str("status", "ok"));
    return 1;
}

// Emits no event. The list may still hold plays whose wave has run out, since only StopPlays and
// ForgetPlaysBefore trim it, so each one is tested against the current time.
int SoundBank::IsPlaying(int id, int slot) const {
    const double t = Now();
    for (size_t index : live_) {
        const VoicePlay& p = plays_[index];
        if (p.id == id && p.slot == slot && p.record.LiveAt(t)) return 1;
    }
    return 0;
}

int SoundBank::Option(int id, int option, int value) {
    host::Event e = Report("option", id);
    e.Int("option", option).Int("value", value);
    VesselSounds* v = Vessel(id);
    if (!v || option < kFirstOption || option > kLastOption) {
        Emit(e.Str("status", v ? "bad option" : "unknown id"));
        return 0;
    }
    v->options[option] = value;
    Emit(e.Str("status", "ok"));
    return 1;
}

int SoundBank::Frequency(int id, int slot, int rate) {
    host::Event e = Report("frequency", id);
    e.Int("slot", slot).Int("value", rate);
    WaveSlot* target = Slot(id, slot);
    // A rate of 0 is accepted and returns the slot to the wave's own rate.
    if (!target || rate < 0) {
        Emit(e.Str("status", target ? "bad rate" : SlotRefusal(id)));
        return 0;
    }
    target->playbackRate = rate;  // applies from the slot's next play
    Emit(e.Str("status", "ok"));
    return 1;
}

int SoundBank::Set3dParameters(int id, int slot, double x, double y, double z, double range) {
    host::Event e = Report("3d parameters", id);
    e.Int("slot", slot).Num("x", x).Num("y", y).Num("z", z).Num("range", range);
    WaveSlot* target = Slot(id, slot);
    if (!target) {
        Emit(e.Str("status", SlotRefusal(id)));
        return 0;
    }
    target->position[0] = x;
    target->position[1] = y;
    target->position[2] = z;
    target->range = range;
    Emit(e.Str("status", "ok"));
    return 1;
}

int SoundBank::ReplaceStock(int stockSound, const char* fileName) {
    host::Event e(Now(), "sound");
    e.Str("action", "replace stock").Int("value", stockSound).Str("file", fileName ? fileName : "");
    // The host plays no sounds of its own; the replacement is kept and reported.
    stockReplacements_[stockSound] = fileName ? fileName : "";
    Emit(e.Str("status", "ok"));
    return 1;
}

// The pointers lead into plays_ and become invalid when it grows or is compacted, so callers use
// them at once and do not keep them.
std::vector<const PlayRecord*> SoundBank::Records() const {
    std::vector<const PlayRecord*> records;
    records.reserve(plays_.size());
    for (const VoicePlay& p : plays_) records.push_back(&p.record);
    return records;
}

bool SoundBank::WriteTrack(const std::string& path, double endTime, std::string& error) {
    // While a track is streamed, early plays may already have been forgotten, and a track from
    // time 0 would lack them.
    if (stream_.IsOpen()) {
        error = "a track is being written while the run goes on";
        return false;
    }
    TrackFile track;
    return track.Open(path, error) && track.Close(Records(), endTime, error);
}

bool SoundBank::StartTrack(const std::string& path, std::string& error) {
    if (stream_.IsOpen()) {
        error = "a track is being written already";
        return false;
    }
    return stream_.Open(path, error);
}

bool SoundBank::MixTrack(double t, std::string& error) {
    // With no track open there is nothing to mix, and that counts as success.
    if (!stream_.IsOpen()) return true;
    if (!stream_.MixTo(Records(), t, error)) return false;
    // Forgetting must follow the mixing, because a play may go only once its samples have been
    // written.
    ForgetPlaysBefore(stream_.WrittenUntil());
    return true;
}

bool SoundBank::EndTrack(double t, bool keep, std::string& error) {
    if (!stream_.IsOpen()) return true;
    if (!keep) {
        stream_.Abandon();
        return true;
    }
    return stream_.Close(Records(), t, error);
}

void SoundBank::ForgetPlaysBefore(double t) {
    // A play that ended by t is in the track and can sound no more (a stop
    // only shortens a play that still sounds). Done once half of them could
    // go, so that a play costs the same however many came before it.
    size_t silent = 0;
    for (const VoicePlay& p : plays_) silent += p.record.End() <= t ? 1 : 0;
    // With 10 plays, 4 silent ones stay where they are, while 5 start the compaction.
    if (silent == 0 || silent * 2 < plays_.size()) return;
    // Maps old indices to new ones, with SIZE_MAX for a removed play. If plays 0 and 2 of four are
    // silent, play 1 becomes 0 and play 3 becomes 1. The order of the remaining plays is kept.
    std::vector<size_t> newIndex(plays_.size(), SIZE_MAX);
    size_t kept = 0;
    for (size_t i = 0; i < plays_.size(); ++i) {
        if (plays_[i].record.End() <= t) continue;
        newIndex[i] = kept;
        if (kept != i) plays_[kept] = std::move(plays_[i]);
        ++kept;
    }
    plays_.resize(kept);
    size_t live = 0;
    for (size_t index : live_) {
        // live_ can still list plays that ended by themselves; those were removed above and are
        // dropped here too.
        if (newIndex[index] != SIZE_MAX) live_[live++] = newIndex[index];
    }
    live_.resize(live);
}

}  // namespace sound
