// The sound service's exported entry points, under the names sound clients look
// up, and simhost's for the run's mixed track. No exception leaves any of them.
//
// The service mixes one mono track, so it reports that it has no 3-D mixing
// and loads 3-D waves as plain ones (their placement is kept and reported).
// It plays no radio messages.
#include <cstdio>
#include <string>

#include "AudrixEntryPoints.h"
#include "SoundBank.h"
#include "common/NoThrow.h"

using services::NoThrow;
using sound::TheSoundBank;

namespace {

// Copies why into the caller's error text, when there is one.
void Tell(const std::string& why, char* error, int errorSize) {
    if (error && errorSize > 0)
        std::snprintf(error, static_cast<size_t>(errorSize), "%s", why.c_str());
}

}  // namespace

DLLCLBK int GetVesselSoundID3(OBJHANDLE hVessel) {
    return NoThrow("GetVesselSoundID3", -1, [&] { return TheSoundBank().Connect(hVessel); });
}

DLLCLBK int LoadVesselWaveAudrix3(int id, int slot, const char* fileName, int loadType) {
    return NoThrow("LoadVesselWaveAudrix3", 0,
                   [&] { return TheSoundBank().Load(id, slot, fileName, loadType, "load"); });
}

DLLCLBK int PlayVesselWaveAudrix3(int id, int slot, int p3, int p4, int p5) {
    return NoThrow("PlayVesselWaveAudrix3", 0,
                   [&] { return TheSoundBank().Play(id, slot, p3, p4, p5, false); });
}

DLLCLBK int PlayVesselExclusiveWaveAudrix3(int id, int slot, int p3, int p4, int p5) {
    return NoThrow("PlayVesselExclusiveWaveAudrix3", 0,
                   [&] { return TheSoundBank().Play(id, slot, p3, p4, p5, true); });
}

DLLCLBK int StopVesselWave3(int id, int slot) {
    return NoThrow("StopVesselWave3", 0, [&] { return TheSoundBank().Stop(id, slot); });
}

DLLCLBK int IsPlayingVesselWave3(int id, int slot) {
    return NoThrow("IsPlayingVesselWave3", 0, [&] { return TheSoundBank().IsPlaying(id, slot); });
}

DLLCLBK int IsPlayingRadioVesselWave(int) {
    return 0;
}  // no radio is ever played

DLLCLBK int SoundOption3(int id, int option, int value) {
    return NoThrow("SoundOption3", 0, [&] { return TheSoundBank().Option(id, option, value); });
}

DLLCLBK int SetFrequency(int id, int slot, int rate) {
    return NoThrow("SetFrequency", 0, [&] { return TheSoundBank().Frequency(id, slot, rate); });
}

DLLCLBK int ReplaceStockAudrix3(int stockSound, const char* fileName) {
    return NoThrow("ReplaceStockAudrix3", 0,
                   [&] { return TheSoundBank().ReplaceStock(stockSound, fileName); });
}

DLLCLBK int LoadVesselWave3dAudrix4(int id, int slot, const char* fileName, int loadType) {
    return NoThrow("LoadVesselWave3dAudrix4", 0,
                   [&] { return TheSoundBank().Load(id, slot, fileName, loadType, "load 3d"); });
}

DLLCLBK int Set3dWaveParametersAudrix4(int id, int slot, double x, double y, double z,
                                       double range) {
    return NoThrow("Set3dWaveParametersAudrix4", 0,
                   [&] { return TheSoundBank().Set3dParameters(id, slot, x, y, z, range); });
}

DLLCLBK int IsAudrix3dAudrix4() {
    return 0;
}

// simhost's calls for the run's track (paths of this system; 1 when done, else
// 0 with the reason in error). AudrixWriteTrack writes everything played from
// time 0 to endTime [s] at once; the other three write it while the run goes
// on: started before the first step, mixed up to the run's time after every
// step, and ended with the run (keep 0: the run failed, no track is left).
DLLCLBK int AudrixWriteTrack(const char* path, double endTime, char* error, int errorSize) {
    return NoThrow("AudrixWriteTrack", 0, [&] {
        std::string why = "no track file named";
        if (path && *path && TheSoundBank().WriteTrack(path, endTime, why)) return 1;
        Tell(why, error, errorSize);
        return 0;
    });
}

DLLCLBK int AudrixStartTrack(const char* path, char* error, int errorSize) {
    return NoThrow("AudrixStartTrack", 0, [&] {
        std::string why = "no track file named";
        if (path && *path && TheSoundBank().StartTrack(path, why)) return 1;
        Tell(why, error, errorSize);
        return 0;
    });
}

DLLCLBK int AudrixMixTrack(double t, char* error, int errorSize) {
    return NoThrow("AudrixMixTrack", 0, [&] {
        std::string why;
        if (TheSoundBank().MixTrack(t, why)) return 1;
        Tell(why, error, errorSize);
        return 0;
    });
}

DLLCLBK int AudrixEndTrack(double t, int keep, char* error, int errorSize) {
    return NoThrow("AudrixEndTrack", 0, [&] {
        std::string why;
        if (TheSoundBank().EndTrack(t, keep != 0, why)) return 1;
        Tell(why, error, errorSize);
        return 0;
    });
}
