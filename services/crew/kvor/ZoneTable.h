// The service's one action-zone table, handed to every caller of its export,
// and the two ways a zone gets activated: by hand (a vessel and a zone id) or
// by a crew member standing within a zone's radius.
#pragma once

#include "ActionZoneTable.h"
#include "VesselAPI.h"

namespace kvor {

ActionZoneTable& Table();

// Records (vessel, zoneId) as activated when that zone is declared; false otherwise.
bool ActivateZone(OBJHANDLE vessel, int zoneId);

// Activates the nearest declared zone within its radius of the member's
// position; gives its id, or -1 when none is in reach.
int ActivateNearestZone(const VESSEL& member);

}  // namespace kvor
