#include "physics/Navmodes.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "core/Vessel.h"
#include "core/World.h"
#include "physics/Ground.h"
#include "physics/Integrator.h"
#include "physics/VectorMath.h"

namespace host::physics {
namespace {

constexpr unsigned Bit(int mode) {
    return 1u << static_cast<unsigned>(mode);
}
constexpr unsigned kAttitudeModes = Bit(NAVMODE_KILLROT) | Bit(NAVMODE_HLEVEL);

// The rotation groups about each axis of the vessel frame: x pitch, y yaw, z bank.
constexpr THGROUP_TYPE kAxisGroups[3][2] = {
    {THGROUP_ATT_PITCHUP, THGROUP_ATT_PITCHDOWN},
    {THGROUP_ATT_YAWLEFT, THGROUP_ATT_YAWRIGHT},
    {THGROUP_ATT_BANKLEFT, THGROUP_ATT_BANKRIGHT},
};

// Kill rotation ends once every axis turns slower than this.
constexpr double kStill_radps = 1e-3;
// The attitude modes ask for the rate they want within this time; shorter
// makes the thrusters chatter at the end of a manoeuvre.
constexpr double kRateResponse_s = 0.25;
// Level horizon turns at most at this rate per radian of error...
constexpr double kLevelGain_per_s = 1.0;
// ...and never faster than it can stop again with this share of its thrust.
constexpr double kBrakingShare = 0.5;

// Hold altitude: a critically damped loop of this natural frequency, with an
// integral for the steady forces the weight does not cover (lift, the turning
// planet, a tilted rotor), and limits on the vertical acceleration it asks for.
constexpr double kAltFrequency_radps = 1.5;
constexpr double kAltIntegralGain = 0.5;       // [1/s^3]
constexpr double kAltErrorSumLimit_ms = 20.0;  // [m s]
constexpr double kMaxSinkAccel_mps2 = 7.5;     // [m/s^2] below the weight
constexpr double kMaxClimbAccel_mps2 = 5.0;    // [m/s^2] above it

const ThrusterGroup* GroupOf(const Vessel& v, THGROUP_TYPE type) {
    const ThrusterGroup* g = v.propulsion.firstOfType[type];
    return g && !g->thrusters.empty() ? g : nullptr;
}

void SetGroup(Vessel& v, THGROUP_TYPE type, double level) {
    if (const ThrusterGroup* g = GroupOf(v, type)) {
        for (Thruster* t : g->thrusters) t->level = level;
    }
}

// The torque [N m] of a group at full level about the centre of gravity, vessel frame.
VECTOR3 FullTorque(const ThrusterGroup& g) {
    VECTOR3 torque = _V(0, 0, 0);
    for (const Thruster* t : g.thrusters) torque += Cross(t->pos_m, t->dir * t->max0_N);
    return torque;
}

double Component(const VECTOR3& v, int axis) {
    return axis == 0 ? v.x : axis == 1 ? v.y : v.z;
}

bool HasRotationGroups(const Vessel& v) {
    for (const auto& axis : kAxisGroups) {
        if (GroupOf(v, axis[0]) || GroupOf(v, axis[1])) return true;
    }
    return false;
}

// One axis of the attitude: the torque each of its two groups gives at full level.
struct Axis {
    double torque[2] = {0.0, 0.0};  // [N m] about the axis
    double inertia_kgm2 = 0.0;
};

Axis AxisOf(const Vessel& v, int axis, double mass_kg) {
    Axis a;
    for (int side = 0; side < 2; ++side) {
        if (const ThrusterGroup* g = GroupOf(v, kAxisGroups[axis][side]))
            a.torque[side] = Component(FullTorque(*g), axis);
    }
    a.inertia_kgm2 = mass_kg * Component(v.params.pmi_m2, axis);
    return a;
}

// The largest angular acceleration the axis can brake with, whichever way it turns.
double BrakingAccel(const Axis& a) {
    if (a.inertia_kgm2 <= 0.0) return 0.0;
    return std::min(std::fabs(a.torque[0]), std::fabs(a.torque[1])) / a.inertia_kgm2;
}

// Fires the axis's groups toward the wanted rate [rad/s].
void DriveAxis(Vessel& v, int axis, const Axis& a, double rate_radps, double wanted_radps,
               double dt) {
    const double torque =
        a.inertia_kgm2 * (wanted_radps - rate_radps) / std::max(kRateResponse_s, dt);
    double level[2] = {0.0, 0.0};
    // The group that turns the wanted way, the stronger if both do.
    int side = -1;
    for (int s = 0; s < 2; ++s) {
        if (a.torque[s] * torque > 0.0 &&
            (side < 0 || std::fabs(a.torque[s]) > std::fabs(a.torque[side])))
            side = s;
    }
    if (side >= 0) level[side] = std::min(1.0, torque / a.torque[side]);
    SetGroup(v, kAxisGroups[axis][0], level[0]);
    SetGroup(v, kAxisGroups[axis][1], level[1]);
}

void LetGoAttitude(Vessel& v) {
    for (const auto& axis : kAxisGroups) {
        SetGroup(v, axis[0], 0.0);
        SetGroup(v, axis[1], 0.0);
    }
}

// Kill rotation for one step; true once the vessel is still.
bool KillRotation(Vessel& v, double mass_kg, double dt) {
    const VECTOR3& w = v.state.omega_radps;
    if (std::fabs(w.x) < kStill_radps && std::fabs(w.y) < kStill_radps &&
        std::fabs(w.z) < kStill_radps)
        return true;
    for (int axis = 0; axis < 3; ++axis)
        DriveAxis(v, axis, AxisOf(v, axis, mass_kg), Component(w, axis), 0.0, dt);
    return false;
}

// The local vertical in the vessel frame (the planet is the global frame's centre).
VECTOR3 UpInVessel(const Vessel& v) {
    return TMul(v.state.R, Unit(v.state.pos_m));
}

void LevelHorizon(Vessel& v, double mass_kg, double dt) {
    // The world's up seen from the vessel moves as du/dt = u x w; turning at
    // w = y x u carries it onto the vessel's y axis. The x and z parts of y x u
    // are (u.z, -u.x): the sines of the pitch and bank errors.
    const VECTOR3 u = UpInVessel(v);
    const double error[3] = {u.z, 0.0, -u.x};
    for (int axis : {0, 2}) {
        const Axis a = AxisOf(v, axis, mass_kg);
        const double e = error[axis];
        const double brake = std::sqrt(2.0 * kBrakingShare * BrakingAccel(a) * std::fabs(e));
        const double wanted = std::copysign(std::min(kLevelGain_per_s * std::fabs(e), brake), e);
        DriveAxis(v, axis, a, Component(v.state.omega_radps, axis), wanted, dt);
    }
}

// The upward force [N] of the hover groups at full level.
double HoverLift(const Vessel& v, const VECTOR3& up) {
    const ThrusterGroup* g = GroupOf(v, THGROUP_HOVER);
    if (!g) return 0.0;
    double lift = 0.0;
    for (const Thruster* t : g->thrusters) lift += t->max0_N * Dot(t->dir, up);
    return lift;
}

void HoldAltitude(const World& world, Vessel& v, double mass_kg, double dt) {
    NavmodeState& n = v.navmodes;
    const Planet& planet = world.Earth();
    const VECTOR3 up = Unit(v.state.pos_m);
    const double error = VesselAltitude(planet, v) - n.holdAlt_m;
    const double climb = Dot(v.state.vel_mps - planet.SurfaceVelocity(v.state.pos_m), up);
    const double w = kAltFrequency_radps;
    const double wanted = -w * w * error - 2.0 * w * climb - kAltIntegralGain * n.altErrorSum_ms;
    const double accel = std::clamp(wanted, -kMaxSinkAccel_mps2, kMaxClimbAccel_mps2);
    const double weight = -Dot(planet.GravityAt(v.state.pos_m), up);  // [m/s^2]
    const double lift = HoverLift(v, UpInVessel(v));
    double level = lift > 0.0 ? mass_kg * (weight + accel) / lift : 0.0;
    // The integral grows only while the loop can still act on it.
    if (accel == wanted && level > 0.0 && level < 1.0)
        n.altErrorSum_ms =
            std::clamp(n.altErrorSum_ms + error * dt, -kAltErrorSumLimit_ms, kAltErrorSumLimit_ms);
    level = std::clamp(level, 0.0, 1.0);
    SetGroup(v, THGROUP_HOVER, level);
}

void Announce(World& world, Vessel& v, int mode, bool active) {
    Event e = world.MakeEvent("navmode");
    e.Str("vessel", v.Name()).Str("mode", NavmodeName(mode)).Bool("active", active);
    if (mode == NAVMODE_HOLDALT && active) e.Num("alt", v.navmodes.holdAlt_m);
    world.Emit(e);
    if (VESSEL2* cb = v.Interface2()) cb->clbkNavMode(mode, active);
}

}  // namespace

bool NavmodeFlown(int mode) {
    return mode == NAVMODE_KILLROT || mode == NAVMODE_HLEVEL || mode == NAVMODE_HOLDALT;
}

const char* NavmodeName(int mode) {
    switch (mode) {
        case NAVMODE_KILLROT:
            return "kill rotation";
        case NAVMODE_HLEVEL:
            return "level horizon";
        case NAVMODE_PROGRADE:
            return "prograde";
        case NAVMODE_RETROGRADE:
            return "retrograde";
        case NAVMODE_NORMAL:
            return "normal";
        case NAVMODE_ANTINORMAL:
            return "antinormal";
        case NAVMODE_HOLDALT:
            return "hold altitude";
        default:
            return "";
    }
}

bool NavmodeOn(const Vessel& v, int mode) {
    return NavmodeFlown(mode) && (v.navmodes.active & Bit(mode)) != 0;
}

bool StartNavmode(World& world, Vessel& v, int mode) {
    if (!NavmodeFlown(mode) || NavmodeOn(v, mode)) return false;
    const bool attitude = (Bit(mode) & kAttitudeModes) != 0;
    if (attitude ? !HasRotationGroups(v) : !GroupOf(v, THGROUP_HOVER)) return false;
    if (attitude) {
        for (int other : {NAVMODE_KILLROT, NAVMODE_HLEVEL})
            if (other != mode) StopNavmode(world, v, other);
    } else {
        v.navmodes.holdAlt_m = VesselAltitude(world.Earth(), v);
        v.navmodes.holdAboveGround = false;
        v.navmodes.altErrorSum_ms = 0.0;
    }
    v.navmodes.active |= Bit(mode);
    Announce(world, v, mode, true);
    return true;
}

bool StopNavmode(World& world, Vessel& v, int mode) {
    if (!NavmodeOn(v, mode)) return false;
    v.navmodes.active &= ~Bit(mode);
    // The hover stays at its last level, near the weight: a pilot who takes over
    // from hold altitude in the air is not dropped.
    if (mode != NAVMODE_HOLDALT) LetGoAttitude(v);
    Announce(world, v, mode, false);
    return true;
}

void SetHoldAltitude(World& world, Vessel& v, double target_m, bool aboveGround) {
    if (!NavmodeOn(v, NAVMODE_HOLDALT) && !StartNavmode(world, v, NAVMODE_HOLDALT)) return;
    v.navmodes.holdAlt_m = target_m;
    v.navmodes.holdAboveGround = aboveGround;
    v.navmodes.altErrorSum_ms = 0.0;
}

void RunNavmodes(World& world, double dt) {
    // Ended modes are announced after the pass: the vessel's callback may change the world.
    std::vector<std::pair<ObjectId, int>> ended;
    for (Vessel* v : world.Vessels()) {
        if (v->navmodes.active == 0) continue;
        const double mass = MassOf(*v);
        // A landed vessel does not turn: the attitude modes wait for the lift-off.
        const bool free = !v->state.landed;
        if (NavmodeOn(*v, NAVMODE_KILLROT) && KillRotation(*v, mass, dt))
            ended.emplace_back(v->Id(), NAVMODE_KILLROT);
        if (free && NavmodeOn(*v, NAVMODE_HLEVEL)) LevelHorizon(*v, mass, dt);
        if (NavmodeOn(*v, NAVMODE_HOLDALT)) HoldAltitude(world, *v, mass, dt);
    }
    for (const auto& [id, mode] : ended) {
        if (Vessel* v = world.Find(id)) StopNavmode(world, *v, mode);
    }
}

}  // namespace host::physics
