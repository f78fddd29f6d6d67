// The cargo library's set-up, at the end of the class set-up: one slot 2 m
// below the centre, always shown, 50000 kg of cargo at most, grapples within
// 15 m, ground release points laid out around a point 6 m to the right. The
// cargo library also gets every new visual, so that a loaded cargo shows
// turned by its slot rotation on it (a mesh-group transform acts on one visual
// only).
#include "CargoManager.h"
#include "VEXA550.h"

namespace {

constexpr int kCargoSlot = 0;
const VECTOR3 kSlotPosition = {{0, -2, 0.14}};  // [m]
const VECTOR3 kSlotRotation = {{0, 0, 0}};      // [deg]
constexpr double kReleaseSpeed = 0.1;
constexpr double kCargoMassLimit = 50000;    // [kg]
constexpr int kGrappleRange = 15;            // [m]
const VECTOR3 kReleaseOrigin = {{6, 0, 0}};  // [m]
constexpr int kChooseSlot = -1;              // the cargo library picks a suitable slot

}  // namespace

void VEXA550::SetUpCargo() {
    cargo.Bind(GetHandle());
    cargo.DefineSlot(kCargoSlot, kSlotPosition, kSlotRotation);
    cargo.SetSlotMeshVisibility(kCargoSlot, MESHVIS_ALWAYS);  // DefineSlot reset it
    cargo.SetReleaseSpeed(kReleaseSpeed);
    cargo.SetMassLimit(kCargoMassLimit);
    cargo.SetGrappleRange(kGrappleRange);
    cargo.SetReleaseOrigin(kReleaseOrigin);
    selectedCargoSlot = kChooseSlot;
    ShowCargoMessage(
        "Cargo key: C/SHF+C = grapple/release, 9/SHF+9 = snc editor add cargo, 8=infos on "
        "cargos");
}

void VEXA550::clbkVisualCreated(VISHANDLE vis, int) {
    cargo.OnVisualCreated(vis);
}

void VEXA550::clbkVisualDestroyed(VISHANDLE, int) {}
