// The carrier's empty mass is shared: the crew library changes it directly,
// the cargo library keeps it at its base plus the counted cargo. Before each
// cargo change, whatever others changed since becomes part of the base.
#include "CargoManager.h"

namespace {

// Items of exactly 0 kg, or of 10000 kg and more, ride aboard uncounted.
bool IsCounted(const CargoSlot& s) {
    return s.declared && s.occupied && s.mass > 0.0 && s.mass < kCargoCountedMassLimit;
}

}  // namespace

void CargoManager::RefreshBaseEmptyMass() {
    if (!vessel) return;
    double e = vessel->GetEmptyMass();
    if (baseEmptyMass + totalCargoMass != e) baseEmptyMass = e - totalCargoMass;
}

void CargoManager::RecountCargo() {
    cargoCount = 0;
    totalCargoMass = 0.0;
    for (const CargoSlot& s : slots) {
        if (!IsCounted(s)) continue;
        ++cargoCount;
        totalCargoMass += s.mass;
    }
    if (vessel) vessel->SetEmptyMass(baseEmptyMass + totalCargoMass);
}

int CargoManager::CargoCount() const {
    return enabled ? cargoCount : 0;
}

double CargoManager::TotalCargoMass() const {
    return totalCargoMass;
}
