/*
 * Connects the simulator's vessel callbacks to a crew manager and keeps the ship's own small state
 * beside it. Class setup binds the manager and describes the airlock, seats and action zone to it;
 * loading restores state line by line, and saving writes the same item names back. Steps and key
 * presses then call the manager and store its results in members. The airlock state is held both
 * here and in the manager, so a change has to reach both.
 */
#include "CrewShip.h"

#include <cstdio>
#include <cstring>

#include "common/NoThrow.h"
#include "CrewText.h"

namespace crewship {
namespace {

// The airlock box beside the ship's left side, forward of the centre [m].
constexpr float kBoxXMin = -3.0f, kBoxXMax = 0.0f;
constexpr float kBoxYMin = -6.0f, kBoxYMax = 6.0f;
constexpr float kBoxZMin = 3.0f, kBoxZMax = 6.0f;
const VECTOR3 kEvaPos = {{-1.88, -1.2778, 1.88}};  // [m] just behind the box
const VECTOR3 kAirlockZonePos = {{-4, 0, 4.5}};    // [m] outside the airlock door
// The centre lies 1 m outside the box face at x = -3, so a radius of 2 m reaches x = -2, inside
// the box.
constexpr double kAirlockZoneRadiusM = 2.0;
constexpr int kAirlockZoneId = 0;
constexpr int kDefaultSeats = 6;
constexpr int kPortCount = 2;
const char kAddonName[] = "CrewShip";

// True only when the name is followed by a space and a number, so AIRLOCK does not match a line
// starting with AIRLOCKX. The name is compared first, which keeps line[n] within the string. On
// false, value is unchanged.
bool ReadIntItem(const char* line, const char* item, int& value) {
    size_t n = std::strlen(item);
    if (std::strncmp(line, item, n) != 0 || line[n] != ' ') return false;
    return std::sscanf(line + n, "%d", &value) == 1;
}

void WriteIntItem(FILEHANDLE scn, const char* item, int value) {
    // An int takes at most 11 characters and a terminator, so 16 bytes hold any value.
    char name[32], text[16];
    crew::FormatText(name, sizeof name, "%s", item);
    crew::FormatText(text, sizeof text, "%d", value);
    oapiWriteScenario_string(scn, name, text);
}

}  // namespace

CrewShip::CrewShip(OBJHANDLE hVessel, int flightModel) : VESSEL2(hVessel, flightModel) {}

void CrewShip::clbkSetClassCaps(FILEHANDLE cfg) {
    services::NoThrow("CrewShip clbkSetClassCaps", [&] {
        int seats = kDefaultSeats;
        oapiReadItem_int(cfg, "Seats", seats);
        bindResult = crew.Bind(GetHandle());
        crew.SetAirlockBox(airlockOpen, kBoxXMin, kBoxXMax, kBoxYMin, kBoxYMax, kBoxZMin, kBoxZMax);
        crew.SetEvaPlacement(kEvaPos, _V(0, 0, 0));
        crew.SetSeatLimit(seats);
        crew.AddActionZone(kAirlockZoneId, kAirlockZonePos, kAirlockZoneRadiusM, 1,
                           "action_door.wav", "Open/Close Airlock");
    });
}

void CrewShip::clbkLoadStateEx(FILEHANDLE scn, void* status) {
    services::NoThrow("CrewShip clbkLoadStateEx", [&] {
        char* line = nullptr;
        while (oapiReadScenario_nextline(scn, line)) {
            // The manager sees each line first; a line that neither it nor the ship takes goes on
            // to the default parser.
            if (crew.ReadCrewStateLine(line) == 1) continue;
            int value = 0;
            if (ReadIntItem(line, "AIRLOCK", value)) {
                airlockOpen = value ? 1 : 0;
                crew.SetAirlockOpen(airlockOpen);
            } else if (ReadIntItem(line, "ZONEHITS", value)) {
                zoneHits = value;
            } else if (!ReadIntItem(line, "LASTLEAVE", lastLeave) &&
                       !ReadIntItem(line, "LASTARRIVAL", lastArrival)) {
                ParseScenarioLineEx(line, status);
            }
        }
    });
}

void CrewShip::clbkSaveState(FILEHANDLE scn) {
    services::NoThrow("CrewShip clbkSaveState", [&] {
        SaveDefaultState(scn);
        // The names must match those in clbkLoadStateEx. The selected slot and port are not saved.
        WriteIntItem(scn, "AIRLOCK", airlockOpen);
        WriteIntItem(scn, "ZONEHITS", zoneHits);
        WriteIntItem(scn, "LASTLEAVE", lastLeave);
        WriteIntItem(scn, "LASTARRIVAL", lastArrival);
        crew.WriteCrewState(scn);
    });
}

void CrewShip::ToggleAirlock() {
    airlockOpen = airlockOpen ? 0 : 1;
    crew.SetAirlockOpen(airlockOpen);
}

void CrewShip::clbkPostStep(double, double, double) {
    services::NoThrow("CrewShip clbkPostStep", [&] {
        int arrived = crew.StepCrew();
        // Steps without an arrival leave the earlier result in place.
        if (arrived > 0) lastArrival = arrived;
        // The zone's id is 0, so the result is compared with it and not tested for truth.
        if (crew.PollActionZone() == kAirlockZoneId) {
            ++zoneHits;
            ToggleAirlock();
        }
        crew.ShowServiceNotice(kAddonName);
    });
}

int CrewShip::clbkConsumeBufferedKey(DWORD key, bool down, char*) {
    return services::NoThrow("CrewShip clbkConsumeBufferedKey", 0, [&] {
        // Returning 0 leaves the key to the simulator, 1 marks it as used. Key releases are not
        // used.
        if (!down) return 0;
        switch (key) {
            case OAPI_KEY_E:
                lastLeave = crew.SendOnEva(crew.CrewNameAt(selectedSlot));
                return 1;
            case OAPI_KEY_J:
                lastLeave = crew.EjectCrew(crew.CrewNameAt(selectedSlot));
                return 1;
            case OAPI_KEY_O:
                ToggleAirlock();
                return 1;
            case OAPI_KEY_C:
                // With three aboard the selection runs 0, 1, 2, 0; the count is tested first
                // because a modulo by zero is undefined.
                selectedSlot = crew.CrewCount() > 0 ? (selectedSlot + 1) % crew.CrewCount() : 0;
                return 1;
            case OAPI_KEY_P:
                selectedPort = (selectedPort + 1) % kPortCount;
                crew.SetAirlockIndex(selectedPort);
                return 1;
            default:
                return 0;
        }
    });
}

}  // namespace crewship

// The host owns the object from here until ovcExit.
DLLCLBK VESSEL* ovcInit(OBJHANDLE hVessel, int flightModel) {
    return services::NoThrow("CrewShip ovcInit", static_cast<VESSEL*>(nullptr), [&] {
        return static_cast<VESSEL*>(new crewship::CrewShip(hVessel, flightModel));
    });
}

// The simulator's VESSEL has no virtual destructor: the vessel is deleted as
// the CrewShip it is.
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdelete-non-virtual-dtor"
#endif
DLLCLBK void ovcExit(VESSEL* vessel) {
    // The cast is unchecked, so vessel must be a CrewShip, as ovcInit creates.
    services::NoThrow("CrewShip ovcExit", [&] { delete static_cast<crewship::CrewShip*>(vessel); });
}
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif
