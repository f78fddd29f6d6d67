// The entry points of the sound service library, by name and type. The client
// looks them up by these names; the stand-in service exports them with these
// types. All take the vessel's sound id first where they concern a vessel.
#pragma once

#include "Orbitersdk.h"

extern "C" {
// Loads a wave file (a simulator path) into a slot of the vessel; loadType is
// kept with the slot.
typedef int (*LoadVesselWaveAudrix3Fn)(int id, int slot, const char* fileName, int loadType);
// Plays a slot: p3 loop (0 once, 1 repeat), p4 volume (0 to 255), p5 playback
// rate in samples per second (0 the wave's own).
typedef int (*PlayVesselWaveAudrix3Fn)(int id, int slot, int p3, int p4, int p5);
// Plays a slot after stopping every other slot of the vessel.
typedef int (*PlayVesselExclusiveWaveAudrix3Fn)(int id, int slot, int p3, int p4, int p5);
typedef int (*StopVesselWave3Fn)(int id, int slot);
typedef int (*IsPlayingVesselWave3Fn)(int id, int slot);
// Whether a radio message of the vessel is playing.
typedef int (*IsPlayingRadioVesselWaveFn)(int id);
typedef int (*SoundOption3Fn)(int id, int option, int value);
// Sets the playback rate of a slot, samples per second (0 the wave's own).
typedef int (*SetFrequencyFn)(int id, int slot, int rate);
// Hands out the vessel's sound id.
typedef int (*GetVesselSoundID3Fn)(OBJHANDLE hVessel);
// Replaces one of the simulator's own sounds by a wave file.
typedef int (*ReplaceStockAudrix3Fn)(int stockSound, const char* fileName);
// The 3-D forms: a wave placed at a point of the vessel frame [m], heard
// within a range [m]; IsAudrix3dAudrix4 tells whether the service mixes in 3-D.
typedef int (*LoadVesselWave3dAudrix4Fn)(int id, int slot, const char* fileName, int loadType);
typedef int (*Set3dWaveParametersAudrix4Fn)(int id, int slot, double x, double y, double z,
                                            double range);
typedef int (*IsAudrix3dAudrix4Fn)();
}
