// One rigid change of mesh groups: a rotation about a point and an axis, a
// shift, or a scale about a point. Animation components and MeshgroupTransform
// both come down to these.
//
// Rotation sense: a positive angle turns by the usual right-hand formula on the
// coordinate numbers (Rodrigues), so a turn about +x by a takes (0, 1, 0) to
// (0, cos a, sin a). RotateVessel-style matrices of the modules use the same
// sense, so a mesh turned here and a vessel turned there agree.
#pragma once

#include "OrbiterAPI.h"
#include "visual/Mesh.h"

namespace host::visual {

struct GroupTransform {
    enum class Kind { Rotate, Translate, Scale };
    Kind kind = Kind::Translate;
    VECTOR3 ref = {{0, 0, 0}};   // rotation or scale centre [m]
    VECTOR3 axis = {{0, 1, 0}};  // unit rotation axis
    double angle_rad = 0.0;
    VECTOR3 shift_m = {{0, 0, 0}};
    VECTOR3 scale = {{1, 1, 1}};
};

// The transform of an animation record taken `fraction` of the way (may be negative).
// False for a record of no known kind.
bool FromAnimationRecord(const MGROUP_TRANSFORM& record, double fraction, GroupTransform& out);

// The transform a MeshgroupTransform call describes. False for an unknown kind.
bool FromMeshgroupTransform(const MESHGROUP_TRANSFORM& mt, GroupTransform& out);

// Moves every vertex (and turns every normal) of the group.
void Apply(const GroupTransform& t, MeshGroup& group);
// Moves one point.
VECTOR3 ApplyToPoint(const GroupTransform& t, const VECTOR3& p);

}  // namespace host::visual
