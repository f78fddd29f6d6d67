#include "physics/Forces.h"

#include <cmath>
#include <vector>

#include "core/Vessel.h"
#include "physics/Ground.h"
#include "physics/VectorMath.h"

namespace host::physics {
namespace {

constexpr double kAirViscosity_Pas = 1.7894e-5;  // dynamic viscosity for the Reynolds number

double Clamp(double x, double lo, double hi) {
    return x < lo ? lo : (x > hi ? hi : x);
}

double SpecificImpulse(const Thruster& th, double p) {
    if (th.ispRef_mps <= 0.0 || th.pRef_Pa <= 0.0) return th.isp_mps;
    // Linear between the vacuum value and the reference value at the reference pressure.
    return std::fmax(0.0, th.isp_mps - (th.isp_mps - th.ispRef_mps) * p / th.pRef_Pa);
}

}  // namespace

// The level a control surface is driven to: its own level plus, where the
// control-mode word allows, the pilot's attitude controls.
double ControlInput(const Vessel& v, AIRCTRL_TYPE type) {
    double level = v.aero.controlLevel[type];
    DWORD mode = v.params.adCtrlMode;
    if (type == AIRCTRL_ELEVATOR && (mode & 1))
        level += v.propulsion.GroupLevel(THGROUP_ATT_PITCHUP) -
                 v.propulsion.GroupLevel(THGROUP_ATT_PITCHDOWN) + v.aero.pilotLevel[type];
    if (type == AIRCTRL_RUDDER && (mode & 2))
        level += v.propulsion.GroupLevel(THGROUP_ATT_YAWRIGHT) -
                 v.propulsion.GroupLevel(THGROUP_ATT_YAWLEFT) + v.aero.pilotLevel[type];
    if (type == AIRCTRL_AILERON && (mode & 4))
        level += v.propulsion.GroupLevel(THGROUP_ATT_BANKRIGHT) -
                 v.propulsion.GroupLevel(THGROUP_ATT_BANKLEFT) + v.aero.pilotLevel[type];
    return Clamp(level, -1.0, 1.0);
}

namespace {

int SurfaceAxis(const ControlSurface& cs) {
    if (cs.axis != AIRCTRL_AXIS_AUTO) return cs.axis;
    switch (cs.type) {
        case AIRCTRL_RUDDER:
        case AIRCTRL_RUDDERTRIM:
            return AIRCTRL_AXIS_YPOS;
        case AIRCTRL_AILERON:
            return cs.ref_m.x < 0.0 ? AIRCTRL_AXIS_XNEG : AIRCTRL_AXIS_XPOS;
        default:
            return AIRCTRL_AXIS_XPOS;
    }
}

void AddAirfoil(Vessel& v, const Airfoil& af, const Airflow& flow, Loads& loads) {
    VECTOR3 air = flow.air_mps + Cross(flow.airOmega_radps, af.ref_m);
    double speed = Length(air);
    if (speed <= 0.0 || flow.atm.density_kgpm3 <= 0.0) return;
    double q = 0.5 * flow.atm.density_kgpm3 * speed * speed;
    double mach = flow.atm.speedOfSound_mps > 0.0 ? speed / flow.atm.speedOfSound_mps : 0.0;
    double re = flow.atm.density_kgpm3 * speed * af.chord_m / kAirViscosity_Pas;
    double angle;
    VECTOR3 liftDir, momentAxis;
    if (af.align == LIFT_VERTICAL) {
        angle = std::atan2(-air.y, air.z);
        VECTOR3 u = Unit(_V(0, air.y, air.z));
        liftDir = _V(0, u.z, -u.y);
        momentAxis = _V(-1, 0, 0);  // positive moment turns the nose up, toward +y
    } else {
        angle = std::atan2(-air.x, air.z);
        VECTOR3 u = Unit(_V(air.x, 0, air.z));
        liftDir = _V(u.z, 0, -u.x);
        momentAxis = _V(0, 1, 0);  // positive moment turns the nose right, toward +x
    }
    double cl = 0.0, cm = 0.0, cd = 0.0;
    if (af.coeffs) af.coeffs(v.Interface(), angle, mach, re, af.context, &cl, &cm, &cd);
    double qS = q * af.area_m2;
    VECTOR3 f = liftDir * (qS * cl) - Unit(air) * (qS * cd);
    loads.Add(f, af.ref_m);
    loads.torque_Nm += momentAxis * (qS * af.chord_m * cm);
}

void AddSurface(Vessel& v, const ControlSurface& cs, const Airflow& flow, Loads& loads) {
    VECTOR3 air = flow.air_mps + Cross(flow.airOmega_radps, cs.ref_m);
    double speed = Length(air);
    if (speed <= 0.0 || flow.atm.density_kgpm3 <= 0.0) return;
    double q = 0.5 * flow.atm.density_kgpm3 * speed * speed;
    double level = cs.delay_s > 0.0 ? cs.level : ControlInput(v, cs.type);
    double lift = -level * cs.area_m2 * q * cs.dCl;
    VECTOR3 f = _V(0, 0, 0);
    switch (SurfaceAxis(cs)) {
        case AIRCTRL_AXIS_XNEG:
            f.y = -lift;
            break;
        case AIRCTRL_AXIS_YPOS:
            f.x = lift;
            break;
        case AIRCTRL_AXIS_YNEG:
            f.x = -lift;
            break;
        default:
            f.y = lift;
            break;
    }
    f -= Unit(air) * (std::fabs(level) * cs.area_m2 * q);
    loads.Add(f, cs.ref_m);
}

void AddBodyDrag(const Vessel& v, const Airflow& flow, Loads& loads) {
    const PhysicalParams& p = v.params;
    const VECTOR3& a = flow.air_mps;
    double k = 0.5 * flow.atm.density_kgpm3 * Length(a);
    double cwz = a.z > 0.0 ? p.cwZPos : p.cwZNeg;
    loads.force_N +=
        _V(-k * a.x * p.cwX * p.crossSections_m2.x, -k * a.y * p.cwY * p.crossSections_m2.y,
           -k * a.z * cwz * p.crossSections_m2.z);
}

// A generic vessel's lift, where it has no airfoils: on its vertical cross
// section, perpendicular to the airflow in the vessel's y-z plane.
void AddGenericLift(const Vessel& v, const Airflow& flow, Loads& loads) {
    const double factor = v.params.liftFactor;
    if (factor == 0.0 || !v.aero.airfoils.empty()) return;
    const VECTOR3& a = flow.air_mps;
    const double planar = std::sqrt(a.y * a.y + a.z * a.z);
    if (planar <= 0.0) return;
    const double q = 0.5 * flow.atm.density_kgpm3 * planar * planar;
    const double alpha = std::atan2(-a.y, a.z);
    const double cl = factor * PI * std::sin(2.0 * alpha);
    const VECTOR3 up = _V(0, a.z / planar, -a.y / planar);  // a quarter turn from the flow
    loads.force_N += up * (q * v.params.crossSections_m2.y * cl);
}

// The weathervane moments of the pitch and bank moment scales, per radian of
// airflow angle: the pitch moment turns the nose toward the airflow (about x,
// -scale q alpha nose up), the bank moment rolls away from a sideslip (about z,
// the dihedral effect). Both scales are 0 unless the vessel sets them.
void AddMomentScales(const Vessel& v, const Airflow& flow, Loads& loads) {
    const VECTOR3& a = flow.air_mps;
    double speed = Length(a);
    if (speed <= 0.0) return;
    double q = 0.5 * flow.atm.density_kgpm3 * speed * speed;
    double alpha = std::atan2(-a.y, a.z);
    double beta = std::atan2(-a.x, a.z);
    loads.torque_Nm.x += v.params.pitchMomentScale * q * alpha;
    loads.torque_Nm.z -= v.params.bankMomentScale * q * beta;
}

// pow(size, 5), kept for the last size: every vessel of a class has the same.
double SizeToTheFifth(double size_m) {
    static double lastSize = std::nan(""), lastFifth = 0.0;
    if (size_m != lastSize) {
        lastSize = size_m;
        lastFifth = std::pow(size_m, 5);
    }
    return lastFifth;
}

void AddRotationalDrag(const Vessel& v, const Airflow& flow, Loads& loads) {
    // Each axis resists its own rotation: -1/2 rho w|w| rd size^5.
    const VECTOR3& w = flow.airOmega_radps;
    double k = 0.5 * flow.atm.density_kgpm3 * SizeToTheFifth(v.params.size_m);
    for (int i = 0; i < 3; ++i)
        loads.torque_Nm.data[i] -= k * w.data[i] * std::fabs(w.data[i]) * v.params.rotDrag.data[i];
}

}  // namespace

void Loads::Add(const VECTOR3& f, const VECTOR3& at) {
    force_N += f;
    torque_Nm += Cross(at, f);
}

Airflow AirflowOf(const Planet& planet, const Vessel& v) {
    const FlightState& s = v.state;
    Airflow flow;
    flow.atm = planet.AirAt(VesselAltitude(planet, v));
    flow.air_mps = TMul(s.R, s.vel_mps - planet.SurfaceVelocity(s.pos_m));
    flow.airOmega_radps = s.omega_radps - TMul(s.R, planet.AngularVelocity());
    return flow;
}

double ThrusterForce(const Vessel&, const Thruster& th, double p) {
    // Most thrusters stand idle most of the time: no specific impulse to work out.
    if (th.level == 0.0) return 0.0;
    if (!th.propellant || th.propellant->mass_kg <= 0.0) return 0.0;
    double scale =
        th.ispRef_mps > 0.0 && th.isp_mps > 0.0 ? SpecificImpulse(th, p) / th.isp_mps : 1.0;
    return th.level * th.max0_N * scale;
}

void AddThrust(Vessel& v, double p, double dt, Loads& loads) {
    // First what every resource is asked for, then each thruster's share of it.
    // A vessel draws on a few resources: a short list, kept from step to step
    // so that a step allocates nothing.
    struct Demand {
        Propellant* prop;
        double kg;
    };
    static std::vector<Demand> demands;
    // The force of each thruster that is not idle, worked out once for both passes.
    struct Working {
        const Thruster* th;
        double f;
    };
    static std::vector<Working> working;
    demands.clear();
    working.clear();
    auto find = [](Propellant* prop) -> Demand* {
        for (Demand& d : demands)
            if (d.prop == prop) return &d;
        return nullptr;
    };
    const Propulsion& pr = v.propulsion;
    const size_t count = pr.thrusters.size();
    for (size_t i = 0; i < count; ++i) {
        // Idle: no force, no demand. The dense levels spare the idle thruster's record.
        if (pr.levels[i] == 0.0) continue;
        const Thruster* th = pr.thrusters[i].get();
        double f = ThrusterForce(v, *th, p);
        if (f == 0.0) continue;
        working.push_back({th, f});
        double isp = SpecificImpulse(*th, p) * th->propellant->efficiency;
        if (isp <= 0.0) continue;
        Demand* d = find(th->propellant);
        if (!d) d = &demands.emplace_back(Demand{th->propellant, 0.0});
        d->kg += std::fabs(f) / isp * dt;
    }
    for (const Working& w : working) {
        const Thruster* th = w.th;
        const double f = w.f;
        double share = 1.0;
        if (const Demand* d = find(th->propellant); d && d->kg > 0.0)
            share = std::fmin(1.0, th->propellant->mass_kg / d->kg);
        loads.Add(Unit(th->dir) * (f * share), th->pos_m);
    }
    for (const Demand& d : demands) d.prop->mass_kg = std::fmax(0.0, d.prop->mass_kg - d.kg);
}

void AddAerodynamics(Vessel& v, const Airflow& flow, Loads& loads) {
    if (flow.atm.density_kgpm3 <= 0.0) return;
    // Still air, as around a landed vessel: every force and moment below is zero.
    const VECTOR3& a = flow.air_mps;
    const VECTOR3& w = flow.airOmega_radps;
    if (a.x == 0.0 && a.y == 0.0 && a.z == 0.0 && w.x == 0.0 && w.y == 0.0 && w.z == 0.0) return;
    for (const auto& af : v.aero.airfoils) AddAirfoil(v, *af, flow, loads);
    for (const auto& cs : v.aero.surfaces) AddSurface(v, *cs, flow, loads);
    AddBodyDrag(v, flow, loads);
    AddGenericLift(v, flow, loads);
    AddMomentScales(v, flow, loads);
    AddRotationalDrag(v, flow, loads);
}

Loads StepLoads(const Planet& planet, Vessel& v, double dt) {
    Loads loads;
    Airflow flow = AirflowOf(planet, v);
    AddThrust(v, flow.atm.pressure_Pa, dt, loads);
    AddAerodynamics(v, flow, loads);
    loads.force_N += v.state.addedForce_N;
    loads.torque_Nm += v.state.addedTorque_Nm;
    return loads;
}

}  // namespace host::physics
