// The virtual cockpit: its camera, the head-up display and two MFDs on groups
// of the cockpit mesh (mesh 1).
#include "VEXA550.h"

namespace {
constexpr int kVcMesh = 1;
constexpr int kHudGroup = 38;
constexpr int kMfdLeftGroup = 37;
constexpr int kMfdRightGroup = 39;
}  // namespace

bool VEXA550::clbkLoadVC(int id) {
    if (id != 0) return true;  // the only cockpit position is 0
    SetCameraDefaultDirection(_V(0, 0, 1));
    SetCameraOffset(_V(0.48, -0.4, 5.1));
    SetCameraShiftRange(_V(0, 0, 0.1), _V(-0.2, 0, 0), _V(0.2, 0, 0));
    oapiVCSetNeighbours(-1, -1, -1, -1);
    VCHUDSPEC hud{kVcMesh, kHudGroup, _V(0, 0, 0), 0.25};
    oapiVCRegisterHUD(&hud);
    VCMFDSPEC left{kVcMesh, kMfdLeftGroup};
    oapiVCRegisterMFD(0, &left);
    VCMFDSPEC right{kVcMesh, kMfdRightGroup};
    oapiVCRegisterMFD(1, &right);
    return true;
}
