// A sound service for the client's tests, built in several variants that each
// leave out some entry points (NO_ID_ENTRY, NO_3D_ENTRY, NO_FREQUENCY_ENTRY, and
// OMIT_<name> for each other entry point the client needs).
// It gives a vessel the serial of its handle as its id and writes down every
// call it receives, so a test sees exactly what reached the service.
#include <cstdint>
#include <initializer_list>
#include <string>

#include "OrbiterAPI.h"

namespace {

std::string g_calls;

// Writes down one call: its name and its arguments, separated by blanks.
int Record(std::initializer_list<std::string> words) {
    std::string line;
    for (const std::string& w : words) line += (line.empty() ? "" : " ") + w;
    g_calls += line + "\n";
    return 1;
}

std::string Text(int v) {
    return std::to_string(v);
}

}  // namespace

// The calls received so far, one line each.
DLLCLBK const char* FakeAudrixCalls() {
    return g_calls.c_str();
}

#ifndef NO_ID_ENTRY
DLLCLBK int GetVesselSoundID3(OBJHANDLE h) {
    int id = static_cast<int>(reinterpret_cast<uintptr_t>(h));
    Record({"id", Text(id)});
    return id;
}
#endif

#ifndef OMIT_LoadVesselWaveAudrix3
DLLCLBK int LoadVesselWaveAudrix3(int id, int slot, const char* file, int type) {
    return Record({"load", Text(id), Text(slot), Text(type), file ? file : "(null)"});
}
#endif
#ifndef OMIT_PlayVesselWaveAudrix3
DLLCLBK int PlayVesselWaveAudrix3(int id, int slot, int p3, int p4, int p5) {
    return Record({"play", Text(id), Text(slot), Text(p3), Text(p4), Text(p5)});
}
#endif
#ifndef OMIT_PlayVesselExclusiveWaveAudrix3
DLLCLBK int PlayVesselExclusiveWaveAudrix3(int, int, int, int, int) {
    return 1;
}
#endif
#ifndef OMIT_StopVesselWave3
DLLCLBK int StopVesselWave3(int, int) {
    return 1;
}
#endif
#ifndef OMIT_IsPlayingVesselWave3
DLLCLBK int IsPlayingVesselWave3(int, int) {
    return 0;
}
#endif
#ifndef OMIT_IsPlayingRadioVesselWave
DLLCLBK int IsPlayingRadioVesselWave(int) {
    return 0;
}
#endif
#ifndef OMIT_SoundOption3
DLLCLBK int SoundOption3(int id, int option, int value) {
    return Record({"option", Text(id), Text(option), Text(value)});
}
#endif
#ifndef NO_FREQUENCY_ENTRY
DLLCLBK int SetFrequency(int, int, int) {
    return 1;
}
#endif
#ifndef OMIT_ReplaceStockAudrix3
DLLCLBK int ReplaceStockAudrix3(int, const char*) {
    return 1;
}
#endif

DLLCLBK int LoadVesselWave3dAudrix4(int, int, const char*, int) {
    return 1;
}
DLLCLBK int Set3dWaveParametersAudrix4(int, int, double, double, double, double) {
    return 1;
}
#ifndef NO_3D_ENTRY
DLLCLBK int IsAudrix3dAudrix4() {
    return 1;
}
#endif
