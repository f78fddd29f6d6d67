#include "KvorMember.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <unordered_map>

#include "common/NoThrow.h"
#include "AirlockRecord.h"
#include "CrewText.h"
#include "ZoneTable.h"

namespace kvor {
namespace {

constexpr double kPlanetRadiusM = 6371010.0;
constexpr double kStepOutHeightM = 3.0;  // a member created this close to the ground stands on it
constexpr double kKeyStepM = 0.5;        // [m] one step on a key
constexpr double kKeyTurnDeg = 15.0;     // [deg] one turn on a key
constexpr double kTwoPi = 2.0 * PI;
constexpr DWORD kLandedFlag = 1;  // bit of GetFlightStatus: standing on the ground
char kPersonItem[] = "PERSON";
char kMeshItem[] = "MESH";
const char kTransferPrefix[] = "KvorT";

// Every member by its vessel's handle: a walk is asked by handle, every frame.
std::unordered_map<OBJHANDLE, KvorMember*>& Members() {
    static std::unordered_map<OBJHANDLE, KvorMember*> members;
    return members;
}

// The transpose of M times v: a global vector in the frame M turns into the global one.
VECTOR3 TransposedTimes(const MATRIX3& M, const VECTOR3& v) {
    return _V(M.m11 * v.x + M.m21 * v.y + M.m31 * v.z, M.m12 * v.x + M.m22 * v.y + M.m32 * v.z,
              M.m13 * v.x + M.m23 * v.y + M.m33 * v.z);
}

double Dot(const VECTOR3& a, const VECTOR3& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

bool StartsWithItem(const char* line, const char* item) {
    size_t n = std::strlen(item);
    return std::strncmp(line, item, n) == 0 && (line[n] == ' ' || line[n] == '\0');
}

}  // namespace

KvorMember::KvorMember(OBJHANDLE hVessel, int flightModel) : VESSEL2(hVessel, flightModel) {
    Members()[hVessel] = this;
}

KvorMember::~KvorMember() {
    auto it = Members().find(GetHandle());
    if (it != Members().end() && it->second == this) Members().erase(it);
}

KvorMember* KvorMember::Find(OBJHANDLE h) {
    auto it = Members().find(h);
    return it == Members().end() ? nullptr : it->second;
}

void KvorMember::clbkSetClassCaps(FILEHANDLE) {
    services::NoThrow("Kvor clbkSetClassCaps", [&] {
        // A hand hold for carrying the member, then the entrant point, which must be
        // the last point to parents.
        CreateAttachment(true, _V(0, 0.9, 0.3), _V(0, 0, 1), _V(0, 1, 0), "KvorHand", false);
        entrantPoint_ = CreateAttachment(true, _V(age, pulse, weight), _V(0, 0, 0), _V(0, 0, 0),
                                         kEntrantPointId, false);
    });
}

void KvorMember::ApplyPerson() {
    SetAttachmentParams(entrantPoint_, _V(age, pulse, weight), _V(0, 0, 0), _V(0, 0, 0));
    SetEmptyMass(weight);
    if (!mesh[0]) return;
    if (MESHHANDLE m = oapiLoadMeshGlobal(mesh)) {
        ClearMeshes();
        AddMesh(m);
    }
}

void KvorMember::clbkLoadStateEx(FILEHANDLE scn, void* status) {
    services::NoThrow("Kvor clbkLoadStateEx", [&] {
        fromScenario_ = true;
        char* line = nullptr;
        while (oapiReadScenario_nextline(scn, line)) {
            if (StartsWithItem(line, kPersonItem)) {
                int a = 0, p = 0, w = 0;
                if (std::sscanf(line + sizeof kPersonItem - 1, "%d %d %d", &a, &p, &w) == 3)
                    age = a, pulse = p, weight = w;
            } else if (StartsWithItem(line, kMeshItem)) {
                const char* value = line + sizeof kMeshItem - 1;
                while (*value == ' ') ++value;
                crew::CopyText(mesh, sizeof mesh, value);
            } else {
                ParseScenarioLineEx(line, status);
            }
        }
    });
}

void KvorMember::clbkSaveState(FILEHANDLE scn) {
    services::NoThrow("Kvor clbkSaveState", [&] {
        SaveDefaultState(scn);
        char person[48];
        crew::FormatText(person, sizeof person, "%d %d %d", age, pulse, weight);
        oapiWriteScenario_string(scn, kPersonItem, person);
        if (mesh[0]) oapiWriteScenario_string(scn, kMeshItem, mesh);
    });
}

void KvorMember::clbkPostCreation() {
    services::NoThrow("Kvor clbkPostCreation", [&] {
        // A transfer vessel is only a carrier between two airlocks: the sending ship
        // gives it its entrant point, and it never reads the EVA record.
        const bool transfer = std::strncmp(GetName(), kTransferPrefix, 5) == 0;
        if (!fromScenario_ && !transfer) {
            CrewVesselRecord record;
            if (ReadRecordFile(kEvaRecordPath, record)) {
                age = record.age;
                pulse = record.pulse;
                weight = record.weight;
                crew::CopyText(mesh, sizeof mesh, record.mesh);
                ejected = record.ejectMark == 1;
            }
        }
        if (transfer) return;
        ApplyPerson();
        if (!fromScenario_ && !ejected) Settle();
    });
}

void KvorMember::clbkPostStep(double, double, double) {
    services::NoThrow("Kvor clbkPostStep", [&] {
        // An ejected member flies until the ground stops it; then it stands. The
        // flight status tells a standing one without the whole state.
        if (!(GetFlightStatus() & kLandedFlag) && GroundContact()) Settle();
    });
}

int KvorMember::clbkConsumeBufferedKey(DWORD key, bool down, char*) {
    return services::NoThrow("Kvor clbkConsumeBufferedKey", 0, [&] {
        if (!down) return 0;
        switch (key) {
            case OAPI_KEY_W:
                return Walk(kKeyStepM, 0.0) ? 1 : 0;
            case OAPI_KEY_S:
                return Walk(-kKeyStepM, 0.0) ? 1 : 0;
            case OAPI_KEY_A:
                return Walk(0.0, -kKeyTurnDeg) ? 1 : 0;
            case OAPI_KEY_D:
                return Walk(0.0, kKeyTurnDeg) ? 1 : 0;
            case OAPI_KEY_Z:
                ActivateZone();
                return 1;
            default:
                return 0;
        }
    });
}

bool KvorMember::LandedStatus(VESSELSTATUS2& s) const {
    std::memset(&s, 0, sizeof s);
    s.version = 2;
    GetStatusEx(&s);
    return s.status == 1;
}

bool KvorMember::Settle() {
    VESSELSTATUS2 s;
    if (LandedStatus(s)) return true;
    if (GetAltitude() >= kStepOutHeightM) return false;  // a member in the air cannot stand
    // Place and heading are taken in the body's own frame, which turns in the global one.
    MATRIX3 B;
    oapiGetRotationMatrix(s.rbody, &B);
    const VECTOR3 r = TransposedTimes(B, s.rpos);
    const double dist = std::sqrt(Dot(r, r));
    if (dist <= 0.0) return false;
    const double lng = std::atan2(r.z, r.x), lat = std::asin(r.y / dist);
    // Heading of the member's forward axis in the horizon frame (x east, z north).
    MATRIX3 R;
    GetRotationMatrix(R);
    const VECTOR3 forward = TransposedTimes(B, _V(R.m13, R.m23, R.m33));
    const VECTOR3 east = _V(-std::sin(lng), 0, std::cos(lng));
    const VECTOR3 north =
        _V(-std::sin(lat) * std::cos(lng), std::cos(lat), -std::sin(lat) * std::sin(lng));
    double hdg = std::atan2(Dot(forward, east), Dot(forward, north));
    if (hdg < 0) hdg += kTwoPi;

    StandAt(s.rbody, lng, lat, hdg);
    return true;
}

void KvorMember::StandAt(OBJHANDLE body, double lng, double lat, double hdg) {
    VESSELSTATUS2 landed;
    std::memset(&landed, 0, sizeof landed);
    landed.version = 2;
    landed.rbody = body ? body : oapiGetObjectByName("Earth");
    landed.status = 1;
    landed.surf_lng = lng;
    landed.surf_lat = lat;
    landed.surf_hdg = hdg;
    DefSetStateEx(&landed);
}

bool KvorMember::Walk(double forwardM, double turnDeg) {
    // A standing member walks on from the status just read; another one is
    // settled first, where it can stand.
    VESSELSTATUS2 s;
    if (!LandedStatus(s) && (!Settle() || !LandedStatus(s))) return false;
    double hdg = std::fmod(s.surf_hdg + turnDeg * RAD, kTwoPi);
    if (hdg < 0) hdg += kTwoPi;
    // Small steps on the sphere: north and east components of the step.
    const double lat = s.surf_lat + forwardM * std::cos(hdg) / kPlanetRadiusM;
    const double lng = s.surf_lng + forwardM * std::sin(hdg) / (kPlanetRadiusM * std::cos(lat));

    StandAt(s.rbody, lng, lat, hdg);
    return true;
}

int KvorMember::ActivateZone() {
    return ActivateNearestZone(*this);
}

}  // namespace kvor
