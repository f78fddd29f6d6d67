// The crew service library's entry points: the vessel class "Kvor", the
// action-zone table, and the walking and zone calls that simhost's script
// commands make on a member.
#include "KvorMember.h"
#include "ZoneTable.h"
#include "common/NoThrow.h"

using services::NoThrow;

// The host owns the object from here until ovcExit.
DLLCLBK VESSEL* ovcInit(OBJHANDLE hVessel, int flightModel) {
    return NoThrow("Kvor ovcInit", static_cast<VESSEL*>(nullptr), [&] {
        return static_cast<VESSEL*>(new kvor::KvorMember(hVessel, flightModel));
    });
}

// The simulator's VESSEL has no virtual destructor: the vessel is deleted as
// the KvorMember it is.
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdelete-non-virtual-dtor"
#endif
DLLCLBK void ovcExit(VESSEL* vessel) {
    NoThrow("Kvor ovcExit", [&] { delete static_cast<kvor::KvorMember*>(vessel); });
}
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

DLLCLBK ActionZoneTable* GetActionStructureAdress() {
    return &kvor::Table();
}

// 1 when h is a crew member of this service and it walked; 0 otherwise.
DLLCLBK int KvorWalk(OBJHANDLE h, double forwardM, double turnDeg) {
    return NoThrow("KvorWalk", 0, [&] {
        kvor::KvorMember* m = kvor::KvorMember::Find(h);
        return m && m->Walk(forwardM, turnDeg) ? 1 : 0;
    });
}

// 1 when the zone zoneId of vessel h is declared and is now recorded as activated.
DLLCLBK int KvorActivateZone(OBJHANDLE h, int zoneId) {
    return NoThrow("KvorActivateZone", 0, [&] { return kvor::ActivateZone(h, zoneId) ? 1 : 0; });
}
