#include "physics/Integrator.h"

#include <cmath>
#include <vector>

#include "attach/Links.h"
#include "core/Vessel.h"
#include "core/World.h"
#include "physics/Forces.h"
#include "physics/Ground.h"
#include "physics/Planet.h"
#include "physics/SolarSystem.h"
#include "physics/VectorMath.h"

namespace host::physics {
namespace {

// The attitude after turning by omega (vessel frame) for dt: R * exp([omega] dt).
MATRIX3 Turn(const MATRIX3& R, const VECTOR3& omega, double dt) {
    double angle = Length(omega) * dt;
    if (angle == 0.0) return R;
    VECTOR3 k = Unit(omega);
    MATRIX3 K = _M(0, -k.z, k.y, k.z, 0, -k.x, -k.y, k.x, 0);
    MATRIX3 K2 = Mul(K, K);
    MATRIX3 E = Identity();
    double s = std::sin(angle), c = 1.0 - std::cos(angle);
    for (int i = 0; i < 9; ++i) E.data[i] += s * K.data[i] + c * K2.data[i];
    return Orthonormalize(Mul(R, E));
}

// Euler's equations, I dw/dt = tau - w x (I w), with I = mass x PMI.
VECTOR3 AngularAcceleration(const VECTOR3& pmi, double mass, const VECTOR3& w, const VECTOR3& tau) {
    VECTOR3 Iw = _V(pmi.x * w.x, pmi.y * w.y, pmi.z * w.z) * mass;
    VECTOR3 rhs = tau - Cross(w, Iw);
    auto div = [mass](double num, double p) {
        return p > 0.0 && mass > 0.0 ? num / (p * mass) : 0.0;
    };
    return _V(div(rhs.x, pmi.x), div(rhs.y, pmi.y), div(rhs.z, pmi.z));
}

// One body: a vessel, the vessels docked to it, and every vessel hanging from
// them, led by the first of the docked ones. Its mass and forces are theirs together.
struct Body {
    Vessel* leader = nullptr;
    // The docked ones, leader first: a run of the step's member list, which
    // all bodies share so that a lone vessel's body needs no list of its own.
    size_t firstMember = 0, memberCount = 0;
    VECTOR3 force_N = {{0, 0, 0}};    // global, without gravity
    VECTOR3 torque_Nm = {{0, 0, 0}};  // leader's frame, about its centre
    double mass_kg = 0.0;
    VECTOR3 gravity0_mps2 = {{0, 0, 0}};  // at the leader, the bodies where the step starts
};

void AddChildren(const World& world, Vessel& v, std::vector<Vessel*>& out) {
    if (!v.attach.mayHaveLinks) return;
    for (const auto& p : v.attach.toChild) {
        Vessel* child = p->peer ? world.Find(p->peer) : nullptr;
        if (!child) continue;
        out.push_back(child);
        AddChildren(world, *child, out);
    }
}

// Fills b in place and adds its members to the step's list (the lists keep
// their room from step to step).
void Gather(World& world, Vessel& leader, double dt, Body& b, std::vector<Vessel*>& members,
            std::vector<Vessel*>& parts) {
    b.leader = &leader;
    b.force_N = _V(0, 0, 0);
    b.torque_Nm = _V(0, 0, 0);
    b.mass_kg = 0.0;
    b.firstMember = members.size();
    if (leader.attach.docks.empty()) {
        members.push_back(&leader);
    } else {
        const std::vector<Vessel*> group = attach::DockGroup(world, leader);
        members.insert(members.end(), group.begin(), group.end());
    }
    b.memberCount = members.size() - b.firstMember;
    parts.assign(members.begin() + static_cast<std::ptrdiff_t>(b.firstMember), members.end());
    for (size_t i = 0; i < b.memberCount; ++i)
        AddChildren(world, *members[b.firstMember + i], parts);
    // A landed body's is only wanted once it lifts off (see Advance).
    b.gravity0_mps2 =
        leader.state.landed ? _V(0, 0, 0) : world.System().GravityAt(leader.state.pos_m);
    for (Vessel* m : parts) {
        Loads loads = StepLoads(world.BodyOf(*m), *m, dt);
        VECTOR3 f = Mul(m->state.R, loads.force_N);
        b.force_N += f;
        // The part's torque and the moment of its force about the leader's centre.
        VECTOR3 arm = TMul(leader.state.R, m->state.pos_m - leader.state.pos_m);
        b.torque_Nm += TMul(leader.state.R, Mul(m->state.R, loads.torque_Nm));
        b.torque_Nm += Cross(arm, TMul(leader.state.R, f));
        b.mass_kg += MassOf(*m);
    }
}

// Moves one body through the step; the planet already stands at the step's end,
// where a landed body is put down again.
void Advance(World& world, Body& b, double dt) {
    const Planet& planet = world.BodyOf(*b.leader);
    FlightState& s = b.leader->state;
    double m = b.mass_kg > 0.0 ? b.mass_kg : 1.0;
    VECTOR3 up = Unit(s.pos_m - planet.Centre());
    double weight = m * Length(planet.GravityAt(s.pos_m));
    double upForce = Dot(b.force_N, up);
    if (s.landed) {
        // Held by the ground until the forces on it outweigh it.
        if (upForce <= weight) {
            PlaceLanded(planet, *b.leader, s.lng_rad, s.lat_rad, s.hdg_rad);
            return;
        }
        s.landed = false;  // the ground contact reports the lift-off once it is clear
        s.heldLandedAttitude = false;
        b.gravity0_mps2 = world.System().GravityAt(s.pos_m);
    }
    const physics::SolarSystem& bodies = world.System();
    VECTOR3 a0 = b.force_N * (1.0 / m) + b.gravity0_mps2;
    s.pos_m += s.vel_mps * dt + a0 * (0.5 * dt * dt);
    VECTOR3 a1 = b.force_N * (1.0 / m) + bodies.GravityAt(s.pos_m);
    s.vel_mps += (a0 + a1) * (0.5 * dt);

    // Euler's equations by a Runge-Kutta step with the torque held; the attitude
    // turns by the mean angular velocity of the step.
    const VECTOR3& pmi = b.leader->params.pmi_m2;
    const VECTOR3 w0 = s.omega_radps;
    VECTOR3 k1 = AngularAcceleration(pmi, m, w0, b.torque_Nm);
    VECTOR3 k2 = AngularAcceleration(pmi, m, w0 + k1 * (0.5 * dt), b.torque_Nm);
    VECTOR3 k3 = AngularAcceleration(pmi, m, w0 + k2 * (0.5 * dt), b.torque_Nm);
    VECTOR3 k4 = AngularAcceleration(pmi, m, w0 + k3 * dt, b.torque_Nm);
    s.omega_radps = w0 + (k1 + k2 * 2.0 + k3 * 2.0 + k4) * (dt / 6.0);
    s.R = Turn(s.R, (w0 + s.omega_radps) * 0.5, dt);

    ResolveGroundContact(world, *b.leader, upForce, weight, m, dt);
    // Out of the ground's hold, it may have crossed into another body's sphere.
    if (!s.landed && !s.contact) s.body = bodies.ReferenceFor(s.pos_m, s.body);
}

}  // namespace

double MassOf(const Vessel& v) {
    double m = v.params.emptyMass_kg;
    for (const auto& p : v.propulsion.propellants) m += p->mass_kg;
    return m;
}

void Integrate(World& world, double dt) {
    // Buffers kept from step to step: a step allocates nothing once warm.
    static std::vector<Vessel*> vessels, members, parts;
    static std::vector<Body> bodies;
    vessels.assign(world.Vessels().begin(), world.Vessels().end());
    for (Vessel* v : vessels) attach::DropStaleLinks(world, *v);
    size_t count = 0;
    members.clear();
    for (Vessel* v : vessels) {
        if (attach::HasParent(world, *v) || attach::DockLeader(world, *v) != v) continue;
        if (bodies.size() <= count) bodies.emplace_back();
        Gather(world, *v, dt, bodies[count++], members, parts);
    }
    // The forces were taken where the planet stood at the step's start; the
    // bodies move through the step and meet the ground where it stands at its end.
    world.TurnPlanetTo(world.SimTime() + dt);
    for (size_t i = 0; i < count; ++i) {
        Body& b = bodies[i];
        Advance(world, b, dt);
        attach::PlaceDockGroup(world, *b.leader);
        for (size_t j = 0; j < b.memberCount; ++j)
            attach::PlaceChildren(world, *members[b.firstMember + j]);
    }
    world.ClearAddedForces();
}

}  // namespace host::physics
