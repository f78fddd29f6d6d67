// The sound client: the module's side of the sound service "Audrix.dll", a
// library the simulator's process may have loaded. One binding serves every
// vessel of the module; a vessel keeps only the id that ConnectToAudrixDLL gave
// it. Problems go to the log "Audrix_Log.txt" in the simulator directory; every
// call on an unbound service or out of range does nothing and returns 0.
#pragma once

#include "Orbitersdk.h"

// Binds the service (again) and asks it for the vessel's sound id; -1 on failure.
int ConnectToAudrixDLL(OBJHANDLE hVessel);

// Sets the folder later wave names are taken from; it must begin with
// "Sound\_CustomVesselsSounds\" in any letter case. 1 = set, 0 = refused.
int SetMyDefaultWaveDirectory(const char* directory);

// Loads a wave into a slot (1 to 60) of vessel id (0 to 59). The service's
// answer, or 0 when the call is refused before it reaches the service.
int LoadWave(int id, int slot, const char* fileName, int loadType);

// Plays a slot's wave; p3 to p5 go to the service unchanged. Like LoadWave.
int PlayWave(int id, int slot, int p3, int p4, int p5);

// Sets sound option 1 to 24 of vessel id. Like LoadWave.
int SetSoundOption(int id, int option, int value);

// Appends one entry to the log; either text may be null. At most 101 entries
// are written in the life of the process.
void WriteSoundLog(const char* message, const char* detail);
