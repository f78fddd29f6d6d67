// Action zones in the crew service's table: declared by the vessel, activated
// by the service (a crew member outside), picked up by the vessel's poll.
#include <cstring>

#include "ActionZoneTable.h"
#include "CrewManager.h"
#include "CrewService.h"
#include "CrewText.h"
#include "platform/Library.h"

namespace {

constexpr double kMinZoneRadius = 1.0;  // [m]
constexpr int kMaxZonesAdded = 30;      // a vessel adding more than this many is refused

// The service's table, from its library; null when the library or its export is missing.
ActionZoneTable* FetchZoneTable() {
    platform::LibraryHandle lib = platform::LoadLibraryFile(kServiceLoadPath);
    if (!lib) return nullptr;
    auto get = reinterpret_cast<GetActionStructureFn>(platform::FindSymbol(lib, kZoneTableExport));
    return get ? get() : nullptr;
}

void FillZone(ActionZoneRecord& z, uint32_t vessel, const VECTOR3& position, double radius,
              int zoneId, int zoneFlag, const char* soundFile, const char* label, size_t soundChars,
              size_t labelChars) {
    std::memset(z.soundFile, 0, sizeof z.soundFile);
    std::memset(z.label, 0, sizeof z.label);
    z.inUse = 1;
    z.vessel = vessel;
    z.position[0] = position.x;
    z.position[1] = position.y;
    z.position[2] = position.z;
    z.radius = radius;
    z.zoneId = zoneId;
    z.zoneFlag = zoneFlag;
    if (soundFile) crew::CopyText(z.soundFile, sizeof z.soundFile, soundFile, soundChars);
    if (label) crew::CopyText(z.label, sizeof z.label, label, labelChars);
}

}  // namespace

int CrewManager::AddActionZone(int zoneId, VECTOR3 position, double radius, int zoneFlag,
                               const char* soundFile, const char* label) {
    if (!Ready() || radius < kMinZoneRadius || zonesAdded > kMaxZonesAdded) return 0;
    if (::ServiceVersion() < kRequiredServiceVersion) return 0;
    if (!zoneTable) zoneTable = FetchZoneTable();
    if (!zoneTable) return 0;

    // One pass over the table: the vessel's own record of this zone if there is
    // one, else the first free record.
    const uint32_t self = ZoneHandle(hVessel);
    ActionZoneRecord* firstFree = nullptr;
    for (ActionZoneRecord& z : zoneTable->records) {
        if (z.inUse == 1 && z.vessel == self && z.zoneId == zoneId) {
            FillZone(z, self, position, radius, zoneId, zoneFlag, soundFile, label,
                     kZoneSoundSize - 1, kZoneLabelSize - 1);
            return 1;
        }
        if (z.inUse == 0 && !firstFree) firstFree = &z;
    }
    if (!firstFree) return 0;
    FillZone(*firstFree, self, position, radius, zoneId, zoneFlag, soundFile, label,
             kZoneSoundSize - 2, kZoneLabelSize - 2);
    ++zonesAdded;
    ++zoneTable->zoneTotal;
    return 1;
}

int CrewManager::PollActionZone() {
    if (!zoneTable || !hVessel || zoneTable->activatedVessel != ZoneHandle(hVessel)) return -1;
    int id = zoneTable->activatedZone;
    zoneTable->activatedVessel = 0;
    zoneTable->activatedZone = 0;
    return id;
}
