// The crew handling that starts every step: members who came aboard are
// reported, a door zone clicked from outside moves its door and flips the
// vessel's single crew airlock, the crew-service notice is kept on screen, and
// the add-crew dialog moves on by at most one box.
#include "BoundedText.h"
#include "CrewManager.h"
#include "VEXA550.h"

namespace {

// Zone n is the handle of door n + 1, and airlock n belongs to door n + 1.
constexpr int kDoorZoneCount = 4;

const char* OrEmpty(const char* text) {
    return text ? text : "";
}

}  // namespace

void VEXA550::HandleCrew() {
    ReportCrewArrival();
    FollowDoorZones();
    crew.ShowServiceNotice("VEXA550");
    RunAddCrewDialog();
}

void VEXA550::ReportCrewArrival() {
    const int result = crew.StepCrew();
    if (result != kStepWalkedIn && result != kStepTransferredIn) return;
    const char* name = OrEmpty(crew.LastArrivalName());
    const char* role = OrEmpty(crew.CrewRoleOf(name));
    const int age = crew.CrewAgeOf(name);
    char text[kHudTextSize];
    if (result == kStepWalkedIn) {
        FormatText(text, sizeof text, "%s \"%s\" aged %i entered into our ship", role, name, age);
    } else {
        FormatText(text, sizeof text, "%s \"%s\" aged %i was transfered to our ship", role, name,
                   age);
    }
    ShowCrewMessage(text);
}

void VEXA550::FollowDoorZones() {
    const int zone = crew.PollActionZone();  // -1: no zone was clicked
    DoorState* door = DoorOfAirlock(zone);
    if (!door) return;
    *door = ToggleDoor(*door);
    FlipCrewAirlock();
}

void VEXA550::FlipCrewAirlock() {
    crew.SetAirlockOpen(crew.IsAirlockOpen() == 0 ? 1 : 0);
}

DoorState* VEXA550::DoorOfAirlock(int airlock) {
    DoorState* const doors[kDoorZoneCount] = {&door1State, &door2State, &door3State, &door4State};
    if (airlock < 0 || airlock >= kDoorZoneCount) return nullptr;
    return doors[airlock];
}
