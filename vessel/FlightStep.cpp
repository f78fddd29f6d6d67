// The per-step routine: the crew handling (CrewStep.cpp), then overspeed brake,
// doors and gear, control animations, engine and rotor, and the hover thrust
// that follows the air density. It keeps no state of its own; everything it
// changes is vessel state.
#include "FlightRules.h"
#include "VEXA550.h"

void VEXA550::clbkPostStep(double, double simdt, double) {
    HandleCrew();  // the crew handling comes before the flight
    ApplyOverspeedBrake();
    MoveDoorsAndGear(simdt);
    FollowControls();
    RunEngineAndRotor(simdt);
    SetHoverMaximum();
}

void VEXA550::ApplyOverspeedBrake() {
    // The helicopter's own airspeed vector in its own frame: a helicopter that is
    // not the focus vessel brakes by its own flight, not by the focus vessel's.
    VECTOR3 v = _V(0, 0, 0);
    GetShipAirspeedVector(v);
    const double force = OverspeedBrakeForce(GroundContact(), GetAirspeed(), v.z);
    if (force != 0.0) AddForce(_V(0, 0, force), _V(0, 0, 0));
}

void VEXA550::MoveDoorsAndGear(double dt) {
    struct Travel {
        DoorState& state;
        double& pos;
        UINT anim;
    };
    const double d = doorSpeed * dt;
    Travel travels[] = {{door1State, door1Pos, animDoor1},
                        {door2State, door2Pos, animDoor2},
                        {door3State, door3Pos, animDoor3},
                        {door4State, door4Pos, animDoor4},
                        {gearState, gearPos, animGear}};
    for (Travel& t : travels) {
        if (StepDoor(t.state, t.pos, d)) SetAnimation(t.anim, t.pos);
    }
}

void VEXA550::FollowControls() {
    struct Pair {
        THGROUP_TYPE full;  // a full level gives state 1
        THGROUP_TYPE zero;  // a full level gives state 0
        double& state;
        UINT animA, animB;
    };
    Pair pairs[] = {
        {THGROUP_ATT_PITCHUP, THGROUP_ATT_PITCHDOWN, pitchControl, animPitchA, animPitchB},
        {THGROUP_ATT_BANKRIGHT, THGROUP_ATT_BANKLEFT, bankControl, animBankA, animBankB},
        {THGROUP_ATT_YAWRIGHT, THGROUP_ATT_YAWLEFT, yawControl, animYawA, animYawB},
    };
    for (Pair& p : pairs) {
        p.state =
            ControlState(GetThrusterGroupLevel(p.full), GetThrusterGroupLevel(p.zero), p.state);
        SetAnimation(p.animA, p.state);
        SetAnimation(p.animB, p.state);
    }
    SetAnimation(animHoverLever, GetThrusterLevel(thHover));
}

void VEXA550::RunEngineAndRotor(double dt) {
    if (engineStopped == 1) {
        SetThrusterGroupLevel(thgHover, 0);
        SetThrusterLevel(thHover, 0);
    }
    RotorState rotor{rotorSpinTime, startTimer, rotorSpeed, rotorPhase};
    const RotorView view = StepRotor(rotor, engineStopped, dt);
    rotorSpinTime = rotor.spinTime;
    startTimer = rotor.startTimer;
    rotorSpeed = rotor.speed;
    rotorPhase = rotor.phase;
    // A stopped engine shows the blades at once; the disc shows at full speed.
    if (view.showBlades) {
        SetMeshVisibilityMode(meshBlades, MESHVIS_ALWAYS);
        SetMeshVisibilityMode(meshDisc, MESHVIS_NEVER);
    }
    SetAnimation(animRotor, rotorPhase);
    if (view.showDisc) {
        SetMeshVisibilityMode(meshBlades, MESHVIS_NEVER);
        SetMeshVisibilityMode(meshDisc, MESHVIS_ALWAYS);
    }
}

void VEXA550::SetHoverMaximum() {
    SetThrusterMax0(thHover, HoverMaximum(GetAtmDensity()));
}
