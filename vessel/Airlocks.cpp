// The four airlocks, one behind each door: 0 left front, 1 right front, 2 left
// rear, 3 right rear; airlock n belongs to door n + 1. The keys 0 and MINUS
// choose one, which gives the crew library its box, its docking port and the
// EVA placement; D opens or closes the crew airlock and the chosen airlock's door.
#include "CrewManager.h"
#include "VEXA550.h"

namespace {

constexpr int kAirlockFirst = 0;
constexpr int kAirlockLast = 3;

struct AirlockRow {
    const char* name;                          // shown when the airlock is chosen
    const char* openText;                      // shown by D when the crew airlock is now open
    const char* closedText;                    // ... and when it is now closed
    float xMin, xMax, yMin, yMax, zMin, zMax;  // [m] the box in the vessel's frame
    VECTOR3 evaPosition;                       // [m]
    VECTOR3 evaRotation;                       // [rad] about x, y, z
};

const AirlockRow kAirlocks[] = {
    {"Left Front Airlock Selected",
     "Left Front Airlock is now open",
     "Left Airlock is now closed",
     0.9f,
     2.5f,
     -4,
     3,
     4.6f,
     6,
     {{-1.88, -1.2778, 5.0}},
     {{0, 0, 0}}},
    {"Right Front Airlock Selected",
     "Right Front Airlock is now open",
     "Right Front Airlock is now closed",
     0,
     3,
     -6,
     6,
     4.6f,
     6,
     {{1.88, -1.2778, 5.0}},
     {{0, 0, 0}}},
    {"Left Rear Airlock Selected",
     "Left Rear Airlock is now open",
     "Left Rear Airlock is now closed",
     -1,
     3,
     -6,
     6,
     3,
     4.5f,
     {{-1.5, -1.2778, 3.7}},
     {{0, 3, 0}}},
    {"Right Rear Airlock Selected",
     "Right Rear Airlock is now open",
     "Right Rear Airlock is now closed",
     0.9f,
     2.5f,
     -6,
     6,
     3,
     4.5f,
     {{1.5, -1.2778, 3.7}},
     {{0, 3, 0}}},
};

const AirlockRow* AirlockAt(int index) {
    if (index < kAirlockFirst || index > kAirlockLast) return nullptr;
    return &kAirlocks[index];
}

}  // namespace

void VEXA550::SelectAirlock() {
    const AirlockRow* row = AirlockAt(selectedAirlock);
    if (!row) return;
    const int open = crew.IsAirlockOpen();  // the airlock stays open or closed across a choice
    crew.SetAirlockIndex(selectedAirlock);
    crew.SetAirlockBox(open, row->xMin, row->xMax, row->yMin, row->yMax, row->zMin, row->zMax);
    crew.SetEvaPlacement(row->evaPosition, row->evaRotation);
    activeAirlock = selectedAirlock;
}

int VEXA550::KeyPreviousAirlock() {
    if (selectedAirlock > kAirlockFirst) --selectedAirlock;
    return ChooseAirlock();
}

int VEXA550::KeyNextAirlock() {
    if (selectedAirlock < kAirlockLast) ++selectedAirlock;
    return ChooseAirlock();
}

// Shows the chosen airlock's name, also when the index was already at its end,
// and applies the airlock again.
int VEXA550::ChooseAirlock() {
    if (const AirlockRow* row = AirlockAt(selectedAirlock)) ShowCrewMessage(row->name);
    SelectAirlock();
    return 1;
}

int VEXA550::KeyAirlockDoor() {
    FlipCrewAirlock();
    const AirlockRow* row = AirlockAt(activeAirlock);
    DoorState* door = DoorOfAirlock(activeAirlock);
    if (!row || !door) return 0;
    *door = ToggleDoor(*door);  // the rule of the gear key
    ShowCrewMessage(crew.IsAirlockOpen() == 1 ? row->openText : row->closedText);
    return 0;  // the host sees the key as well
}
