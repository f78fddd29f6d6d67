// The cockpit camera of the VESSEL interface: kept in the vessel's cockpit record.
#include "VesselAPI.h"
#include "api/VesselRecord.h"
#include "core/Vessel.h"

// Plain setters and getters that copy vectors to and from the host's record unchecked; the setters
// can be const because they write to that record, not to the VESSEL object.
void VESSEL::SetCameraOffset(const VECTOR3& co) const {
    host::RecordOf(*this).cockpit.cameraOffset = co;
}
void VESSEL::GetCameraOffset(VECTOR3& co) const {
    co = host::RecordOf(*this).cockpit.cameraOffset;
}
// The overload with a tilt calls this one first; called alone, this leaves the stored tilt as it
// was.
void VESSEL::SetCameraDefaultDirection(const VECTOR3& cd) const {
    host::RecordOf(*this).cockpit.cameraDirection = cd;
}
void VESSEL::GetCameraDefaultDirection(VECTOR3& cd) const {
    cd = host::RecordOf(*this).cockpit.cameraDirection;
}
// SetCameraMovement also ends here, passing on its three positions and dropping its angles.
void VESSEL::SetCameraShiftRange(const VECTOR3& fpos, const VECTOR3& lpos,
                                 const VECTOR3& rpos) const {
    host::Cockpit& c = host::RecordOf(*this).cockpit;
    c.shiftForward = fpos;
    c.shiftLeft = lpos;
    c.shiftRight = rpos;
}
