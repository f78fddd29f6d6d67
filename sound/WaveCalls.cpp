// The guarded calls into the sound service: each checks that its entry point is
// bound and that id, slot and option lie within their ranges before the
// service sees anything.
#include <cctype>
#include <cstdio>
#include <cstring>

#include "SoundBinding.h"
#include "SoundClient.h"

namespace {

const char kWavePrefix[] = "Sound\\_CustomVesselsSounds\\";
constexpr size_t kWavePrefixLength = sizeof(kWavePrefix) - 1;  // 27 characters

const char kNoDirectoryText[] = "SetMyDefaultWaveDirectory - No string";
const char kBadPrefixText[] =
    "SetMyDefaultWaveDirectory - Missing 'Sound\\_CustomVesselsSounds\\' at start";

// Whether text begins with prefix, letters compared without regard to case.
bool StartsWithNoCase(const char* text, const char* prefix, size_t length) {
    for (size_t i = 0; i < length; ++i) {
        if (std::tolower(static_cast<unsigned char>(text[i])) !=
            std::tolower(static_cast<unsigned char>(prefix[i])))
            return false;  // also stops at the end of a shorter text
    }
    return true;
}

// Fills the composed path: the default directory (when set) and the name.
// False, with the path empty, when the two do not fit its buffer.
bool ComposeWavePath(SoundBinding& b, const char* fileName) {
    b.wavePath[0] = '\0';
    if (!fileName) return true;
    const char* directory = b.defaultDirectorySet ? b.defaultDirectory : "";
    int length = std::snprintf(b.wavePath, sizeof b.wavePath, "%s%s", directory, fileName);
    if (length < 0 || length >= kSoundPathSize) {
        b.wavePath[0] = '\0';
        return false;
    }
    return true;
}

}  // namespace

int SetMyDefaultWaveDirectory(const char* directory) {
    if (!directory) {
        WriteSoundLog(kNoDirectoryText, "");
        return 0;
    }
    if (!StartsWithNoCase(directory, kWavePrefix, kWavePrefixLength)) {
        WriteSoundLog(kBadPrefixText, "");
        return 0;
    }
    size_t length = std::strlen(directory);
    bool addsBackslash = directory[length - 1] != '\\';  // length >= 27 here
    // The directory, its final backslash and the terminator must all fit; a
    // text that does not is refused whole and the old directory stays.
    if (length + (addsBackslash ? 1 : 0) + 1 > static_cast<size_t>(kSoundPathSize)) return 0;
    SoundBinding& b = TheSoundBinding();
    std::snprintf(b.defaultDirectory, sizeof b.defaultDirectory, "%s%s", directory,
                  addsBackslash ? "\\" : "");
    b.defaultDirectorySet = true;
    return 1;
}

int LoadWave(int id, int slot, const char* fileName, int loadType) {
    SoundBinding& b = TheSoundBinding();
    if (!b.loadVesselWave || !IsSoundId(id) || !IsWaveSlot(slot)) return 0;
    if (!ComposeWavePath(b, fileName)) return 0;
    return b.loadVesselWave(id, slot, b.wavePath, loadType);
}

int PlayWave(int id, int slot, int p3, int p4, int p5) {
    SoundBinding& b = TheSoundBinding();
    if (!b.playVesselWave || !IsSoundId(id) || !IsWaveSlot(slot)) return 0;
    return b.playVesselWave(id, slot, p3, p4, p5);
}

int SetSoundOption(int id, int option, int value) {
    SoundBinding& b = TheSoundBinding();
    if (!b.soundOption || !IsSoundOption(option) || !IsSoundId(id)) return 0;
    return b.soundOption(id, option, value);
}
