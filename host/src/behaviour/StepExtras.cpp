/*
 * Surrounds the physics of a step with three hooks that share state through each vessel's extras.
 * BeforeForces moves delayed control surfaces, adds the loads of sunlight and air, and notes
 * masses and spin. AfterIntegration compares those notes with the new state to get flows and
 * angular acceleration, and puts back what was meant for one step. AfterPostStep comes last, with
 * the modules' post-step calls and the animations asked for. The first two need the same dt, since
 * the rates are differences divided by it.
 */
#include "behaviour/StepExtras.h"

#include <algorithm>
#include <cmath>

#include "VesselAPI.h"
#include "api/PluginModules.h"
#include "behaviour/SolarFlux.h"
#include "core/Vessel.h"
#include "core/World.h"
#include "physics/Forces.h"
#include "physics/Integrator.h"

namespace host::behaviour {
namespace {

// A delayed surface moves toward its input at 1 / delay of its range a second.
void MoveSurfaces(Vessel& v, double dt) {
    for (auto& cs : v.aero.surfaces) {
        // The division below needs a delay above zero; AnimateSurfaces takes the input itself for
        // an undelayed surface.
        if (cs->delay_s <= 0.0) continue;
        const double target = physics::ControlInput(v, cs->type);
        const double step = dt / cs->delay_s;
        // With dt 0.1 s and a delay of 2 s the step is 0.05, so a level of 0 with target 1 goes to
        // 0.05 and arrives after 2 s. A target nearer than one step is met exactly, without
        // overshoot.
        cs->level += std::clamp(target - cs->level, -step, step);
    }
}

// A surface's animation stands at (1 + deflection) / 2: neutral at 0.5.
void AnimateSurfaces(Vessel& v) {
    for (auto& cs : v.aero.surfaces) {
        if (cs->anim == static_cast<UINT>(-1)) continue;
        const double level = cs->delay_s > 0.0 ? cs->level : physics::ControlInput(v, cs->type);
        v.Interface()->SetAnimation(cs->anim, 0.5 * (1.0 + level));
    }
}

// The force of sunlight, as the module's clbkGetRadiationForce makes it of the flux.
void AddRadiation(World& world, Vessel& v) {
    VESSEL3* cb = v.Interface3();
    if (!cb) return;
    const VECTOR3 flux = RadiationFlux(v.state.pos_m, world.Earth().Radius(), world.Mjd());
    if (flux.x == 0.0 && flux.y == 0.0 && flux.z == 0.0) return;
    const VECTOR3 local = tmul(v.state.R, flux);
    // Both start at zero, so a callback that leaves them alone adds no force.
    VECTOR3 force = _V(0, 0, 0), at = _V(0, 0, 0);
    cb->clbkGetRadiationForce(local, force, at);
    if (force.x != 0.0 || force.y != 0.0 || force.z != 0.0) v.Interface()->AddForce(force, at);
}

// Drag elements and three-axis airfoils, from the air around the vessel now.
void AddExtraAero(World& world, Vessel& v) {
    VesselExtras& x = *v.extras;
    if (x.dragElements.empty() && x.airfoils4.empty()) return;
    const physics::Airflow flow = physics::AirflowOf(world.BodyOf(v), v);
    const double speed = length(flow.air_mps);
    // Guards the divisions by speed below.
    if (speed <= 0.0 || flow.atm.density_kgpm3 <= 0.0) return;
    const double q = 0.5 * flow.atm.density_kgpm3 * speed * speed;
    const VECTOR3 against = flow.air_mps * (-1.0 / speed);
    for (const DragElement& d : x.dragElements)
        v.Interface()->AddForce(against * (q * *d.drag * d.factor), d.ref);
    for (const auto& [handle, cf] : x.airfoils4) {
        if (!cf) continue;
        const auto* af = static_cast<const Airfoil*>(handle);
        const VECTOR3& a = flow.air_mps;
        // Flying at 100 m/s forward and 10 m/s down, a is (0, -10, 100) and alpha is atan2(10,
        // 100), about 5.7 degrees: sinking through the air raises the angle of attack.
        const double alpha = std::atan2(-a.y, a.z), beta = std::atan2(-a.x, a.z);
        const double mach =
            flow.atm.speedOfSound_mps > 0.0 ? speed / flow.atm.speedOfSound_mps : 0.0;
        const double re = flow.atm.density_kgpm3 * speed * af->chord_m / 1.7894e-5;
        double CA = 0, CN = 0, CY = 0, Cl = 0, Cm = 0, Cn = 0;
        cf(v.Interface(), a * (1.0 / speed), alpha, beta, 0.0, mach, re, af->context, &CA, &CN, &CY,
           &Cl, &Cm, &Cn);
        const double qS = q * af->area_m2;
        // Axial against the forward axis, normal along up, side along right.
        v.Interface()->AddForce(_V(qS * CY, qS * CN, -qS * CA), af->ref_m);
        const double qSc = qS * af->chord_m;
        // Added to the sum rather than assigned, so that several airfoils can each contribute.
        VECTOR3& torque = v.state.addedTorque_Nm;
        torque = torque + _V(qSc * Cm, qSc * Cn, qSc * Cl);
    }
}

void KeepMasses(Vessel& v) {
    for (const auto& p : v.propulsion.propellants) v.extras->massBefore[p.get()] = p->mass_kg;
}

// A tank that went from 100 kg to 99.5 kg in 0.1 s flows at 5 kg/s; one that was filled shows a
// negative flow. A tank with no mass noted before the step gets no entry.
void KeepFlows(Vessel& v, double dt) {
    VesselExtras& x = *v.extras;
    x.flow.clear();
    for (const auto& p : v.propulsion.propellants) {
        auto before = x.massBefore.find(p.get());
        if (before != x.massBefore.end() && dt > 0.0)
            x.flow[p.get()] = (before->second - p->mass_kg) / dt;
    }
}

}  // namespace

// The modules' pre-step calls come first, so that the surfaces and loads below work from whatever
// the modules have just set.
void BeforeForces(World& world, double dt) {
    for (oapi::Module* m : api::RegisteredModules())
        m->clbkPreStep(world.SimTime(), dt, world.Mjd());
    for (Vessel* v : world.Vessels()) {
        if (!v->aero.surfaces.empty()) MoveSurfaces(*v, dt);
        AddRadiation(world, *v);
        if (!v->extras) continue;
        AddExtraAero(world, *v);
        if (v->extras->wantsFlow) KeepMasses(*v);
        if (v->extras->wantsAngularAcc) v->extras->lastOmega = v->state.omega_radps;
    }
}

void AfterIntegration(World& world, double dt) {
    for (Vessel* v : world.Vessels()) {
        if (!v->aero.surfaces.empty()) AnimateSurfaces(*v);
        if (!v->extras) continue;
        VesselExtras& x = *v->extras;
        // Restored only now, after integration, so the one-step level has acted on the whole step.
        for (auto& [thruster, held] : x.singleStep) thruster->level = held;
        x.singleStep.clear();
        x.wheelbrakeOnce[0] = x.wheelbrakeOnce[1] = 0.0;
        if (x.wantsFlow) KeepFlows(*v, dt);
        // This is the mean over the step, not the value at its end.
        if (x.wantsAngularAcc && dt > 0.0)
            x.angularAcc = (v->state.omega_radps - x.lastOmega) * (1.0 / dt);
    }
}

void AfterPostStep(World& world, double dt) {
    for (oapi::Module* m : api::RegisteredModules())
        m->clbkPostStep(world.SimTime(), dt, world.Mjd());
    // Vessels that asked for it animate themselves, once a step (the host's frame).
    const std::vector<Vessel*> vessels = world.Vessels();
    // Walks a copy of the list, so a callback that adds a vessel does not upset the loop.
    for (Vessel* v : vessels) {
        if (!v->extras || v->extras->animateRequests <= 0) continue;
        if (VESSEL2* cb = v->Interface2()) cb->clbkAnimate(world.SimTime());
    }
}

}  // namespace host::behaviour
