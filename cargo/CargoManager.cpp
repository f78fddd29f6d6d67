// Set-up of the cargo manager: binding to the carrier, declaring slots and the
// settings with their ranges.
#include "CargoManager.h"

#include <cstdio>

#include "CargoNames.h"
#include "BoundedText.h"
#include "platform/SimPath.h"

namespace {

constexpr double kDefaultGrappleRange = 50.0;  // [m]
constexpr double kMinGrappleRange = 3.0;       // [m]
constexpr double kMaxGrappleRange = 10000.0;   // [m]
constexpr double kDefaultReleaseSpeed = 0.05;
constexpr double kMaxReleaseSpeed = 5.0;
constexpr double kDefaultMassLimit = 1000000.0;  // [kg]
constexpr double kMaxMassLimit = 1e7;            // [kg]

// The ground release grid: 4 columns and 10 rows, 1.4 m apart, the columns
// centred on the origin's x and the rows running from its z towards -z.
constexpr int kReleaseGridColumns = 4;
constexpr double kReleaseGridSpacing = 1.4;      // [m]
// Column 1 lands at 1.4 - 3.5 = -2.1 m and column 4 at 5.6 - 3.5 = +2.1 m, which centres the four
// columns on the origin.
constexpr double kReleaseGridFirstColumn = 3.5;  // [m] subtracted from column 1 x 1.4

// Only the file's existence counts: it is opened and closed again without being read.
bool PresenceFileFound() {
    std::FILE* f = platform::OpenSimFile(kCargoPresenceFile, "r");
    if (!f) return false;
    std::fclose(f);
    return true;
}

bool IsSlotIndex(int slot) {
    return slot >= 0 && slot < kCargoSlotCount;
}

}  // namespace

// Returns 1 only with the presence file found and a vessel interface obtained. The defaults are
// set before either test, so a refused call still leaves the slots empty and the settings in
// range.
int CargoManager::Bind(OBJHANDLE hCarrier) {
    for (int k = 0; k < kCargoSlotCount; ++k) ResetSlot(k);
    enabled = PresenceFileFound() ? 1 : 0;
    hVessel = hCarrier;
    grappleRange = kDefaultGrappleRange;
    releaseSpeed = kDefaultReleaseSpeed;
    cargoCount = 0;
    totalCargoMass = 0.0;
    massLimit = kDefaultMassLimit;
    CopyText(typeText, sizeof typeText, "none");
    typeIndex = -1;
    typeCount = 0;
    // Must follow both the slot reset, which zeroes the release points, and the setting of
    // enabled, without which this call does nothing.
    SetReleaseOrigin(_V(0, 0, 0));

    vessel = hCarrier ? oapiGetVesselInterface(hCarrier) : nullptr;
    if (!vessel) return 0;
    // With no cargo counted, -1 cannot equal a real empty mass, so the first RefreshBaseEmptyMass
    // takes the carrier's current value as the base.
    baseEmptyMass = -1.0;
    if (!enabled) return 0;
    ScanCargoTypes();
    setupState = kCargoStateBound;
    return 1;
}

void CargoManager::ResetSlot(int slot) {
    if (!IsSlotIndex(slot)) return;
    CargoSlot& s = slots[slot];
    s = CargoSlot{};
    s.open = 1;
    s.visibilityMode = MESHVIS_EXTERNAL;
}

// The slot's release point is left as SetReleaseOrigin placed it.
void CargoManager::DefineSlot(int slot, VECTOR3 position, VECTOR3 rotation) {
    if (!IsSlotIndex(slot) || !enabled) return;
    if (setupState != kCargoStateBound && setupState != kCargoStateDeclared) {
        // Declaring before a completed Bind would leave slots without a carrier.
        enabled = 0;
        return;
    }
    CargoSlot& s = slots[slot];
    s.position = position;
    s.rotation = rotation;
    s.declared = 1;
    s.open = 1;
    s.occupied = 0;
    s.visibilityMode = MESHVIS_EXTERNAL;
    CopyText(s.description, sizeof s.description, "");
    CopyText(s.configName, sizeof s.configName, "");
    CopyText(s.forceName, sizeof s.forceName, "");
    setupState = kCargoStateDeclared;
}

void CargoManager::SetSlotMeshVisibility(int slot, int mode) {
    if (!enabled || !IsSlotIndex(slot) || !slots[slot].declared) return;
    slots[slot].visibilityMode = mode;
    // An empty slot's mode takes effect when cargo is next loaded into it.
    if (slots[slot].occupied && vessel)
        vessel->SetMeshVisibilityMode(slot + kCargoMeshIndexBase, static_cast<WORD>(mode));
}

// A value out of range is ignored and the previous setting stays; NaN fails both comparisons and
// is ignored too.
void CargoManager::SetReleaseSpeed(double speed) {
    if (enabled && speed >= 0.0 && speed <= kMaxReleaseSpeed) releaseSpeed = speed;
}

// The limit is tested when cargo is loaded, so lowering it removes nothing already aboard.
void CargoManager::SetMassLimit(double kg) {
    if (enabled && kg >= 0.0 && kg <= kMaxMassLimit) massLimit = kg;
}

void CargoManager::SetGrappleRange(int metres) {
    if (enabled && metres >= kMinGrappleRange && metres <= kMaxGrappleRange) grappleRange = metres;
}

void CargoManager::SetReleaseOrigin(VECTOR3 origin) {
    if (!enabled) return;
    for (int k = 0; k < kCargoSlotCount; ++k) {
        // Slot 5 gives column 2, row 1: x is 2.8 - 3.5 = -0.7 m and z is -1.4 m from the origin.
        int column = k % kReleaseGridColumns + 1;
        int row = k / kReleaseGridColumns;
        slots[k].releasePoint =
            _V(origin.x + column * kReleaseGridSpacing - kReleaseGridFirstColumn, origin.y,
               origin.z - row * kReleaseGridSpacing);
    }
}

// Returns the lowest matching index, or -1. Pass exactly 0 for a free slot or 1 for a loaded one;
// closed slots are skipped either way.
int CargoManager::FirstSlotWith(int occupied) const {
    for (int k = 0; k < kCargoSlotCount; ++k) {
        const CargoSlot& s = slots[k];
        if (s.declared && s.occupied == occupied && s.open) return k;
    }
    return -1;
}

// The index is not checked here. Declaration, placement and open flag survive, so the slot can be
// loaded again; the counters and the carrier's empty mass change only with the next RecountCargo.
void CargoManager::EmptySlot(int slot) {
    CargoSlot& s = slots[slot];
    s.occupied = 0;
    s.mass = 0.0;
    CopyText(s.description, sizeof s.description, "");
    CopyText(s.configName, sizeof s.configName, "");
    CopyText(s.forceName, sizeof s.forceName, "");
}
