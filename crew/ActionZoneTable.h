// The crew service's table of action zones: a memory block owned by the crew
// service library, whose address its export GetActionStructureAdress returns
// to every caller. The layout is binary and fixed (a 32-bit little-endian
// process wrote it first): handles are 32-bit object serials, doubles sit on
// 4-byte boundaries. Both the library and the service use this one definition.
#pragma once

#include <cstddef>
#include <cstdint>

constexpr int kZoneRecordCount = 2000;
constexpr int kZoneSoundSize = 100;
constexpr int kZoneLabelSize = 52;

#pragma pack(push, 4)
struct ActionZoneRecord {
    int32_t inUse;       // 1 used, 0 free
    uint32_t vessel;     // handle of the vessel that declared the zone
    double position[3];  // [m] centre in that vessel's frame
    double radius;       // [m] at least 1
    int32_t zoneId;      // the declaring vessel's id for the zone
    int32_t zoneFlag;    // handed over unchanged
    char soundFile[kZoneSoundSize];
    char label[kZoneLabelSize];
    uint8_t reserved[284];
};

struct ActionZoneTable {
    ActionZoneRecord records[kZoneRecordCount];
    uint8_t reserved[968];
    int32_t zoneTotal;         // zones added by all clients
    uint32_t activatedVessel;  // handle of the vessel whose zone was activated; 0 none
    int32_t activatedZone;     // that zone's id
};
#pragma pack(pop)

static_assert(sizeof(ActionZoneRecord) == 484);
static_assert(offsetof(ActionZoneRecord, vessel) == 4);
static_assert(offsetof(ActionZoneRecord, position) == 8);
static_assert(offsetof(ActionZoneRecord, radius) == 32);
static_assert(offsetof(ActionZoneRecord, zoneId) == 40);
static_assert(offsetof(ActionZoneRecord, zoneFlag) == 44);
static_assert(offsetof(ActionZoneRecord, soundFile) == 48);
static_assert(offsetof(ActionZoneRecord, label) == 148);
static_assert(offsetof(ActionZoneRecord, reserved) == 200);
static_assert(offsetof(ActionZoneTable, reserved) == 968000);
static_assert(offsetof(ActionZoneTable, zoneTotal) == 968968);
static_assert(offsetof(ActionZoneTable, activatedVessel) == 968972);
static_assert(offsetof(ActionZoneTable, activatedZone) == 968976);

// The export of the crew service that hands out the table.
extern "C" typedef ActionZoneTable* (*GetActionStructureFn)();
constexpr char kZoneTableExport[] = "GetActionStructureAdress";

// Handles in the table are the 32-bit object serials the host hands out.
inline uint32_t ZoneHandle(const void* h) {
    return static_cast<uint32_t>(reinterpret_cast<uintptr_t>(h));
}
