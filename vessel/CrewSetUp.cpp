// The crew library's set-up, at the end of the class set-up: bound to the
// vessel, the crew service's version read, the set-up airlock box and EVA
// placement (an airlock selection replaces both), six seats, and the four door
// zones that a crew member outside can click. Results are not looked at: a
// missing or old crew service leaves the library refusing, and it says so on
// the debug line itself.
#include "CrewManager.h"
#include "VEXA550.h"

namespace {

constexpr double kDoorZoneRadius = 2;  // [m]
constexpr int kDoorZoneFlag = 1;
constexpr const char* kDoorZoneSound = "action_door.wav";

// The set-up airlock, closed: its box [m] in the vessel's frame and the EVA placement.
constexpr float kBoxXMin = -3, kBoxXMax = 0, kBoxYMin = -6, kBoxYMax = 6, kBoxZMin = 3,
                kBoxZMax = 6;
const VECTOR3 kEvaPosition = {{-1.88, -1.2778, 1.88}};  // [m]
const VECTOR3 kEvaRotation = {{0, 0, 0}};               // [rad]

struct DoorZoneRow {
    VECTOR3 position;  // [m] vessel frame
    const char* label;
};

// Zone ids are the rows' indices: the door numbers minus one.
const DoorZoneRow kDoorZones[] = {
    {{{-1.5, 0, 6}}, "Open/Close Left Door"},
    {{{1.5, 0, 6}}, "Open/Close Right Door"},
    {{{-1.5, 0, 3.37}}, "Open/Close Left Rear Door"},
    {{{1.5, 0, 3.37}}, "Open/Close Right Rear Door"},
};

}  // namespace

void VEXA550::SetUpCrew() {
    crew.Bind(GetHandle());
    crew.ServiceVersion();  // read once at set-up
    crew.SetAirlockBox(0, kBoxXMin, kBoxXMax, kBoxYMin, kBoxYMax, kBoxZMin, kBoxZMax);
    crew.SetEvaPlacement(kEvaPosition, kEvaRotation);
    crew.SetSeatLimit(kCrewSeats);
    int zone = 0;
    for (const DoorZoneRow& z : kDoorZones) {
        crew.AddActionZone(zone++, z.position, kDoorZoneRadius, kDoorZoneFlag, kDoorZoneSound,
                           z.label);
    }
    selectedCrewSlot = 0;
    ShowCrewMessage(
        "Welcome aboard ! E=EVA 1,2=select Kvor D=Open/Close airlock S=info M=add crew");
    addCrew.addCrewStep = kAddCrewIdle;
}
