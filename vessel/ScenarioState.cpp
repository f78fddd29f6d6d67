// The helicopter's scenario block: the host's standard lines, the cargo lines,
// its own seven lines (gear, doors, ignition and the kept hover number), then
// the crew lines. Loading offers each line to the crew library, then the cargo
// library, then the own keys, then the host's parser.
//
// Each own line is matched by the first characters of its key, without regard
// to letter case; a field that cannot be read keeps its former value. A line
// that neither library took also goes to the host's parser.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "BoundedNumber.h"
#include "BoundedText.h"
#include "VEXA550.h"
#include "WritableText.h"
#include "platform/TextCase.h"

namespace {

constexpr int kValueSize = 64;
constexpr int kLogSize = 320;  // a 255-character line and the words around it

void WriteDoor(FILEHANDLE scn, const char* item, DoorState state, double pos) {
    char value[kValueSize];
    char key[kValueSize];  // the simulator's writer takes its item as writable text
    FormatText(value, sizeof value, "%d %0.4f", static_cast<int>(state), pos);
    CopyText(key, sizeof key, item);
    oapiWriteScenario_string(scn, key, value);
}

bool HasKey(const char* line, const char* key, size_t length) {
    return platform::CompareNoCase(line, key, length) == 0;
}

// What the own lines' numbers can mean: a state is any 32-bit DoorState (3 and
// more move as Opening, a negative one stays put until toggled); a position lies
// between 0 and 1. The hover number is kept as it is read and written back,
// used for nothing else: any finite number whose four-decimal text fits its
// value (up to 1e50 in size, that text has at most 57 characters).
constexpr int64_t kLowestState = INT32_MIN;
constexpr int64_t kHighestState = INT32_MAX;
constexpr double kLowestPosition = 0.0;
constexpr double kHighestPosition = 1.0;
constexpr double kLargestHover = 1e50;

void Log(const char* what, const char* line) {
    char message[kLogSize];
    FormatText(message, sizeof message, "VEXA550: %s: %s", what, line);
    oapiWriteLog(message);
}

// A number that is there but cannot mean anything is refused: the field keeps
// its value and the log names the line.
void Refuse(const char* line) {
    Log("number refused, former value kept", line);
}

// Reads fields the way sscanf's "%d" and "%lf" do (leading blanks skipped; a
// field that cannot be read, with every field after it, keeps its value), but
// only numbers within their range are taken. Gives where the next field starts,
// or null when no number was there.
const char* ReadInt(const char* text, int64_t lo, int64_t hi, int32_t& field, const char* line) {
    int64_t v = 0;
    const char* end = nullptr;
    if (ReadBoundedInt(text, lo, hi, v, &end)) {
        field = static_cast<int32_t>(v);
    } else if (end != text) {
        Refuse(line);
    }
    return end != text ? end : nullptr;
}

const char* ReadReal(const char* text, double lo, double hi, double& field, const char* line) {
    const char* end = nullptr;
    if (!ReadBoundedReal(text, lo, hi, field, &end) && end != text) Refuse(line);
    return end != text ? end : nullptr;
}

// A position beyond 0..1 (infinities too) is taken at the end it passed, with
// a warning: the state on its line is taken as well, and an open door saved at
// 1.00004 must load open at 1, not open at the shut end it had before. Only nan,
// which lies nowhere, is refused.
void ReadPosition(const char* text, double& pos, const char* line) {
    const char* end = nullptr;
    if (ReadBoundedReal(text, kLowestPosition, kHighestPosition, pos, &end) || end == text) return;
    const double v = std::strtod(text, nullptr);
    if (std::isnan(v)) {
        Refuse(line);
        return;
    }
    pos = v < kLowestPosition ? kLowestPosition : kHighestPosition;
    Log("position beyond 0..1, taken at its end", line);
}

// A state and a position; unread fields keep their values.
void ReadDoor(const char* rest, DoorState& state, double& pos, const char* line) {
    int32_t s = state;
    const char* next = ReadInt(rest, kLowestState, kHighestState, s, line);
    state = static_cast<DoorState>(s);
    if (next) ReadPosition(next, pos, line);
}

}  // namespace

void VEXA550::clbkSaveState(FILEHANDLE scn) {
    SaveDefaultState(scn);
    cargo.WriteCargoState(scn);
    char value[kValueSize];
    WriteDoor(scn, "GEAR", gearState, gearPos);
    WriteDoor(scn, "DOOR1", door1State, door1Pos);
    FormatText(value, sizeof value, "%d ", static_cast<int>(engineStopped));
    oapiWriteScenario_string(scn, Writable("IGNITION").get(), value);
    WriteDoor(scn, "DOOR2", door2State, door2Pos);
    FormatText(value, sizeof value, "%0.4f", hoverLevel);
    oapiWriteScenario_string(scn, Writable("HOVER").get(), value);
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
            if (HasKey(line, d.key, n)) ReadDoor(line + n, d.state, d.pos, line);
        }
        // Any 32-bit value is an engine state (only 0 and 1 move the rotor).
        if (HasKey(line, "IGNITION", 8))
            ReadInt(line + 8, INT32_MIN, INT32_MAX, engineStopped, line);
        if (HasKey(line, "HOVER", 5))
            ReadReal(line + 5, -kLargestHover, kLargestHover, hoverLevel, line);
        ParseScenarioLineEx(line, status);
    }
    SetAnimation(animGear, gearPos);
}
