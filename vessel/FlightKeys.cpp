// The flight keys: V cycles the cockpit camera positions, K switches the
// engine, G raises and lowers the gear. The slow parts (rotor spin-up, gear
// travel) happen per step.
#include "SoundClient.h"
#include "VEXA550.h"

namespace {

constexpr int kCameraIndexLast = 4;  // indices 3 and 4 keep the position of index 2
constexpr int kGearWaveSlot = 51;
constexpr int kStartWaveSlot = 52;
constexpr double kIgnitionHoverLevel = 0.1;

struct CameraPosition {
    VECTOR3 direction;
    VECTOR3 offset;  // [m]
};

const CameraPosition kCameraPositions[] = {
    {{{0, 0, 1}}, {{0.48, -1.1, 4.1}}},        // pilot
    {{{0, 0, 1}}, {{-0.48, -1.1, 4.1}}},       // co-pilot
    {{{0, -1, 0}}, {{0, -4.5181, 2.244843}}},  // looking down at the load
};

constexpr int kCameraPositionCount = sizeof kCameraPositions / sizeof kCameraPositions[0];

}  // namespace

void VEXA550::SetCameraPosition(int index) {
    if (index < 0 || index >= kCameraPositionCount) return;
    SetCameraDefaultDirection(kCameraPositions[index].direction);
    SetCameraOffset(kCameraPositions[index].offset);
    oapiCameraSetCockpitDir(0, 0, false);  // back to the default direction
}

int VEXA550::KeyCamera() {
    ++cameraIndex;
    if (cameraIndex > kCameraIndexLast) cameraIndex = 0;
    SetCameraPosition(cameraIndex);
    return 1;
}

int VEXA550::KeyIgnition() {
    if (engineStopped == 1) {
        engineStopped = 0;
        PlayWave(soundId, kStartWaveSlot, 0, 225, 0);
        SetThrusterLevel(thHover, kIgnitionHoverLevel);
    } else if (engineStopped == 0) {
        engineStopped = 1;
    }
    return 1;
}

int VEXA550::KeyGear() {
    PlayWave(soundId, kGearWaveSlot, 0, 225, 0);
    gearState = ToggleDoor(gearState);  // Opening raises the gear, Closing lowers it
    return 1;
}
