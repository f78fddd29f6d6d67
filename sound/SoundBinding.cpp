/*
 * Keeps the one binding of the process and fills or empties its entry-point pointers by name. The
 * library handle must be in place before either bind function runs; ConnectToAudrixDLL stores it,
 * clears the pointers, binds the 2-D set, checks it and then tries the 3-D set. Callers test a
 * pointer for null before using it.
 */
#include "SoundBinding.h"

namespace {

SoundBinding g_binding;  // zero-initialised: nothing bound, no directory

// Looks a symbol up and gives it the entry point's type (null when absent).
template <typename Fn>
Fn Lookup(platform::LibraryHandle library, const char* name) {
    // The cast checks nothing: the type must match what the library exports under that name, or
    // the call itself goes wrong.
    return reinterpret_cast<Fn>(platform::FindSymbol(library, name));
}

}  // namespace

SoundBinding& TheSoundBinding() {
    return g_binding;
}

// Emptying the first character is enough, as both texts are read as C strings. ConnectToAudrixDLL
// starts with this, so a default directory has to be set after connecting.
void ClearWaveDirectory(SoundBinding& binding) {
    binding.defaultDirectorySet = false;
    binding.defaultDirectory[0] = '\0';
    binding.wavePath[0] = '\0';
}

// Needed when the library is gone, so that no pointer leads into it, and before rebinding, so that
// 3-D pointers of an earlier connection do not outlive a connect that stops at the 2-D check.
void ClearEntryPoints(SoundBinding& binding) {
    binding.loadVesselWave = nullptr;
    binding.playVesselWave = nullptr;
    binding.playVesselExclusiveWave = nullptr;
    binding.stopVesselWave = nullptr;
    binding.isPlayingVesselWave = nullptr;
    binding.isPlayingRadioVesselWave = nullptr;
    binding.soundOption = nullptr;
    binding.setFrequency = nullptr;
    binding.getVesselSoundId = nullptr;
    binding.replaceStock = nullptr;
    binding.loadVesselWave3d = nullptr;
    binding.set3dWaveParameters = nullptr;
    binding.isAudrix3d = nullptr;
}

void BindEntryPoints(SoundBinding& b) {
    platform::LibraryHandle lib = b.library;
    b.loadVesselWave = Lookup<LoadVesselWaveAudrix3Fn>(lib, "LoadVesselWaveAudrix3");
    b.playVesselWave = Lookup<PlayVesselWaveAudrix3Fn>(lib, "PlayVesselWaveAudrix3");
    b.playVesselExclusiveWave =
        Lookup<PlayVesselExclusiveWaveAudrix3Fn>(lib, "PlayVesselExclusiveWaveAudrix3");
    b.stopVesselWave = Lookup<StopVesselWave3Fn>(lib, "StopVesselWave3");
    b.isPlayingVesselWave = Lookup<IsPlayingVesselWave3Fn>(lib, "IsPlayingVesselWave3");
    b.isPlayingRadioVesselWave =
        Lookup<IsPlayingRadioVesselWaveFn>(lib, "IsPlayingRadioVesselWave");
    b.soundOption = Lookup<SoundOption3Fn>(lib, "SoundOption3");
    b.setFrequency = Lookup<SetFrequencyFn>(lib, "SetFrequency");
    b.getVesselSoundId = Lookup<GetVesselSoundID3Fn>(lib, "GetVesselSoundID3");
    b.replaceStock = Lookup<ReplaceStockAudrix3Fn>(lib, "ReplaceStockAudrix3");
}

bool Bind3dEntryPoints(SoundBinding& b) {
    platform::LibraryHandle lib = b.library;
    b.loadVesselWave3d = Lookup<LoadVesselWave3dAudrix4Fn>(lib, "LoadVesselWave3dAudrix4");
    b.set3dWaveParameters = Lookup<Set3dWaveParametersAudrix4Fn>(lib, "Set3dWaveParametersAudrix4");
    b.isAudrix3d = Lookup<IsAudrix3dAudrix4Fn>(lib, "IsAudrix3dAudrix4");
    // On false the pointers that were found stay set. ConnectToAudrixDLL only logs this and goes
    // on with the 2-D service.
    return b.loadVesselWave3d && b.set3dWaveParameters && b.isAudrix3d;
}
