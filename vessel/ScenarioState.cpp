// The helicopter's scenario block: the host's standard lines, the cargo lines,
// its own seven lines (gear, doors, ignition and the kept hover number), then
// the crew lines. Loading offers each line to the crew library, then the cargo
// library, then the own keys, then the host's parser.
//
// Each own line is matched by the first characters of its key, without regard
// to letter case; a field that cannot be read keeps its former value. A line
// that neither library took also goes to the host's parser.
#include <cstdio>
#include <cstring>

#include "BoundedText.h"
#include "VEXA550.h"
#include "platform/TextCase.h"

namespace {

constexpr int kValueSize = 64;

void WriteDoor(FILEHANDLE scn, const char* item, DoorState state, double pos) {
    char value[kValueSize];
    FormatText(value, sizeof value, "%d %0.4f", static_cast<int>(state), pos);
    oapiWriteScenario_string(scn, item, value);
}

bool HasKey(const char* line, const char* key, size_t length) {
    return platform::CompareNoCase(line, key, length) == 0;
}

// "%d%lf" into a state and a position; unread fields keep their values.
void ReadDoor(const char* rest, DoorState& state, double& pos) {
    int s = state;
    std::sscanf(rest, "%d%lf", &s, &pos);
    state = static_cast<DoorState>(s);
}

}  // namespace

void VEXA550::clbkSaveState(FILEHANDLE scn) {
    SaveDefaultState(scn);
    cargo.WriteCargoState(scn);
    char value[kValueSize];
    WriteDoor(scn, "GEAR", gearState, gearPos);
    WriteDoor(scn, "DOOR1", door1State, door1Pos);
    FormatText(value, sizeof value, "%d ", static_cast<int>(engineStopped));
    oapiWriteScenario_string(scn, "IGNITION", value);
    WriteDoor(scn, "DOOR2", door2State, door2Pos);
    FormatText(value, sizeof value, "%0.4f", hoverLevel);
    oapiWriteScenario_string(scn, "HOVER", value);
    WriteDoor(scn, "DOOR3", door3State, door3Pos);
    WriteDoor(scn, "DOOR4", door4State, door4Pos);
    crew.WriteCrewState(scn);
}

void VEXA550::clbkLoadStateEx(FILEHANDLE scn, void* status) {
    struct DoorKey {
        const char* key;
        DoorState& state;
        double& pos;
    };
    DoorKey doors[] = {{"GEAR", gearState, gearPos},
                       {"DOOR1", door1State, door1Pos},
                       {"DOOR2", door2State, door2Pos},
                       {"DOOR3", door3State, door3Pos},
                       {"DOOR4", door4State, door4Pos}};
    char* line = nullptr;
    while (oapiReadScenario_nextline(scn, line)) {
        // A line the crew or the cargo library takes goes no further.
        if (crew.ReadCrewStateLine(line) == 1) continue;
        if (cargo.ReadCargoStateLine(line) == 1) continue;
        for (DoorKey& d : doors) {
            const size_t n = std::strlen(d.key);
            if (HasKey(line, d.key, n)) ReadDoor(line + n, d.state, d.pos);
        }
        if (HasKey(line, "IGNITION", 8)) {
            int stopped = engineStopped;
            std::sscanf(line + 8, "%d", &stopped);
            engineStopped = stopped;
        }
        if (HasKey(line, "HOVER", 5)) std::sscanf(line + 5, "%lf", &hoverLevel);
        ParseScenarioLineEx(line, status);
    }
    SetAnimation(animGear, gearPos);
}
