// The process-wide binding to the sound service, shared by every vessel of the
// module and rebuilt by each ConnectToAudrixDLL. Nothing here is allocated.
#pragma once

#include "AudrixEntryPoints.h"
#include "platform/Library.h"

// Sizes of the two path texts, terminator included [bytes].
constexpr int kSoundPathSize = 512;

// Ranges every call checks.
constexpr int kFirstSoundId = 0;
constexpr int kLastSoundId = 59;
constexpr int kFirstWaveSlot = 1;
constexpr int kLastWaveSlot = 60;
constexpr int kFirstSoundOption = 1;
constexpr int kLastSoundOption = 24;

struct SoundBinding {
    platform::LibraryHandle library;
    LoadVesselWaveAudrix3Fn loadVesselWave;
    PlayVesselWaveAudrix3Fn playVesselWave;
    PlayVesselExclusiveWaveAudrix3Fn playVesselExclusiveWave;
    StopVesselWave3Fn stopVesselWave;
    IsPlayingVesselWave3Fn isPlayingVesselWave;
    IsPlayingRadioVesselWaveFn isPlayingRadioVesselWave;
    SoundOption3Fn soundOption;
    SetFrequencyFn setFrequency;
    GetVesselSoundID3Fn getVesselSoundId;
    ReplaceStockAudrix3Fn replaceStock;
    LoadVesselWave3dAudrix4Fn loadVesselWave3d;
    Set3dWaveParametersAudrix4Fn set3dWaveParameters;
    IsAudrix3dAudrix4Fn isAudrix3d;

    bool defaultDirectorySet;
    char defaultDirectory[kSoundPathSize];
    char wavePath[kSoundPathSize];  // the composed path of the latest load
};

// The one binding of the process; zero (nothing bound) when the module is loaded.
SoundBinding& TheSoundBinding();

// Forgets the default directory and the composed path.
void ClearWaveDirectory(SoundBinding& binding);

// Empties every entry-point pointer (the library handle stays).
void ClearEntryPoints(SoundBinding& binding);

// Looks up the ten entry points of the 2-D service in their fixed order; a name
// that is not found leaves its pointer empty.
void BindEntryPoints(SoundBinding& binding);

// Looks up the three 3-D entry points; false when any of them is missing.
bool Bind3dEntryPoints(SoundBinding& binding);

inline bool IsSoundId(int id) {
    return id >= kFirstSoundId && id <= kLastSoundId;
}
inline bool IsWaveSlot(int slot) {
    return slot >= kFirstWaveSlot && slot <= kLastWaveSlot;
}
inline bool IsSoundOption(int option) {
    return option >= kFirstSoundOption && option <= kLastSoundOption;
}
