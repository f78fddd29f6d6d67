// The cargo meshes' rotation. A group transform acts on one visual only, so the
// slot rotation is applied right after a mesh is inserted and again on every
// new visual of the carrier.
#include "CargoManager.h"

void CargoManager::OnVisualCreated(VISHANDLE visual) {
    if (!enabled || !visual) return;
    for (int k = 0; k < kCargoSlotCount; ++k) ApplySlotMeshRotation(k, visual);
}

void CargoManager::ApplySlotMeshRotation(int slot, VISHANDLE visual) {
    if (slot < 0 || slot >= kCargoSlotCount || !vessel || !hVessel) return;
    const CargoSlot& s = slots[slot];
    if (!s.declared || !s.occupied) return;
    if (!visual) {
        VISHANDLE* current = oapiObjectVisualPtr(hVessel);
        if (!current || !*current) return;
        visual = *current;
    }
    static const VECTOR3 kAxes[3] = {{{1, 0, 0}}, {{0, 1, 0}}, {{0, 0, 1}}};
    for (int axis = 0; axis < 3; ++axis) {
        double degrees = s.rotation.data[axis];
        if (degrees == 0.0) continue;
        MESHGROUP_TRANSFORM mt = {};
        mt.P.rotparam.ref = _V(0, 0, 0);
        mt.P.rotparam.axis = kAxes[axis];
        mt.P.rotparam.angle = static_cast<float>(degrees * PI / 180.0);
        mt.nmesh = slot + kCargoMeshIndexBase;
        mt.ngrp = -1;  // every group of the mesh
        mt.transform = MESHGROUP_TRANSFORM::ROTATE;
        vessel->MeshgroupTransform(visual, mt);
    }
}
