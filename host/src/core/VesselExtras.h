// What a vessel holds of the API beyond its flight, propulsion, aerodynamics,
// attachments and visuals: settings that few vessels make and few steps read.
// Kept apart from the vessel's record, made on first use, so that the record
// every step walks stays small.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "OrbiterAPI.h"
#include "VesselAPI.h"
#include "core/Handles.h"

namespace host {

struct Thruster;
struct ThrusterGroup;
struct Propellant;

// A touchdown point as the module gave it.
struct TouchdownVertex {
    TOUCHDOWNVTX spec;
};

struct ExhaustRecord {
    EXHAUSTSPEC spec;
    VECTOR3 pos = {{0, 0, 0}};  // kept here when the module gave a position by value
    VECTOR3 dir = {{0, 0, 0}};
    double level = 0.0;  // for a flame without a thruster whose module gave no level
    bool alive = true;
};

struct ParticleStream {
    PARTICLESTREAMSPEC spec;
    THRUSTER_HANDLE thruster = nullptr;
    VECTOR3 pos = {{0, 0, 0}};
    VECTOR3 dir = {{0, 0, 0}};
    double* level = nullptr;  // the module's level variable, when it gave one
    bool reentry = false;
};

struct DragElement {
    const double* drag = nullptr;  // the module's variable, read every step
    double factor = 0.0;
    VECTOR3 ref = {{0, 0, 0}};
};

// A navigation receiver's tuned channel (0..639, 108.00 MHz + 0.05 MHz a channel).
struct NavRadio {
    DWORD channel = 0;
};

// A panel area a module registered (VESSEL3::RegisterPanelArea, oapiVCRegisterArea).
struct PanelArea {
    int panel = -1;  // panel id, or -1 for a virtual cockpit area
    int id = 0;
    RECT pos = {0, 0, 0, 0};
    int drawEvent = 0;
    int mouseEvent = 0;
    SURFHANDLE surface = nullptr;
    void* context = nullptr;
};

struct VesselExtras {
    // Class settings.
    bool enableFocusSet = false;
    bool enableFocus = true;
    double visLimit = 1e-3, spotLimit = 1e-3;
    double clipRadius = 0.0;
    VECTOR3 albedo = {{1, 1, 1}};
    double gravityGradientDamping = 0.0;
    double yawMomentScale = 0.0;
    LiftCoeffFunc liftCoeff = nullptr;
    bool nosewheelSteering = false;
    double wheelbrakeLevel[2] = {0.0, 0.0};  // left, right; permanent part
    double wheelbrakeOnce[2] = {0.0, 0.0};   // this step only

    // Aerodynamics beyond the airfoils and control surfaces: the coefficient
    // functions of the airfoils of forces and moments, by airfoil.
    std::map<AIRFOILHANDLE, AirfoilCoeffFuncEx2> airfoils4;
    std::vector<DragElement> dragElements;
    // The forces of the last step, vessel frame [N] and [N m].
    VECTOR3 lift = {{0, 0, 0}}, drag = {{0, 0, 0}}, side = {{0, 0, 0}};
    VECTOR3 weight = {{0, 0, 0}}, thrust = {{0, 0, 0}}, force = {{0, 0, 0}}, torque = {{0, 0, 0}};
    VECTOR3 lastOmega = {{0, 0, 0}}, angularAcc = {{0, 0, 0}};
    bool wantsAngularAcc = false;  // likewise for the angular acceleration

    // Propellant: the default resource, the flow of the last step [kg/s] by resource.
    PROPELLANT_HANDLE defaultPropellant = nullptr;
    bool defaultPropellantSet = false;
    std::map<const Propellant*, double> flow;
    std::map<const Propellant*, double> massBefore;
    bool wantsFlow = false;  // set by the first question: the steps then keep the flow
    double mainThrustMod = 1.0;
    // Thrusters set for one step only: their held levels, restored after it.
    std::vector<std::pair<Thruster*, double>> singleStep;

    // The pilot's controls.
    bool attitudeModeKnown = false;
    int attitudeMode = RCS_ROT;
    // Manual input by thruster group type (the attitude keys), 0..1.
    double manual[15] = {};
    double hoverHoldAlt = 0.0;
    bool hoverHoldTerrain = false;
    DWORD navBits = 0;

    // Radios.
    std::vector<NavRadio> nav;
    DWORD transponderChannel = 0;
    std::map<DOCKHANDLE, DWORD> idsChannel;
    std::map<DOCKHANDLE, bool> idsOn;

    // Camera limits.
    int animateRequests =
        0;  // RegisterAnimation less UnregisterAnimation: clbkAnimate each step while above 0
    double cameraCatchAngle = 5.0 * RAD;
    double cameraRange[4] = {0.8 * PI, 0.8 * PI, 0.4 * PI, 0.4 * PI};  // left right up down
    double cameraTilt = 0.0;

    // Touchdown points: the whole list; the first three make the ground plane.
    std::vector<TOUCHDOWNVTX> touchdown;
    double muLng = 0.5, muLat = 0.5;  // of SetSurfaceFrictionCoeff; the host's skid friction

    // Exhaust, particles, light.
    std::vector<std::unique_ptr<ExhaustRecord>> exhaust;
    std::vector<std::unique_ptr<ParticleStream>> streams;
    SURFHANDLE reentryTexture = nullptr;
    std::vector<std::unique_ptr<LightEmitter>> lights;

    // Docking.
    int dockMode = 1;

    // Panels and their areas.
    std::vector<PanelArea> panelAreas;
    std::vector<int> mfdModes;  // MFD modes the vessel registered

    // Old animation sequences (RegisterAnimSequence): component records kept.
    std::vector<std::unique_ptr<MGROUP_TRANSFORM>> oldAnimTransforms;
};

}  // namespace host
