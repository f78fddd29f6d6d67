#include "CargoCarrier.h"

#include <cstdio>

#include "common/NoThrow.h"

namespace {

constexpr double kCarrierEmptyMass = 6400.0;  // [kg]
constexpr double kCarrierSize = 6.0;          // [m]
constexpr double kGearHeight = 1.5;           // [m] of the centre above the ground
constexpr double kMassLimit = 50000.0;        // [kg]
constexpr int kGrappleRange = 15;             // [m]
constexpr double kReleaseSpeed = 0.1;         // 20 N per kg along the cargo's y, one step
constexpr int kAnySlot = -1;

// Engines to fly it with the host's keys: a hover engine of twice its loaded
// weight, a main engine and a retro engine, and rotation thrusters in pairs
// 2 m from the centre.
constexpr double kFuel = 1500.0;            // [kg]
constexpr double kIsp = 200000.0;           // [m/s]: hovering burns 0.4 kg/s
constexpr double kHoverThrust = 150000.0;   // [N]
constexpr double kMainThrust = 15000.0;     // [N] each way
constexpr double kAttitudeThrust = 1500.0;  // [N] each thruster
constexpr double kAttitudeArm = 2.0;        // [m]

// A rotation group: two thrusters, each at pos pushing along dir, and the
// opposite group with both mirrored.
struct RotationPair {
    THGROUP_TYPE group, opposite;
    VECTOR3 pos, dir;  // the first thruster; the second sits at -pos pushing -dir
};
const RotationPair kRotation[] = {
    {THGROUP_ATT_PITCHUP, THGROUP_ATT_PITCHDOWN, {{0, 0, kAttitudeArm}}, {{0, 1, 0}}},
    {THGROUP_ATT_BANKRIGHT, THGROUP_ATT_BANKLEFT, {{kAttitudeArm, 0, 0}}, {{0, -1, 0}}},
    {THGROUP_ATT_YAWRIGHT, THGROUP_ATT_YAWLEFT, {{0, 0, kAttitudeArm}}, {{1, 0, 0}}},
};

struct SlotLayout {
    VECTOR3 position;  // [m] carrier frame
    VECTOR3 rotation;  // [deg] about x, y, z
    int visibility;    // MESHVIS_ value
};

// Slot 0 sits where the helicopter's does, its cargo turned 20 degrees about z
// so that a visual shows the turn; the two others fore and aft of it.
const SlotLayout kSlots[] = {
    {{{0, -2, 0.14}}, {{0, 0, 20}}, MESHVIS_ALWAYS},
    {{{0, -2, -2.5}}, {{0, 0, 0}}, MESHVIS_EXTERNAL},
    {{{0, -2, 2.8}}, {{0, 90, 0}}, MESHVIS_EXTERNAL},
};

bool ShiftDown(const char* kstate) {
    return KEYDOWN(kstate, OAPI_KEY_LSHIFT) || KEYDOWN(kstate, OAPI_KEY_RSHIFT);
}

}  // namespace

void CargoCarrier::clbkSetClassCaps(FILEHANDLE) {
    services::NoThrow("CargoCarrier clbkSetClassCaps", [&] {
        SetSize(kCarrierSize);
        SetEmptyMass(kCarrierEmptyMass);
        SetPMI(_V(2.0, 2.5, 1.5));
        SetTouchdownPoints(_V(0, -kGearHeight, 2), _V(-1.5, -kGearHeight, -1.5),
                           _V(1.5, -kGearHeight, -1.5));
        SetUpEngines();

        cargo.Bind(GetHandle());
        int slot = 0;
        for (const SlotLayout& s : kSlots) {
            cargo.DefineSlot(slot, s.position, s.rotation);
            cargo.SetSlotMeshVisibility(slot, s.visibility);
            ++slot;
        }
        cargo.SetReleaseSpeed(kReleaseSpeed);
        cargo.SetMassLimit(kMassLimit);
        cargo.SetGrappleRange(kGrappleRange);
        cargo.SetReleaseOrigin(_V(6, 0, 0));
    });
}

void CargoCarrier::SetUpEngines() {
    PROPELLANT_HANDLE tank = CreatePropellantResource(kFuel);
    THRUSTER_HANDLE hover = CreateThruster(_V(0, 0, 0), _V(0, 1, 0), kHoverThrust, tank, kIsp);
    CreateThrusterGroup(&hover, 1, THGROUP_HOVER);
    THRUSTER_HANDLE main = CreateThruster(_V(0, 0, -3), _V(0, 0, 1), kMainThrust, tank, kIsp);
    CreateThrusterGroup(&main, 1, THGROUP_MAIN);
    THRUSTER_HANDLE retro = CreateThruster(_V(0, 0, 3), _V(0, 0, -1), kMainThrust, tank, kIsp);
    CreateThrusterGroup(&retro, 1, THGROUP_RETRO);
    for (const RotationPair& r : kRotation) {
        const VECTOR3 back = _V(-r.pos.x, -r.pos.y, -r.pos.z);
        const VECTOR3 against = _V(-r.dir.x, -r.dir.y, -r.dir.z);
        THRUSTER_HANDLE one[2] = {CreateThruster(r.pos, r.dir, kAttitudeThrust, tank, kIsp),
                                  CreateThruster(back, against, kAttitudeThrust, tank, kIsp)};
        THRUSTER_HANDLE other[2] = {CreateThruster(r.pos, against, kAttitudeThrust, tank, kIsp),
                                    CreateThruster(back, r.dir, kAttitudeThrust, tank, kIsp)};
        CreateThrusterGroup(one, 2, r.group);
        CreateThrusterGroup(other, 2, r.opposite);
    }
}

// The cargo lines follow the host's standard items.
void CargoCarrier::clbkSaveState(FILEHANDLE scn) {
    services::NoThrow("CargoCarrier clbkSaveState", [&] {
        SaveDefaultState(scn);
        cargo.WriteCargoState(scn);
    });
}

void CargoCarrier::clbkLoadStateEx(FILEHANDLE scn, void* status) {
    services::NoThrow("CargoCarrier clbkLoadStateEx", [&] {
        char* line = nullptr;
        while (oapiReadScenario_nextline(scn, line)) {
            if (!cargo.ReadCargoStateLine(line)) ParseScenarioLineEx(line, status);
        }
    });
}

void CargoCarrier::clbkVisualCreated(VISHANDLE vis, int) {
    services::NoThrow("CargoCarrier clbkVisualCreated", [&] { cargo.OnVisualCreated(vis); });
}

int CargoCarrier::clbkConsumeBufferedKey(DWORD key, bool down, char* kstate) {
    return services::NoThrow("CargoCarrier clbkConsumeBufferedKey", 0, [&] {
        if (!down) return 0;
        bool shift = ShiftDown(kstate);
        switch (key) {
            case OAPI_KEY_C:
                if (shift)
                    Report("release", cargo.ReleaseCargo(kAnySlot));
                else
                    Report("grapple", cargo.GrappleCargo(kAnySlot));
                return 1;
            case OAPI_KEY_9:
                if (shift)
                    Report("add", cargo.AddCargo(kAnySlot));
                else
                    Report("type", cargo.NextCargoType());
                return 1;
            case OAPI_KEY_8: {
                char info[64];
                std::snprintf(info, sizeof info, "%i %.0fkg", cargo.CargoCount(),
                              cargo.TotalCargoMass());
                Report("info", info);
                return 1;
            }
            default:
                return 0;
        }
    });
}

void CargoCarrier::Report(const char* operation, int result) {
    char text[16];
    std::snprintf(text, sizeof text, "%i", result);
    Report(operation, text);
}

void CargoCarrier::Report(const char* operation, const char* text) {
    ++reports;
    std::snprintf(oapiDebugString(), 256, "%s #%i %s %s", GetName(), reports, operation, text);
}
