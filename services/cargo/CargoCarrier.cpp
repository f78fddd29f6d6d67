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
