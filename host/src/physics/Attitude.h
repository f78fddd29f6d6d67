// Attitude angles of a vessel status (arot) and the rotation matrix they stand for.
//
// With a, b, c = arot.x, arot.y, arot.z and the elementary rotations (rows
// separated by semicolons)
//   Rx(a) = [1, 0, 0; 0, ca, sa; 0, -sa, ca]
//   Ry(b) = [cb, 0, -sb; 0, 1, 0; sb, 0, cb]
//   Rz(c) = [cc, sc, 0; -sc, cc, 0; 0, 0, 1]
// the attitude is R = Rx(a) * Ry(b) * Rz(c), the matrix that turns the vessel's
// frame into the global frame: m11 = cb cc, m12 = cb sc, m13 = -sb, m23 = sa cb,
// m33 = ca cb. ArotFromRotation inverts it as the simulator writes the angles,
// a = atan2(m23, m33), b = -asin(m13), c = atan2(m12, m11) (b in [-pi/2, pi/2];
// at b = +-pi/2 it takes c = 0), so GetStatus followed by DefSetState gives back
// the same attitude.
#pragma once

#include "OrbiterAPI.h"

namespace host::physics {

MATRIX3 RotationFromArot(const VECTOR3& arot_rad);
VECTOR3 ArotFromRotation(const MATRIX3& R);
// The rotation that takes unit vector a onto unit vector b by the shortest way
// (identity when they are opposite: no unique shortest way exists).
MATRIX3 RotationBetween(const VECTOR3& a, const VECTOR3& b);

}  // namespace host::physics
