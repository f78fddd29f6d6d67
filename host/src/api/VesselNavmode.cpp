// The VESSEL calls of the navigation modes; the programmes themselves fly in
// physics/Navmodes, before the forces of every step.
#include "VesselAPI.h"
#include "api/VesselRecord.h"
#include "core/Vessel.h"
#include "physics/ApiSupport.h"
#include "physics/Navmodes.h"

using namespace host::physics;

bool VESSEL::ActivateNavmode(int mode) {
    return StartNavmode(host::api::CurrentWorld(), host::RecordOf(*this), mode);
}

bool VESSEL::DeactivateNavmode(int mode) {
    return StopNavmode(host::api::CurrentWorld(), host::RecordOf(*this), mode);
}

bool VESSEL::ToggleNavmode(int mode) {
    host::Vessel& v = host::RecordOf(*this);
    host::World& world = host::api::CurrentWorld();
    return NavmodeOn(v, mode) ? StopNavmode(world, v, mode) : StartNavmode(world, v, mode);
}

bool VESSEL::GetNavmodeState(int mode) {
    return NavmodeOn(host::RecordOf(*this), mode);
}

bool VESSEL::GetHoverHoldAltitude(double& target_m, bool& aboveGround) {
    const host::Vessel& v = host::RecordOf(*this);
    if (!NavmodeOn(v, NAVMODE_HOLDALT)) return false;
    target_m = v.navmodes.holdAlt_m;
    aboveGround = v.navmodes.holdAboveGround;
    return true;
}

// The planet is a sphere without terrain: the altitude above the ground and
// above the mean radius are one, and both targets are held alike.
void VESSEL::SetHoverHoldAltitude(double target_m, bool aboveGround) {
    SetHoldAltitude(host::api::CurrentWorld(), host::RecordOf(*this), target_m, aboveGround);
}
