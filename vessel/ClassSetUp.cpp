// The helicopter's make-up, given once per vessel before its scenario lines are
// read: physical parameters, airfoils and control surfaces, the four meshes,
// the propellant, the hover and attitude thrusters, and the beacons; then the
// crew and cargo hook-up (CrewSetUp.cpp, CargoSetUp.cpp).
#include "AirfoilCoeffs.h"
#include "VEXA550.h"

namespace {

struct Vec {
    double x, y, z;
};

VECTOR3 V(const Vec& v) {
    return _V(v.x, v.y, v.z);
}

constexpr double kPropellantMax = 33000;  // [kg]
constexpr double kHoverThrust = 850000;   // [N] reference; the step resets the maximum
constexpr double kAttitudeThrust = 5000;  // [N]
constexpr double kIsp = 50000;            // [m/s]
constexpr double kIspRef = 0;             // [m/s] no pressure dependence
constexpr double kPressureRef = 101400;   // [Pa]

struct ControlSurfaceRow {
    AIRCTRL_TYPE type;
    Vec ref;
};

const ControlSurfaceRow kControlSurfaces[] = {
    {AIRCTRL_AILERON, {7, -0.5, -15}},
    {AIRCTRL_AILERON, {-7, -0.5, -15}},
    {AIRCTRL_ELEVATOR, {0, 0, -15}},
    {AIRCTRL_RUDDER, {0, 3, -16}},
};

struct MeshRow {
    const char* name;
    UINT VEXA550::*index;
    WORD visibility;
};

// Added in this order, so they are meshes 0 to 3; the disc shows only at speed.
const MeshRow kMeshes[] = {
    {"VEXA550C", &VEXA550::meshExterior, MESHVIS_ALWAYS},
    {"VEXA550VC", &VEXA550::meshVC, MESHVIS_VC},
    {"VEXA550BLADE", &VEXA550::meshBlades, MESHVIS_ALWAYS},
    {"VEXA550DISC", &VEXA550::meshDisc, MESHVIS_NEVER},
};

struct ThrusterRow {
    Vec pos, dir;
};

// A pair of opposite attitude groups: four thrusters, two for each group.
struct GroupPairRow {
    THGROUP_TYPE first, second;
    ThrusterRow thrusters[4];
    bool rotation;  // filled into thAttRot, else thAttLin
};

// The yaw thrusters sit 14.6 m to either side, the others 1 m from the centre.
const GroupPairRow kAttitudePairs[] = {
    {THGROUP_ATT_PITCHDOWN,
     THGROUP_ATT_PITCHUP,
     {{{0, 0, 1}, {0, -1, 0}},
      {{0, 0, -1}, {0, 1, 0}},
      {{0, 0, 1}, {0, 1, 0}},
      {{0, 0, -1}, {0, -1, 0}}},
     true},
    {THGROUP_ATT_BANKRIGHT,
     THGROUP_ATT_BANKLEFT,
     {{{1, 0, 0}, {0, -1, 0}},
      {{-1, 0, 0}, {0, 1, 0}},
      {{1, 0, 0}, {0, 1, 0}},
      {{-1, 0, 0}, {0, -1, 0}}},
     true},
    {THGROUP_ATT_YAWRIGHT,
     THGROUP_ATT_YAWLEFT,
     {{{14.6, 0, 0}, {0, 0, -1}},
      {{-14.6, 0, 0}, {0, 0, 1}},
      {{14.6, 0, 0}, {0, 0, 1}},
      {{-14.6, 0, 0}, {0, 0, -1}}},
     true},
    {THGROUP_ATT_UP,
     THGROUP_ATT_DOWN,
     {{{1, 0, 0}, {0, 1, 0}},
      {{-1, 0, 0}, {0, 1, 0}},
      {{1, 0, 0}, {0, -1, 0}},
      {{-1, 0, 0}, {0, -1, 0}}},
     false},
    {THGROUP_ATT_FORWARD,
     THGROUP_ATT_BACK,
     {{{1, 0, 0}, {0, 0, 1}},
      {{-1, 0, 0}, {0, 0, 1}},
      {{1, 0, 0}, {0, 0, -1}},
      {{-1, 0, 0}, {0, 0, -1}}},
     false},
    {THGROUP_ATT_RIGHT,
     THGROUP_ATT_LEFT,
     {{{0, 0, 1}, {1, 0, 0}},
      {{0, 0, -1}, {1, 0, 0}},
      {{0, 0, 1}, {-1, 0, 0}},
      {{0, 0, -1}, {-1, 0, 0}}},
     false},
};

// Beacon positions and colours: constant rows the host reads through the records.
VECTOR3 gBeaconPos[kBeaconCount] = {
    {{-2.327, -1.37, 2.138}}, {{2.327, -1.37, 2.138}}, {{0, -1.774, 2.1}},
    {{0.193, 2.42, -7.35}},   {{0.193, 0.222, -7.14}},
};
VECTOR3 gBeaconCol[kBeaconCount] = {
    {{1, 0, 0}}, {{0, 1, 0}}, {{1, 0, 0}}, {{1, 0, 0}}, {{1, 1, 1}},
};

struct BeaconTiming {
    double period, duration, offset;  // [s]; period 0 burns steadily
};

const BeaconTiming kBeaconTimings[kBeaconCount] = {
    {0, 0, 6 * 0.2}, {0, 0, 5 * 0.2}, {0.8, 0.3, 4 * 0.2}, {0.8, 0.3, 3 * 0.2}, {0.8, 0.3, 2 * 0.2},
};

}  // namespace

void VEXA550::clbkSetClassCaps(FILEHANDLE) {
    SetUpPhysics();
    SetUpAerodynamics();
    SetUpMeshes();
    SetUpThrusters();
    SetUpBeacons();
    // The crew and cargo hook-up comes last: both libraries read the vessel.
    selectedCrewSlot = 0;
    SetUpCrew();
    SetUpCargo();
}

void VEXA550::SetUpPhysics() {
    SetSize(8.2);
    SetEmptyMass(6400);
    SetCW(0.3, 0.3, 0.6, 0.9);
    SetWingAspect(0.1);
    SetWingEffectiveness(0.1);
    SetCrossSections(_V(29.73, 48.13, 12.72));
    SetRotDrag(_V(1.5, 1.5, 1.5));
    // The easy flight model (0) keeps the host's moment scales.
    if (GetFlightModel() >= 1) {
        SetPitchMomentScale(0.0001);
        SetBankMomentScale(0.0001);
    }
    SetPMI(_V(26.2, 22.72, 17.06));
    SetTrimScale(0.05);
    SetCameraOffset(_V(0.48, -0.5, 4.9));
    SetTouchdownPoints(_V(0, -2.45, 9), _V(-4, -2.45, -9), _V(4, -2.45, -9));
    EnableTransponder(true);
    SetMaxWheelbrakeForce(200000);
}

void VEXA550::SetUpAerodynamics() {
    CreateAirfoil3(LIFT_VERTICAL, _V(0, 0, -0.5), VerticalAirfoilCoeffs, nullptr, 0, 1, 1);
    CreateAirfoil3(LIFT_HORIZONTAL, _V(0, 0, -4), HorizontalAirfoilCoeffs, nullptr, 0, 1, 1);
    for (const ControlSurfaceRow& s : kControlSurfaces) {
        CreateControlSurface2(s.type, 1, 1, V(s.ref), AIRCTRL_AXIS_AUTO, static_cast<UINT>(-1));
    }
}

void VEXA550::SetUpMeshes() {
    for (const MeshRow& m : kMeshes) {
        const UINT idx = AddMesh(oapiLoadMeshGlobal(m.name));
        this->*m.index = idx;
        SetMeshVisibilityMode(idx, m.visibility);
    }
}

void VEXA550::SetUpThrusters() {
    PROPELLANT_HANDLE tank = CreatePropellantResource(kPropellantMax, -1, 1);
    thHover =
        CreateThruster(_V(0, 3, 0), _V(0, 1, 0), kHoverThrust, tank, kIsp, kIspRef, kPressureRef);
    thgHover = CreateThrusterGroup(&thHover, 1, THGROUP_HOVER);
    for (const GroupPairRow& pair : kAttitudePairs) {
        THRUSTER_HANDLE* th = pair.rotation ? thAttRot : thAttLin;
        for (int i = 0; i < 4; ++i) {
            th[i] = CreateThruster(V(pair.thrusters[i].pos), V(pair.thrusters[i].dir),
                                   kAttitudeThrust, tank, kIsp, kIspRef, kPressureRef);
        }
        CreateThrusterGroup(th, 2, pair.first);
        CreateThrusterGroup(th + 2, 2, pair.second);
    }
}

void VEXA550::SetUpBeacons() {
    for (int i = 0; i < kBeaconCount; ++i) {
        BEACONLIGHTSPEC& b = beacons[i];
        b.shape = BEACONSHAPE_STAR;
        b.pos = &gBeaconPos[i];
        b.col = &gBeaconCol[i];
        b.size = 0.2;
        b.falloff = 0.3;
        b.period = kBeaconTimings[i].period;
        b.duration = kBeaconTimings[i].duration;
        b.tofs = kBeaconTimings[i].offset;
        b.active = true;
        AddBeacon(&b);
    }
}
