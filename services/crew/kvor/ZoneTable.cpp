/*
 * Holds one zone table and writes the activated vessel and zone id into it. Both searches consider
 * only records whose inUse is 1: one matches handle and id, the other measures distance. A search
 * without a match leaves the previously activated pair in place.
 */
#include "ZoneTable.h"

#include <cmath>
#include <limits>

namespace kvor {

ActionZoneTable& Table() {
    static ActionZoneTable table{};  // zero at load, lives as long as the library
    return table;
}

bool ActivateZone(OBJHANDLE vessel, int zoneId) {
    ActionZoneTable& t = Table();
    const uint32_t h = ZoneHandle(vessel);
    for (const ActionZoneRecord& z : t.records) {
        if (z.inUse == 1 && z.vessel == h && z.zoneId == zoneId) {
            t.activatedVessel = h;
            t.activatedZone = zoneId;
            return true;
        }
    }
    return false;
}

int ActivateNearestZone(const VESSEL& member) {
    VECTOR3 global;
    member.GetGlobalPos(global);
    ActionZoneTable& t = Table();
    const ActionZoneRecord* nearest = nullptr;
    double nearestDistance = std::numeric_limits<double>::infinity();
    for (const ActionZoneRecord& z : t.records) {
        if (z.inUse != 1) continue;
        OBJHANDLE owner = reinterpret_cast<OBJHANDLE>(static_cast<uintptr_t>(z.vessel));
        if (owner == member.GetHandle()) continue;
        // A zone of a vessel that has left the simulation stays in the table; skip it.
        VESSEL* v = oapiGetVesselInterface(owner);
        if (!v) continue;
        VECTOR3 local;
        // Zone positions are in the owner's local frame, so the member's position is converted
        // afresh for each record.
        v->Global2Local(global, local);
        const double d = std::sqrt((local.x - z.position[0]) * (local.x - z.position[0]) +
                                   (local.y - z.position[1]) * (local.y - z.position[1]) +
                                   (local.z - z.position[2]) * (local.z - z.position[2]));
        // The radius is inclusive, and on equal distances the earlier record wins. With zones 2 m
        // away (radius 3) and 1 m away (radius 0.5), the first is chosen, as the nearer one is out
        // of reach.
        if (d <= z.radius && d < nearestDistance) {
            nearest = &z;
            nearestDistance = d;
        }
    }
    if (!nearest) return -1;
    t.activatedVessel = nearest->vessel;
    t.activatedZone = nearest->zoneId;
    return nearest->zoneId;
}

}  // namespace kvor
