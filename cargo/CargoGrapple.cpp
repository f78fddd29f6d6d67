// Loading cargo into a slot, and the two operations that load: grappling the
// nearest free cargo vessel and adding cargo of the selected type.
#include <cmath>
#include <cstring>

#include "CargoManager.h"
#include "GrappleResults.h"
#include "CargoNames.h"
#include "BoundedText.h"

namespace {

constexpr double kLargestSearchDistance = 10000.0;  // [m] whatever the grapple range says
constexpr const char* kCargoAttachmentId = "HOLKCG";
// Bits 3 and 4 of a cargo vessel's control-mode word, set by its own module:
// together they keep it from being grappled.
constexpr DWORD kCargoHeldBits = 8 | 16;

bool IsSlotIndex(int slot) {
    return slot >= 0 && slot < kCargoSlotCount;
}

// A free cargo vessel: it has parent points, none of them attached, and one
// of them is the cargo point.
bool IsFreeCargo(const VESSEL& v) {
    DWORD count = v.AttachmentCount(true);
    if (count == 0) return false;
    bool cargoPoint = false;
    for (DWORD i = 0; i < count; ++i) {
        ATTACHMENTHANDLE a = v.GetAttachmentHandle(true, i);
        if (!a) continue;
        if (v.GetAttachmentStatus(a)) return false;
        const char* id = v.GetAttachmentId(a);
        if (id && std::strcmp(id, kCargoAttachmentId) == 0) cargoPoint = true;
    }
    return cargoPoint;
}

}  // namespace

int CargoManager::LoadCargoIntoSlot(const char* name, int slot) {
    if (!enabled || !IsSlotIndex(slot) || !vessel || !hVessel) return kLoadRefused;
    CargoSlot& s = slots[slot];
    if (!s.declared) return kLoadRefused;
    RefreshBaseEmptyMass();

    CargoConfig config;
    if (!ReadCargoConfig(name, config)) return kLoadRefused;
    if (config.found != kCargoConfigComplete) return kLoadBadConfig;
    if (!(config.mass >= 0.0 && config.mass <= kCargoCountedMassLimit)) return kLoadTooHeavy;

    // The other slots' counted mass, without touching the counters: a refusal
    // leaves them as they were.
    double othersMass = 0.0;
    for (int k = 0; k < kCargoSlotCount; ++k) {
        const CargoSlot& o = slots[k];
        if (k != slot && o.declared && o.occupied && o.mass > 0.0 &&
            o.mass < kCargoCountedMassLimit)
            othersMass += o.mass;
    }
    if (othersMass + config.mass > massLimit) return kLoadTooHeavy;

    // The carrier keeps the handle as its mesh template and copies it into every
    // visual it makes later, so the template must outlive the slot's cargo: the
    // simulator's global mesh does, loaded once per mesh file and never freed.
    MESHHANDLE mesh = oapiLoadMeshGlobal(config.meshName);
    if (!mesh) return kLoadBadConfig;
    UINT index = vessel->InsertMesh(mesh, slot + kCargoMeshIndexBase, &s.position);
    vessel->SetMeshVisibilityMode(index, static_cast<WORD>(s.visibilityMode));

    char configName[kCargoNameLength + 1];
    CargoConfigName(name, configName, sizeof configName);
    s.occupied = 1;
    CopyText(s.description, sizeof s.description, config.description, kCargoDescriptionLength);
    CopyText(s.forceName, sizeof s.forceName, config.forceName);
    s.mass = config.mass;
    CargoStem(configName, s.configName, sizeof s.configName);

    ApplySlotMeshRotation(slot, nullptr);
    RecountCargo();
    return kLoadDone;
}

int CargoManager::FindNearestCargo(CargoCandidate& candidate) const {
    double best = kLargestSearchDistance;
    int found = 0;
    VECTOR3 carrierGlobal, carrierLocal;
    oapiGetGlobalPos(hVessel, &carrierGlobal);
    vessel->Global2Local(carrierGlobal, carrierLocal);
    // The count is asked again after every vessel.
    for (DWORD i = 0; i < oapiGetVesselCount(); ++i) {
        OBJHANDLE h = oapiGetVesselByIndex(static_cast<int>(i));
        if (!h || h == hVessel) continue;
        VESSEL* v = oapiGetVesselInterface(h);
        if (!v || !v->GetClassName() || !IsFreeCargo(*v)) continue;

        VECTOR3 global, local;
        oapiGetGlobalPos(h, &global);
        vessel->Global2Local(global, local);
        double d = std::sqrt((local.x - carrierLocal.x) * (local.x - carrierLocal.x) +
                             (local.y - carrierLocal.y) * (local.y - carrierLocal.y) +
                             (local.z - carrierLocal.z) * (local.z - carrierLocal.z));
        // Equal distances pass: of two at the same distance, the later one wins.
        if (d > grappleRange || d > best) continue;
        if ((v->GetADCtrlMode() & kCargoHeldBits) == kCargoHeldBits) continue;
        best = d;
        candidate = {d, v->GetMass(), v->GetClassName(), h};
        found = 1;
    }
    return found;
}

int CargoManager::GrappleCargo(int slot) {
    if (!enabled) return kGrappleBadSlotOrConfig;
    if (slot < -1 || slot >= kCargoSlotCount || !vessel || !hVessel) return kGrappleBadSlotOrConfig;
    if (slot == -1) {
        slot = FirstSlotWith(0);
        if (slot < 0) return kGrappleNoFreeSlot;
    }
    const CargoSlot& s = slots[slot];
    if (!s.declared) return kGrappleBadSlotOrConfig;
    if (s.occupied) return kGrappleSlotNotEmpty;
    if (!s.open) return kGrappleSlotClosed;

    CargoCandidate candidate;
    if (!FindNearestCargo(candidate)) return kGrappleNothingInRange;
    // The slot's mass is saved in whole kilograms up to the largest saved mass:
    // a heavier vessel (or one without a mass) could not come back from a save.
    if (!(candidate.mass >= 0.0 && candidate.mass <= kLargestSavedMass_kg)) return kGrappleTooHeavy;
    int r = LoadCargoIntoSlot(candidate.className, slot);
    if (r != kLoadDone) return r;  // the cargo vessel stays where it is
    oapiDeleteVessel(candidate.handle, nullptr);
    // The mass limit was tested with the config's mass; the vessel brings its
    // own aboard, propellant included.
    if (candidate.mass != slots[slot].mass) {
        slots[slot].mass = candidate.mass;
        RecountCargo();
    }
    return kGrappleDone;
}

int CargoManager::AddCargo(int slot) {
    if (slot < -1 || slot >= kCargoSlotCount || !enabled) return 0;
    if (typeIndex < 0) return 0;
    if (slot == -1) {
        slot = FirstSlotWith(0);
        if (slot < 0) return 0;
    }
    // A chosen slot's open flag is not tested: adding needs no doors.
    if (slots[slot].occupied) return 0;
    return LoadCargoIntoSlot(typeNames[typeIndex], slot);
}
