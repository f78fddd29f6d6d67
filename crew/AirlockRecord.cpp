// The airlock records, the crew point they publish, and the scan for members
// coming aboard.
#include "AirlockRecord.h"

#include <cstring>

#include "CrewService.h"
#include "CrewText.h"
#include "CrewVesselNames.h"
#include "CrewVesselRecord.h"
#include "platform/SimPath.h"

const char kCrewPointId[] = "Kvor";
const char kEntrantPointId[] = "K-Vo";

AirlockRecord airlockRecords[kAirlockRecordCount];
int boundVesselCount = 0;

namespace {

constexpr int kScanNameSize = 96;          // other vessels' names are read up to 95 characters
constexpr int kEntrantDefaultWeight = 60;  // [kg]

int Truncate(double v) {
    return static_cast<int>(v);
}

// "Kvor_Role-Name" or "Kvor_Name" with something after the prefix and the role.
bool HasMemberName(const char* vesselName) {
    if (std::strlen(vesselName) <= kCrewPrefixChars) return false;
    const char* text = vesselName + kCrewPrefixChars;
    const char* dash = std::strchr(text, '-');
    return (dash ? dash + 1 : text)[0] != '\0';
}

}  // namespace

int AirlockRecord::InitRecord(OBJHANDLE h) {
    scanTimer = oapiRand();  // spreads the scans of many vessels over the steps
    xMin = xMax = yMin = yMax = zMin = zMax = 0.0f;
    reservedValue = kUnpublishedValue;
    freeSeats = kUnpublishedValue;
    autoDelete = 1;
    dockIndex = 0;
    entrant = nullptr;
    vessel = nullptr;
    crewPoint = nullptr;
    noDockTransfer = 0;
    airlockDefined = 0;
    airlockState = 0;
    ejectMark = 0;
    entrantName[0] = '\0';
    entrantAge = entrantPulse = 0;
    entrantWeight = kEntrantDefaultWeight;
    hVessel = h;
    if (ServicePresent() != kServicePresent) return kServiceMissing;
    if (!h) return -1;
    vessel = oapiGetVesselInterface(h);
    return vessel ? 1 : -1;
}

int AirlockRecord::DefineAirlock(int state, float x0, float x1, float y0, float y1, float z0,
                                 float z1) {
    if (x1 < x0 || y1 < y0 || z1 < z0) return -1;
    if ((state != 0 && state != 1) || !vessel) return -1;
    airlockState = state;
    xMin = x0, xMax = x1, yMin = y0, yMax = y1, zMin = z0, zMax = z1;
    airlockDefined = 1;
    if (!crewPoint) {
        crewPoint = vessel->CreateAttachment(false, _V(xMin, xMax, yMin), _V(yMax, zMin, zMax),
                                             _V(airlockState, reservedValue, freeSeats),
                                             kCrewPointId, false);
    } else {
        PublishCrewPoint();
    }
    return 1;
}

void AirlockRecord::PublishCrewPoint() {
    if (!vessel || !crewPoint) return;
    vessel->SetAttachmentParams(crewPoint, _V(xMin, xMax, yMin), _V(yMax, zMin, zMax),
                                _V(airlockState, reservedValue, freeSeats));
}

int AirlockRecord::SetAirlockState(int state) {
    if (state == airlockState) return 1;
    if ((state != 0 && state != 1) || !crewPoint || !vessel) return -1;
    airlockState = state;
    PublishCrewPoint();
    return 1;
}

int AirlockRecord::SetReservedValue(int value) {
    if (!crewPoint || !vessel) return -1;
    reservedValue = value;
    PublishCrewPoint();
    return 1;
}

int AirlockRecord::SetFreeSeats(int seats) {
    if (!crewPoint || !vessel) return -1;
    freeSeats = seats;
    PublishCrewPoint();
    return 1;
}

int AirlockRecord::SetAutoDelete(int value) {
    if (!airlockDefined) return -1;
    autoDelete = value;
    return 1;
}

int AirlockRecord::AirlockState() const {
    return crewPoint && vessel ? airlockState : -1;
}

// The first crew point of a vessel among its points to children; null when none.
static ATTACHMENTHANDLE FindCrewPoint(const VESSEL* v) {
    DWORD n = v->AttachmentCount(false);
    for (DWORD i = 0; i < n; ++i) {
        ATTACHMENTHANDLE a = v->GetAttachmentHandle(false, i);
        const char* id = a ? v->GetAttachmentId(a) : nullptr;
        if (id && std::strcmp(id, kCrewPointId) == 0) return a;
    }
    return nullptr;
}

int AirlockRecord::DockedFreeSeats() const {
    if (!crewPoint || !vessel) return -1;
    DOCKHANDLE dock = vessel->GetDockHandle(static_cast<UINT>(dockIndex));
    OBJHANDLE docked = dock ? vessel->GetDockStatus(dock) : nullptr;
    VESSEL* other = docked ? oapiGetVesselInterface(docked) : nullptr;
    if (!other) return -1;
    ATTACHMENTHANDLE point = FindCrewPoint(other);
    if (!point) return -1;
    VECTOR3 pos, dir, rot;
    other->GetAttachmentParams(point, pos, dir, rot);
    return Truncate(rot.z);
}

VECTOR3 AirlockRecord::OwnLocalPos() const {
    VECTOR3 ownGlobal, b;
    oapiGetGlobalPos(hVessel, &ownGlobal);
    vessel->Global2Local(ownGlobal, b);
    return b;
}

bool AirlockRecord::InsideBox(OBJHANDLE hOther, const VECTOR3& ownLocal) const {
    VECTOR3 otherGlobal, a;
    oapiGetGlobalPos(hOther, &otherGlobal);
    vessel->Global2Local(otherGlobal, a);
    VECTOR3 p = _V(a.x - ownLocal.x, a.y - ownLocal.y, a.z - ownLocal.z);
    // Strict: a crew vessel on the boundary is still outside.
    return xMin < p.x && p.x < xMax && yMin < p.y && p.y < yMax && zMin < p.z && p.z < zMax;
}

void AirlockRecord::TakeEntrant(OBJHANDLE hEntrant) {
    if (autoDelete == 1) {
        oapiSetFocusObject(hVessel);
        oapiDeleteVessel(hEntrant);
        entrant = nullptr;
    } else {
        entrant = hEntrant;
    }
}

// The member on a crew vessel's entrant point, the last of its points to
// parents: false when that point is not the entrant point.
static bool ReadEntrantPoint(const VESSEL& v, DWORD parents, int& age, int& pulse, int& weight) {
    ATTACHMENTHANDLE last = parents ? v.GetAttachmentHandle(true, parents - 1) : nullptr;
    const char* id = last ? v.GetAttachmentId(last) : nullptr;
    if (!id || std::strcmp(id, kEntrantPointId) != 0) return false;
    VECTOR3 pos, dir, rot;
    v.GetAttachmentParams(last, pos, dir, rot);
    age = Truncate(pos.x);
    pulse = Truncate(pos.y);
    weight = Truncate(pos.z);
    return true;
}

int AirlockRecord::TakeTransferVessel(OBJHANDLE hTransfer, const VESSEL& transfer, DWORD parents) {
    // The file is used once: read whole or not at all, and removed either way.
    CrewVesselRecord incoming;
    bool whole = ReadRecordFile(kTransferRecordPath, incoming);
    platform::RemoveSimFile(kTransferRecordPath);
    if (whole) {
        recordBuffer = incoming;
    } else {
        // Without the file the buffer still holds what the last launch of this
        // module wrote, the sender's record where the sender runs this module
        // too. It is taken only where it describes the member the vessel carries,
        // by name; otherwise the vessel carries nobody who could come aboard, and
        // left standing it would be passed over at every scan and saved for ever.
        int age = 0, pulse = 0, weight = 0;
        const bool same = HasMemberName(recordBuffer.text) &&
                          ReadEntrantPoint(transfer, parents, age, pulse, weight) &&
                          age == recordBuffer.age && pulse == recordBuffer.pulse &&
                          weight == recordBuffer.weight;
        if (!same) {
            oapiDeleteVessel(hTransfer);
            return kScanNothing;
        }
    }
    crew::CopyText(entrantName, sizeof entrantName, recordBuffer.text);
    entrantAge = recordBuffer.age;
    entrantPulse = recordBuffer.pulse;
    entrantWeight = recordBuffer.weight;
    TakeEntrant(hTransfer);
    return kScanTransferred;
}

int AirlockRecord::ScanForEntrant() {
    scanTimer += oapiGetSimStep();
    if (!(scanTimer > kScanIntervalS)) return kScanNothing;
    scanTimer = 0.0;
    if (airlockState != 1) return kScanNothing;
    if (!vessel || !hVessel) return kScanNoVessel;

    entrant = nullptr;
    const char* ownName = vessel->GetName();
    // The own position is the same for every vessel of one scan.
    const VECTOR3 ownLocal = OwnLocalPos();
    DWORD count = oapiGetVesselCount();
    for (DWORD i = 0; i < count; ++i) {
        OBJHANDLE h = oapiGetVesselByIndex(static_cast<int>(i));
        if (!h || h == hVessel) continue;
        VESSEL* v = oapiGetVesselInterface(h);
        DWORD parents = 0;
        if (!IsScannedCrewVessel(v, parents)) continue;

        // The name is read (copied) only for a transfer vessel: the prefix is
        // tested where the host keeps the name.
        const char* hostName = v->GetName();
        if (hostName && crew::StartsWith(hostName, kTransferVesselPrefix, kCrewPrefixChars)) {
            char name[kScanNameSize];
            oapiGetObjectName(h, name, sizeof name);
            // A transfer vessel for another ship is passed over, not a reason to stop.
            if (!ownName || std::strcmp(name + kCrewPrefixChars, ownName) != 0) continue;
            int r = TakeTransferVessel(h, *v, parents);
            if (r == kScanTransferred) return r;
            continue;
        }

        // The cheap box test first: the entrant point, the person and the name
        // are read only for a vessel that stands in the box.
        if (!InsideBox(h, ownLocal)) continue;
        if (!ReadEntrantPoint(*v, parents, entrantAge, entrantPulse, entrantWeight)) continue;
        crew::CopyText(entrantName, sizeof entrantName, v->GetName(), kEntrantNameSize - 1);
        crew::ReplaceChar(entrantName, '_', ' ');
        // One that has no member name can never come aboard: it is passed over,
        // so that it does not bar the airlock to everybody behind it.
        if (!HasMemberName(entrantName)) continue;
        TakeEntrant(h);
        return kScanWalkedIn;
    }
    return kScanNothing;
}
