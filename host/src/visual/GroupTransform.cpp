/*
 * Turns the API's two sorts of transform record into one GroupTransform and applies it to a mesh
 * group or a single point. FromAnimationRecord and FromMeshgroupTransform fill in only the fields
 * that the kind they set makes use of, and bring a rotation axis to unit length. Apply and
 * ApplyToPoint run the same arithmetic on the result and rely on that axis as it stands. Nothing
 * is kept between calls: Apply changes vertices in place, so successive calls build on each other
 * in the order they are made.
 */
#include "visual/GroupTransform.h"

#include <cmath>

namespace host::visual {
namespace {

// The axis of a record need not be of unit length; a zero axis turns nothing.
VECTOR3 Normalised(const VECTOR3& a) {
    // An axis of (0, 3, 4) has length 5 and becomes (0, 0.6, 0.8).
    double len = std::sqrt(a.x * a.x + a.y * a.y + a.z * a.z);
    if (len == 0.0) return _V(0, 0, 0);
    return _V(a.x / len, a.y / len, a.z / len);
}

// Needs k of unit length, since dot and cross would otherwise grow with it. c and s are the cosine
// and sine of the angle, passed in so that a loop over vertices computes them once. With v = (1,
// 0, 0), k = (0, 1, 0) and a quarter turn, dot is 0 and cross is (0, 0, -1), which is the result.
VECTOR3 Rotate(const VECTOR3& v, const VECTOR3& k, double c, double s) {
    // Rodrigues: v c + (k x v) s + k (k . v)(1 - c)
    double dot = k.x * v.x + k.y * v.y + k.z * v.z;
    VECTOR3 cross = _V(k.y * v.z - k.z * v.y, k.z * v.x - k.x * v.z, k.x * v.y - k.y * v.x);
    return _V(v.x * c + cross.x * s + k.x * dot * (1 - c),
              v.y * c + cross.y * s + k.y * dot * (1 - c),
              v.z * c + cross.z * s + k.z * dot * (1 - c));
}

}  // namespace

bool FromAnimationRecord(const MGROUP_TRANSFORM& record, double fraction, GroupTransform& out) {
    switch (record.Type()) {
        case MGROUP_TRANSFORM::ROTATE: {
            // The cast is unchecked: it relies on Type() naming the record's real class.
            const auto& r = static_cast<const MGROUP_ROTATE&>(record);
            out.kind = GroupTransform::Kind::Rotate;
            out.ref = r.ref;
            out.axis = Normalised(r.axis);
            // An angle of 1.2 at fraction 0.25 gives 0.3; a negative fraction turns the other way.
            out.angle_rad = static_cast<double>(r.angle) * fraction;
            return true;
        }
        case MGROUP_TRANSFORM::TRANSLATE: {
            const auto& t = static_cast<const MGROUP_TRANSLATE&>(record);
            out.kind = GroupTransform::Kind::Translate;
            out.shift_m = _V(t.shift.x * fraction, t.shift.y * fraction, t.shift.z * fraction);
            return true;
        }
        case MGROUP_TRANSFORM::SCALE: {
            // The factors grow from 1 at the range's start to theirs at its end.
            const auto& sc = static_cast<const MGROUP_SCALE&>(record);
            out.kind = GroupTransform::Kind::Scale;
            out.ref = sc.ref;
            // Only the distance from 1 is scaled, so fraction 0 changes nothing: a factor of 3 at
            // fraction 0.5 gives 2.
            out.scale = _V(1.0 + (sc.scale.x - 1.0) * fraction, 1.0 + (sc.scale.y - 1.0) * fraction,
                           1.0 + (sc.scale.z - 1.0) * fraction);
            return true;
        }
        default:
            return false;
    }
}

// Takes the call's values whole, with no fraction. When it returns false, out is as the caller
// left it.
bool FromMeshgroupTransform(const MESHGROUP_TRANSFORM& mt, GroupTransform& out) {
    switch (mt.transform) {
        case MESHGROUP_TRANSFORM::ROTATE:
            out.kind = GroupTransform::Kind::Rotate;
            out.ref = mt.P.rotparam.ref;
            out.axis = Normalised(mt.P.rotparam.axis);
            out.angle_rad = mt.P.rotparam.angle;
            return true;
        case MESHGROUP_TRANSFORM::TRANSLATE:
            out.kind = GroupTransform::Kind::Translate;
            out.shift_m = mt.P.transparam.shift;
            return true;
        case MESHGROUP_TRANSFORM::SCALE:
            // The scale is taken about the mesh origin, as the call has no centre.
            out.kind = GroupTransform::Kind::Scale;
            out.ref = _V(0, 0, 0);
            out.scale = mt.P.scaleparam.scale;
            return true;
    }
    return false;
}

VECTOR3 ApplyToPoint(const GroupTransform& t, const VECTOR3& p) {
    switch (t.kind) {
        case GroupTransform::Kind::Translate:
            return _V(p.x + t.shift_m.x, p.y + t.shift_m.y, p.z + t.shift_m.z);
        case GroupTransform::Kind::Rotate: {
            // The point is taken relative to ref, turned, then put back. A quarter turn about +y
            // with ref (1, 0, 0) takes (2, 0, 0) to (1, 0, -1).
            const VECTOR3 r = Rotate(_V(p.x - t.ref.x, p.y - t.ref.y, p.z - t.ref.z), t.axis,
                                     std::cos(t.angle_rad), std::sin(t.angle_rad));
            return _V(r.x + t.ref.x, r.y + t.ref.y, r.z + t.ref.z);
        }
        case GroupTransform::Kind::Scale:
            return _V(t.ref.x + (p.x - t.ref.x) * t.scale.x, t.ref.y + (p.y - t.ref.y) * t.scale.y,
                      t.ref.z + (p.z - t.ref.z) * t.scale.z);
    }
    // Reached only when kind holds none of the enumerators; the point then comes back unmoved.
    return p;
}

void Apply(const GroupTransform& t, MeshGroup& group) {
    switch (t.kind) {
        case GroupTransform::Kind::Translate:
            for (MeshVertex& v : group.vertices) {
                v.x += t.shift_m.x;
                v.y += t.shift_m.y;
                v.z += t.shift_m.z;
            }
            break;
        case GroupTransform::Kind::Rotate: {
            const double c = std::cos(t.angle_rad), s = std::sin(t.angle_rad);
            for (MeshVertex& v : group.vertices) {
                // All three coordinates are worked out before one is written back, because each
                // depends on the old values of the others.
                VECTOR3 p = Rotate(_V(v.x - t.ref.x, v.y - t.ref.y, v.z - t.ref.z), t.axis, c, s);
                v.x = p.x + t.ref.x;
                v.y = p.y + t.ref.y;
                v.z = p.z + t.ref.z;
                // A normal is a direction, so it turns without ref; subtracting the centre would
                // bend it.
                VECTOR3 n = Rotate(_V(v.nx, v.ny, v.nz), t.axis, c, s);
                v.nx = n.x;
                v.ny = n.y;
                v.nz = n.z;
            }
            break;
        }
        case GroupTransform::Kind::Scale:
            for (MeshVertex& v : group.vertices) {
                v.x = t.ref.x + (v.x - t.ref.x) * t.scale.x;
                v.y = t.ref.y + (v.y - t.ref.y) * t.scale.y;
                v.z = t.ref.z + (v.z - t.ref.z) * t.scale.z;
            }
            break;
    }
}

}  // namespace host::visual
