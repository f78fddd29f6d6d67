// The cockpit camera of the VESSEL interface: kept in the vessel's cockpit record.
#include "VesselAPI.h"
#include "core/Vessel.h"

void VESSEL::SetCameraOffset(const VECTOR3& co) const {
    vessel_->cockpit.cameraOffset = co;
}
void VESSEL::GetCameraOffset(VECTOR3& co) const {
    co = vessel_->cockpit.cameraOffset;
}
void VESSEL::SetCameraDefaultDirection(const VECTOR3& cd) const {
    vessel_->cockpit.cameraDirection = cd;
}
void VESSEL::GetCameraDefaultDirection(VECTOR3& cd) const {
    cd = vessel_->cockpit.cameraDirection;
}
void VESSEL::SetCameraShiftRange(const VECTOR3& fpos, const VECTOR3& lpos,
                                 const VECTOR3& rpos) const {
    host::Cockpit& c = vessel_->cockpit;
    c.shiftForward = fpos;
    c.shiftLeft = lpos;
    c.shiftRight = rpos;
}
