// After the scenario state is in place, the vessel binds the sound service,
// loads its three waves into their slots and sets its sound options. Without the
// service the id stays -1 and every later sound call of the vessel does nothing.
#include "SoundClient.h"
#include "VEXA550.h"

namespace {

constexpr const char* kWaveDirectory = "Sound\\_CustomVesselsSounds\\VEXA550\\";

struct WaveRow {
    int slot;
    const char* path;
    int loadType;
};

// Loaded with their full paths, before the default directory is set.
const WaveRow kWaves[] = {
    {50, "Sound\\_CustomVesselsSounds\\VEXA550\\VEXA550ENGINES.wav", 2},
    {51, "Sound\\_CustomVesselsSounds\\VEXA550\\VEXA550GEAR.wav", 1},  // the gear key
    {52, "Sound\\_CustomVesselsSounds\\VEXA550\\VEXASTART.wav", 2},    // the engine start
};

struct SoundOptionRow {
    int option, value;
};

const SoundOptionRow kSoundOptions[] = {{5, 0}, {7, 0}, {1, 0}, {13, 1}, {14, 1}, {16, 0}, {17, 0}};

}  // namespace

void VEXA550::clbkPostCreation() {
    soundId = ConnectToAudrixDLL(GetHandle());
    for (const WaveRow& w : kWaves) LoadWave(soundId, w.slot, w.path, w.loadType);
    SetMyDefaultWaveDirectory(kWaveDirectory);
    for (const SoundOptionRow& o : kSoundOptions) SetSoundOption(soundId, o.option, o.value);
}
