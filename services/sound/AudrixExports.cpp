// The sound service's exported entry points, under the names sound clients look
// up, and one more for simhost: AudrixWriteTrack, the run's mixed track.
//
// The service mixes one mono track, so it reports that it has no 3-D mixing
// and loads 3-D waves as plain ones (their placement is kept and reported).
// It plays no radio messages.
#include <cstdio>
#include <string>

#include "AudrixEntryPoints.h"
#include "SoundBank.h"

using sound::TheSoundBank;

DLLCLBK int GetVesselSoundID3(OBJHANDLE hVessel) {
    return TheSoundBank().Connect(hVessel);
}

DLLCLBK int LoadVesselWaveAudrix3(int id, int slot, const char* fileName, int loadType) {
    return TheSoundBank().Load(id, slot, fileName, loadType, "load");
}

DLLCLBK int PlayVesselWaveAudrix3(int id, int slot, int p3, int p4, int p5) {
    return TheSoundBank().Play(id, slot, p3, p4, p5, false);
}

DLLCLBK int PlayVesselExclusiveWaveAudrix3(int id, int slot, int p3, int p4, int p5) {
    return TheSoundBank().Play(id, slot, p3, p4, p5, true);
}

DLLCLBK int StopVesselWave3(int id, int slot) {
    return TheSoundBank().Stop(id, slot);
}

DLLCLBK int IsPlayingVesselWave3(int id, int slot) {
    return TheSoundBank().IsPlaying(id, slot);
}

DLLCLBK int IsPlayingRadioVesselWave(int) {
    return 0;
}  // no radio is ever played

DLLCLBK int SoundOption3(int id, int option, int value) {
    return TheSoundBank().Option(id, option, value);
}

DLLCLBK int SetFrequency(int id, int slot, int rate) {
    return TheSoundBank().Frequency(id, slot, rate);
}

DLLCLBK int ReplaceStockAudrix3(int stockSound, const char* fileName) {
    return TheSoundBank().ReplaceStock(stockSound, fileName);
}

DLLCLBK int LoadVesselWave3dAudrix4(int id, int slot, const char* fileName, int loadType) {
    return TheSoundBank().Load(id, slot, fileName, loadType, "load 3d");
}

DLLCLBK int Set3dWaveParametersAudrix4(int id, int slot, double x, double y, double z,
                                       double range) {
    return TheSoundBank().Set3dParameters(id, slot, x, y, z, range);
}

DLLCLBK int IsAudrix3dAudrix4() {
    return 0;
}

// Writes everything played from time 0 to endTime [s] as a WAV file at path (a
// path of this system). 1 when written; 0 with the reason in error.
DLLCLBK int AudrixWriteTrack(const char* path, double endTime, char* error, int errorSize) {
    std::string why;
    if (!path || !*path) {
        why = "no track file named";
    } else if (TheSoundBank().WriteTrack(path, endTime, why)) {
        return 1;
    }
    if (error && errorSize > 0)
        std::snprintf(error, static_cast<size_t>(errorSize), "%s", why.c_str());
    return 0;
}
