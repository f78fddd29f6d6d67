// The cargo lines of the carrier's scenario block: one "HOLK" item per line, each
// holding whole slot items "@@slot,open,occupied,mass," with "name," after an
// occupied slot's mass. A bad item is skipped on its own; the items after it
// on the same line are still read.
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "CargoManager.h"
#include "GrappleResults.h"
#include "BoundedNumber.h"
#include "BoundedText.h"
#include "WritableText.h"

namespace {

constexpr const char* kScenarioItem = "HOLK";
constexpr const char* kLineStart = "HOLK @@";  // the item, exactly one blank, the marker
constexpr const char* kItemMarker = "@@";
constexpr size_t kMarkerLength = 2;
constexpr size_t kWrittenLineLength = 70;  // a line is written once it is longer
constexpr int kItemSize = 160;             // an item with the longest name, terminator included
constexpr int kLineSize = kWrittenLineLength + kItemSize;

// The simulator's writer takes its item as writable text.
void WriteItem(FILEHANDLE scn, char* value) {
    char item[] = "HOLK";
    oapiWriteScenario_string(scn, item, value);
}

// A slot's mass as written: cut toward zero to whole kilograms.
int WholeKilograms(double mass) {
    if (!(mass > INT_MIN && mass < INT_MAX)) return 0;
    return static_cast<int>(mass);
}

// The integer at text, read like the C library's decimal conversion; no
// digits give 0.
long FieldValue(const char* text) {
    return std::strtol(text, nullptr, 10);
}

// The next ',' at or after from and before end; null when there is none.
char* NextComma(char* from, const char* end) {
    for (char* c = from; c < end; ++c)
        if (*c == ',') return c;
    return nullptr;
}

}  // namespace

void CargoManager::WriteCargoState(FILEHANDLE scn) {
    if (!enabled || setupState != kCargoStateDeclared || !scn) return;
    char line[kLineSize] = "";
    for (int k = 0; k < kCargoSlotCount; ++k) {
        CargoSlot& s = slots[k];
        if (!s.declared) continue;
        if (!s.occupied) s.mass = 0.0;
        char item[kItemSize];
        FormatText(item, sizeof item, "@@%i,%i,%i,%i,", k, s.open, s.occupied,
                   WholeKilograms(s.mass));
        if (s.occupied) {
            AppendText(item, sizeof item, s.configName);
            AppendText(item, sizeof item, ",");
        }
        AppendText(line, sizeof line, item);
        if (std::strlen(line) > kWrittenLineLength) {
            WriteItem(scn, line);
            line[0] = '\0';
        }
    }
    if (line[0]) WriteItem(scn, line);
}

int CargoManager::ReadCargoStateLine(char* line) {
    if (!enabled || setupState != kCargoStateDeclared || !line) return 0;
    char* next = std::strstr(line, kLineStart);
    if (!next) return 0;
    next += std::strlen(kScenarioItem) + 1;
    while ((next = std::strstr(next, kItemMarker))) next = ReadCargoItem(next);
    return 1;
}

// A slot that held cargo from an earlier item gives it up before the item
// sets the slot anew, so the mesh and the mass leave with it.
void CargoManager::UnloadSlot(int slot) {
    if (!slots[slot].occupied) return;
    RefreshBaseEmptyMass();
    if (vessel) vessel->DelMesh(slot + kCargoMeshIndexBase, false);
    EmptySlot(slot);
    RecountCargo();
}

// Reads the item at item (its marker) and gives where the search for the next
// one goes on. A malformed item ends at the next marker.
char* CargoManager::ReadCargoItem(char* item) {
    char* fields = item + kMarkerLength;
    char* next = std::strstr(fields, kItemMarker);
    const char* end = next ? next : fields + std::strlen(fields);

    long slot = FieldValue(fields);
    if (slot < 0 || slot >= kCargoSlotCount) return fields;
    CargoSlot& s = slots[slot];

    char* openComma = NextComma(fields, end);
    if (!openComma) return fields;
    long open = FieldValue(openComma + 1);
    if (open != 0 && open != 1) return fields;  // the slot keeps its flag
    s.open = static_cast<int>(open);

    char* occupiedComma = NextComma(openComma + 1, end);
    if (!occupiedComma) return fields;
    long occupied = FieldValue(occupiedComma + 1);
    UnloadSlot(static_cast<int>(slot));
    if (occupied != 1) return fields;  // 0: empty as wanted; anything else: left empty

    char* massComma = NextComma(occupiedComma + 1, end);
    if (!massComma) return fields;
    // A grappled vessel brings its own mass aboard, which may be above the 10000 kg
    // of any counted cargo; such a mass is written, so it is read back too. A mass
    // without digits (nan, inf) is not 0 kg: the item keeps its type's own mass.
    int64_t mass = 0;
    const char* massEnd = nullptr;
    const bool massRead = ReadBoundedInt(
        massComma + 1, 0, static_cast<int64_t>(kLargestSavedMass_kg), mass, &massEnd);
    if (!massRead && massEnd != massComma + 1) return fields;

    char* nameStart = NextComma(massComma + 1, end);
    char* nameEnd = nameStart ? NextComma(nameStart + 1, end) : nullptr;
    if (!nameEnd) return fields;
    ++nameStart;
    *nameEnd = '\0';  // the name ends in place
    char* after = nameEnd + 1;
    if (nameEnd - nameStart > kCargoNameLength) return after;

    CopyText(s.configName, sizeof s.configName, nameStart);
    s.mass = static_cast<double>(mass);
    int r = LoadCargoIntoSlot(nameStart, static_cast<int>(slot));
    if (r != kLoadDone) {
        EmptySlot(static_cast<int>(slot));
        return after;
    }
    if (!massRead) {
        oapiWriteLog(
            Writable("HOLK: a cargo mass that is no number, the type's own mass taken").get());
        return after;
    }
    // A grappled cargo's own mass survives saving and loading, to the kilogram.
    if (s.mass != static_cast<double>(mass)) {
        s.mass = static_cast<double>(mass);
        RecountCargo();
    }
    return after;
}
