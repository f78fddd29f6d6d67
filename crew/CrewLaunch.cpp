// Members leaving the vessel: on EVA or ejected as a crew vessel of the crew
// service's class beside the vessel, or transferred as a short-lived crew
// vessel into the airlock of a docked ship that uses this library too.
#include <cmath>
#include <cstring>

#include "CrewIdentity.h"
#include "CrewManager.h"
#include "CrewService.h"
#include "CrewText.h"
#include "CrewVesselNames.h"
#include "CrewVesselRecord.h"
#include "LaunchResults.h"

namespace {

constexpr double kSpinPushFactor = 5.0;  // [m] push along z per rad/s of pitch and yaw rate
constexpr int kLaunchNameSize = 48;      // a 38-character name and its number suffix

int OrDefault(int v, int lo, int hi, int fallback) {
    return v < lo || v > hi ? fallback : v;
}

MATRIX3 Multiply(const MATRIX3& a, const MATRIX3& b) {
    MATRIX3 m;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) {
            double s = 0.0;
            for (int k = 0; k < 3; ++k) s += a.data[r * 3 + k] * b.data[k * 3 + c];
            m.data[r * 3 + c] = s;
        }
    return m;
}

void PrepareStatus(VESSELSTATUS& s) {
    s.fuel = 1.0;
    s.eng_main = 0.0;
    s.eng_hovr = 0.0;
    s.status = 0;  // free flight
}

void FillRecord(const char* text, const char* mesh, int age, int pulse, int param, int weight,
                int ejectMark) {
    crew::CopyText(recordBuffer.text, sizeof recordBuffer.text, text, kRecordTextSize - 2);
    if (mesh)
        crew::CopyText(recordBuffer.mesh, sizeof recordBuffer.mesh, mesh, kRecordTextSize - 2);
    recordBuffer.age = age;
    recordBuffer.pulse = pulse;
    recordBuffer.param = param;
    recordBuffer.weight = weight;
    recordBuffer.zero = 0;
    recordBuffer.ejectMark = ejectMark;
}

// A transfer vessel of any ship still waits to be taken aboard: a vessel that a
// receiving ship's scan would take as one. Others that only share the name's
// beginning (a "KvorTanker" of another class) wait for no hand-over file.
bool TransferOnItsWay() {
    const DWORD count = oapiGetVesselCount();
    for (DWORD i = 0; i < count; ++i) {
        OBJHANDLE h = oapiGetVesselByIndex(static_cast<int>(i));
        if (h && IsScannedTransferVessel(oapiGetVesselInterface(h))) return true;
    }
    return false;
}

}  // namespace

void ApplyEvaRotation(const VECTOR3& rot, OBJHANDLE h) {
    VESSEL* v = oapiGetVesselInterface(h);
    if (!v) return;
    MATRIX3 R;
    v->GetRotationMatrix(R);
    const double cx = std::cos(rot.x), sx = std::sin(rot.x);
    const double cy = std::cos(rot.y), sy = std::sin(rot.y);
    const double cz = std::cos(rot.z), sz = std::sin(rot.z);
    const MATRIX3 Rx = _M(1, 0, 0, 0, cx, sx, 0, -sx, cx);
    const MATRIX3 Ry = _M(cy, 0, sy, 0, 1, 0, -sy, 0, cy);
    const MATRIX3 Rz = _M(cz, sz, 0, -sz, cz, 0, 0, 0, 1);
    v->SetRotationMatrix(Multiply(Multiply(Multiply(R, Rx), Ry), Rz));
}

int AirlockRecord::PrepareTransfer(OBJHANDLE docked, const char* text,
                                   const CrewVesselRecord& person, VESSELSTATUS& status,
                                   char* name) {
    VESSEL* d = oapiGetVesselInterface(docked);
    if (!d) return kLaunchNoVessel;
    DWORD points = d->AttachmentCount(false);
    if (points == 0) return kLaunchNoCrewPoint;
    // The first crew point with an open airlock receives the member.
    bool closedSeen = false, found = false;
    VECTOR3 p, dir, r;
    for (DWORD i = 0; i < points && !found; ++i) {
        ATTACHMENTHANDLE a = d->GetAttachmentHandle(false, i);
        const char* id = a ? d->GetAttachmentId(a) : nullptr;
        if (!id || std::strcmp(id, kCrewPointId) != 0) continue;
        d->GetAttachmentParams(a, p, dir, r);
        found = r.x != 0.0;
        closedSeen = closedSeen || !found;
    }
    if (!found) return closedSeen ? kLaunchDockedClosed : kLaunchNoCrewPoint;

    char dockedName[kVesselNameSize];
    crew::CopyText(dockedName, sizeof dockedName, d->GetName(), kVesselNameSize - 1);
    crew::FormatText(name, kVesselNameSize, "KvorT%s", dockedName);
    crew::ReplaceChar(name, ' ', '_');
    // The receiver takes only a transfer vessel named exactly for it: one that
    // would be cut, changed or given a number suffix could never come aboard.
    if (std::strcmp(name + kCrewPrefixChars, d->GetName()) != 0 || oapiGetObjectByName(name))
        return kLaunchUnreceivable;
    // The hand-over file holds one record: while a transfer vessel waits for its
    // ship, another transfer would overwrite the person on the way.
    if (TransferOnItsWay()) return kLaunchUnreceivable;

    d->GetStatus(status);
    PrepareStatus(status);
    // The centre of the receiver's airlock box, from the numbers on its crew point.
    const VECTOR3 centre = _V((p.x + p.y) / 2, (p.z + dir.x) / 2, (dir.y + dir.z) / 2);
    d->Local2Rel(centre, status.rpos);

    char recordText[kVesselNameSize];
    crew::FormatText(recordText, sizeof recordText, "Kvor_%s", text);
    FillRecord(recordText, nullptr, person.age, person.pulse, person.param, person.weight, 0);
    // Without its record the receiver could never take the member aboard.
    if (!WriteRecordFile(kTransferRecordPath, recordBuffer)) return kLaunchNoRecord;
    return kLaunchTransfer;
}

int AirlockRecord::PrepareEva(const char* text, const CrewVesselRecord& person, const VECTOR3* pos,
                              const VECTOR3* vel, VESSELSTATUS& status, char* name) {
    // A turning vessel throws the member forward, as if he stepped off a roundabout.
    VECTOR3 w;
    vessel->GetAngularVel(w);
    const double spin = kSpinPushFactor * (std::fabs(w.x) + std::fabs(w.y));
    vessel->GetStatus(status);
    PrepareStatus(status);
    const VECTOR3 push = vel ? _V(vel->x, vel->y, spin + vel->z) : _V(0, 0, spin);
    VECTOR3 pushGlobal;
    vessel->GlobalRot(push, pushGlobal);
    status.rvel = _V(status.rvel.x + pushGlobal.x, status.rvel.y + pushGlobal.y,
                     status.rvel.z + pushGlobal.z);
    vessel->Local2Rel(pos ? *pos : _V(0, 0, 0), status.rpos);
    crew::FormatText(name, kVesselNameSize, "Kvor_%s", text);
    FillRecord(name, person.mesh, person.age, person.pulse, person.param, person.weight, ejectMark);
    // The crew service takes its person from this file: without it the crew
    // vessel would be the service's previous or default person.
    if (!WriteRecordFile(kEvaRecordPath, recordBuffer)) return kLaunchNoRecord;
    return kLaunchEva;
}

int AirlockRecord::LaunchCrewVessel(const char* text, int age, int param, int pulse, int weight,
                                    const char* mesh, const VECTOR3* pos, const VECTOR3* rot,
                                    const VECTOR3* vel) {
    CrewVesselRecord person{};
    crew::CopyText(person.mesh, sizeof person.mesh, mesh, kRecordTextSize - 2);
    person.age = OrDefault(age, kRecordMinAge, kRecordMaxAge, kRecordDefaultAge);
    person.param = OrDefault(param, kRecordMinParam, kRecordMaxParam, kRecordDefaultParam);
    person.pulse = OrDefault(pulse, kRecordMinPulse, kRecordMaxPulse, kRecordDefaultPulse);
    person.weight = weight;
    if (!vessel) return kLaunchNoVessel;

    VESSELSTATUS status;
    std::memset(&status, 0, sizeof status);
    char name[kLaunchNameSize];
    OBJHANDLE docked = nullptr;
    if (noDockTransfer == 0 && vessel->DockCount() >= 1) {
        DOCKHANDLE dock = vessel->GetDockHandle(static_cast<UINT>(dockIndex));
        docked = dock ? vessel->GetDockStatus(dock) : nullptr;
    }
    const bool transfer = docked != nullptr;
    const int prepared = transfer ? PrepareTransfer(docked, text, person, status, name)
                                  : PrepareEva(text, person, pos, vel, status, name);
    if (prepared != kLaunchEva && prepared != kLaunchTransfer) return prepared;

    MakeVesselNameUnique(name, sizeof name);
    OBJHANDLE h = oapiCreateVessel(name, kCrewVesselClass, status);
    if (h && rot) ApplyEvaRotation(*rot, h);
    // A crew vessel the host refused to create is a failed launch: the member stays.
    if (!h) return kLaunchNotCreated;
    if (!transfer) return kLaunchEva;
    VESSEL* created = oapiGetVesselInterface(h);
    if (!created) return kLaunchNotCreated;
    created->CreateAttachment(true, _V(person.age, person.pulse, person.weight), _V(0, 0, 0),
                              _V(0, 0, 0), kEntrantPointId, false);
    return kLaunchTransfer;
}

int CrewManager::SetEvaPlacement(VECTOR3 pos, VECTOR3 rot) {
    if (!Ready()) return 0;
    evaPos = pos;
    evaRot = rot;
    return 1;
}

int CrewManager::SetEvaMesh(const char* mesh) {
    if (!mesh || !Ready()) return 0;
    crew::CopyText(evaMesh, sizeof evaMesh, mesh, kEvaMeshSize - 1);
    return 1;
}

int CrewManager::SendOnEva(const char* name) {
    return Leave(name, false);
}
int CrewManager::EjectCrew(const char* name) {
    return Leave(name, true);
}

int CrewManager::Leave(const char* name, bool eject) {
    if (!Ready()) return kLeaveFailed;
    if (!name || std::strlen(name) >= kLookupNameLimit) return kLeaveNoMember;
    if (crewCount < 1) return kLeaveNobodyAboard;
    lastDeparture[0] = '\0';
    AirlockRecord& rec = Record();
    if (!eject) {
        if (airlockOpen == 0) return kLeaveAirlockClosed;
        DOCKHANDLE dock = rec.vessel ? rec.vessel->GetDockHandle(rec.dockIndex) : nullptr;
        if (dock && rec.vessel->GetDockStatus(dock)) {
            int seats = rec.DockedFreeSeats();
            if (seats == 0) return kLeaveDockedShipFull;
            if (seats < 0) return kLeaveDockedNoCrewPoint;
        }
    }
    int i = FindMember(name);
    if (i < 0) return kLeaveNoMember;
    const CrewMember member = roster[i];
    char text[kMemberTextSize];
    FormatMemberText(member, text, sizeof text);
    ChooseEvaMesh(evaMesh, member.roleCode);

    int r;
    if (eject) {
        rec.noDockTransfer = 1;
        rec.ejectMark = 1;
        r = rec.LaunchCrewVessel(text, member.age, evaParam, member.pulse,
                                 static_cast<int>(member.weight), evaMeshBuffer, &ejectPos,
                                 &ejectRot, &ejectVel);
        rec.noDockTransfer = 0;
        rec.ejectMark = 0;
    } else {
        r = rec.LaunchCrewVessel(text, member.age, evaParam, member.pulse,
                                 static_cast<int>(member.weight), evaMeshBuffer, &evaPos, &evaRot,
                                 nullptr);
    }
    switch (r) {
        case kLaunchEva:
        case kLaunchTransfer:
            crew::CopyText(lastDeparture, sizeof lastDeparture, member.name);
            RemoveCrew(member.name);
            return r == kLaunchEva ? kLeaveEva : kLeaveTransfer;
        case kLaunchDockedClosed:
            return kLeaveDockedAirlockClosed;
        case kLaunchNoCrewPoint:
            return kLeaveDockedNoCrewPoint;
        default:  // no vessel, none created, or its record not written: the member stays
            return kLeaveFailed;
    }
}
