// Releasing cargo as a new vessel: standing on the ground at the slot's release
// point when the carrier is near the ground, else in free flight at the slot,
// pushed once along its own y axis.
#include <cmath>
#include <cstring>

#include "CargoManager.h"
#include "CargoNames.h"
#include "BoundedText.h"

namespace {

constexpr double kGroundReleaseElevations = 2.0;  // ground release below 2 x COG elevation
constexpr double kReleasePointWeight = 720.0;     // of the release point in the position sum
constexpr double kSeparationForceFactor = 200.0;  // [N per kg and unit of release speed]
constexpr int kLastReleaseNumber = 399;           // numbers tried for a released vessel's name
constexpr const char* kDefaultNameFormat = "CARG%02i";
constexpr const char* kStemNameFormat = "%s%02i";
constexpr int kVesselNameSize = 64;

VECTOR3 TransposedTimes(const MATRIX3& R, const VECTOR3& v) {
    return _V(R.m11 * v.x + R.m21 * v.y + R.m31 * v.z, R.m12 * v.x + R.m22 * v.y + R.m32 * v.z,
              R.m13 * v.x + R.m23 * v.y + R.m33 * v.z);
}

MATRIX3 Times(const MATRIX3& a, const MATRIX3& b) {
    MATRIX3 m;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            m.data[r * 3 + c] = a.data[r * 3] * b.data[c] + a.data[r * 3 + 1] * b.data[3 + c] +
                                a.data[r * 3 + 2] * b.data[6 + c];
    return m;
}

void SetReleasedEmptyMass(OBJHANDLE h, double mass) {
    if (VESSEL* v = oapiGetVesselInterface(h)) v->SetEmptyMass(mass);
}

}  // namespace

void CartesianToPolar(VECTOR3 point, double& radius, double& longitude, double& latitude) {
    radius = std::sqrt(point.x * point.x + point.y * point.y + point.z * point.z);
    longitude = std::atan2(point.z, point.x);
    latitude = radius > 0.0 ? std::asin(point.y / radius) : 0.0;
}

void CargoManager::RotateVessel(OBJHANDLE hTarget, int axis, double angle) const {
    VESSEL* v = oapiGetVesselInterface(hTarget);
    if (!v) return;
    float a = static_cast<float>(angle);
    double c = std::cos(a), s = std::sin(a);
    MATRIX3 M;
    switch (axis) {
        case 0:
            M = _M(1, 0, 0, 0, c, s, 0, -s, c);
            break;
        case 1:
            M = _M(c, 0, s, 0, 1, 0, -s, 0, c);
            break;
        case 2:
            M = _M(c, s, 0, -s, c, 0, 0, 0, 1);
            break;
        default:
            return;
    }
    MATRIX3 R;
    v->GetRotationMatrix(R);
    v->SetRotationMatrix(Times(R, M));
}

// The first free name of the slot's stem, numbered 1 to 399; 0 when all are taken.
int CargoManager::NameReleasedVessel(int slot, char* name, int size) const {
    const char* stem = slots[slot].forceName;
    for (int n = 1; n <= kLastReleaseNumber; ++n) {
        if (stem[0])
            FormatText(name, size, kStemNameFormat, stem, n);
        else
            FormatText(name, size, kDefaultNameFormat, n);
        if (!oapiGetObjectByName(name)) return 1;
    }
    return 0;
}

int CargoManager::ReleaseCargo(int slot) {
    if (!enabled || slot < -1 || slot >= kCargoSlotCount || !vessel || !hVessel) return 0;
    RefreshBaseEmptyMass();
    if (slot == -1) {
        slot = FirstSlotWith(1);
        if (slot < 0) return 0;
    }
    const CargoSlot& s = slots[slot];
    if (!s.declared || !s.occupied || !s.open) return 0;

    // With every name of the stem taken the cargo stays aboard.
    char name[kVesselNameSize];
    if (!NameReleasedVessel(slot, name, sizeof name)) return 0;
    char className[kCargoPathSize];
    FormatText(className, sizeof className, kCargoClassFormat, s.configName);

    bool onGround = vessel->GetAltitude() < kGroundReleaseElevations * vessel->GetCOG_elev();
    int r =
        onGround ? ReleaseOnGround(slot, name, className) : ReleaseInFlight(slot, name, className);
    if (r != 1) return 0;

    vessel->DelMesh(slot + kCargoMeshIndexBase, false);
    EmptySlot(slot);
    RecountCargo();
    return 1;
}

// The new vessel stands where the release point lies on the body's surface,
// with the carrier's heading.
int CargoManager::ReleaseOnGround(int slot, const char* name, const char* className) {
    VESSELSTATUS2 status;
    std::memset(&status, 0, sizeof status);
    status.version = 2;
    vessel->GetStatusEx(&status);

    VECTOR3 P, Q;
    vessel->GetRelativePos(status.rbody, P);
    vessel->Local2Rel(slots[slot].releasePoint, Q);
    // Q already holds P: T points from the body's centre towards the carrier
    // plus 720/721 of the release point's offset from it.
    VECTOR3 T = _V(P.x + kReleasePointWeight * Q.x, P.y + kReleasePointWeight * Q.y,
                   P.z + kReleasePointWeight * Q.z);
    MATRIX3 R;
    oapiGetRotationMatrix(status.rbody, &R);
    double radius, longitude, latitude;
    CartesianToPolar(TransposedTimes(R, T), radius, longitude, latitude);

    status.status = 1;
    status.surf_lng = longitude;
    status.surf_lat = latitude;
    OBJHANDLE h = oapiCreateVesselEx(name, className, &status);
    if (!h) return 0;
    SetReleasedEmptyMass(h, slots[slot].mass);
    return 1;
}

// The new vessel flies off from the slot with the carrier's velocity and
// attitude, without propellant, turned back by the slot's mesh rotation.
int CargoManager::ReleaseInFlight(int slot, const char* name, const char* className) {
    const CargoSlot& s = slots[slot];
    VESSELSTATUS status;
    vessel->GetStatus(status);
    status.fuel = 0.0;
    status.eng_main = 0.0;
    status.eng_hovr = 0.0;
    status.status = 0;
    vessel->Local2Rel(s.position, status.rpos);
    OBJHANDLE h = oapiCreateVessel(name, className, status);
    if (!h) return 0;

    for (int axis = 0; axis < 3; ++axis) RotateVessel(h, axis, -s.rotation.data[axis] * PI / 180.0);
    SetReleasedEmptyMass(h, s.mass);
    if (VESSEL* v = oapiGetVesselInterface(h)) {
        double m = v->GetMass();
        v->AddForce(_V(0, m * releaseSpeed * kSeparationForceFactor, 0), _V(0, 0, 0));
    }
    return 1;
}
