// ConnectToAudrixDLL: finds the sound service among the libraries the process
// has loaded (it is never loaded from here), binds its entry points and asks it
// for the vessel's id.
#include "SoundBinding.h"
#include "SoundClient.h"

namespace {

const char kServiceLibrary[] = "Audrix.dll";

const char kNullHandleText[] =
    "ERR01= Vessel->ConnectToAudrixDLL: A vessel passed a NULL handle to this function";
const char kNotLoadedText[] =
    "ERR01= Vessel->ConnectToAudrixDLL: Unable to connect to Audrix - not installed or activated";
const char kOutdatedText[] =
    "ERR02= ConnectToAudrixDLL (4.0 SDK): Unable to find routines. Missing or outdated Audrix "
    "(<3.0?)";
const char kNo3dText[] =
    "ERR04= Error finding Audrix 4.0 (3d) function. Reverting to Audrix 3.5 function (2d).";
const char kNoIdText[] = "ERR03= unable to connect to GetMyID, Older Audrix.dll ?";

// Every 2-D entry point the client needs besides the id function.
bool Has2dEntryPoints(const SoundBinding& b) {
    return b.loadVesselWave && b.playVesselWave && b.stopVesselWave && b.isPlayingVesselWave &&
           b.isPlayingRadioVesselWave && b.playVesselExclusiveWave && b.soundOption &&
           b.setFrequency && b.replaceStock;
}

// Keeps one reference to the service: finding it again gives the same library,
// whose extra reference is dropped.
void HoldLibrary(SoundBinding& b, platform::LibraryHandle found) {
    if (b.library == found) {
        platform::UnloadLibrary(found);
        return;
    }
    if (b.library) platform::UnloadLibrary(b.library);
    b.library = found;
}

void ReleaseLibrary(SoundBinding& b) {
    if (b.library) platform::UnloadLibrary(b.library);
    b.library = nullptr;
}

}  // namespace

int ConnectToAudrixDLL(OBJHANDLE hVessel) {
    SoundBinding& b = TheSoundBinding();
    ClearWaveDirectory(b);
    if (!hVessel) {
        WriteSoundLog(kNullHandleText, "");
        return -1;
    }
    platform::LibraryHandle found = platform::FindLoadedLibrary(kServiceLibrary);
    if (!found) {
        // Nothing stays bound to a library that is not there.
        ReleaseLibrary(b);
        ClearEntryPoints(b);
        WriteSoundLog(kNotLoadedText, "");
        return -1;
    }
    HoldLibrary(b, found);
    ClearEntryPoints(b);
    BindEntryPoints(b);
    if (!Has2dEntryPoints(b)) {
        WriteSoundLog(kOutdatedText, "");
        return -1;
    }
    if (!Bind3dEntryPoints(b)) WriteSoundLog(kNo3dText, "");
    if (!b.getVesselSoundId) {
        WriteSoundLog(kNoIdText, "");
        return -1;
    }
    return b.getVesselSoundId(hVessel);
}
