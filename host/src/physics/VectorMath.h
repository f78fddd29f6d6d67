// Small vector and matrix arithmetic on the API's value types. Matrices are
// row-major; Mul(R, v) turns a vessel-frame vector into the global frame and
// TMul(R, v) (the transpose) turns it back.
#pragma once

#include <cmath>

#include "OrbiterAPI.h"

namespace host::physics {

// The sums, differences and multiples of vectors are the API's own (OrbiterAPI.h);
// the scalar in front is the host's addition.
inline VECTOR3 operator*(double s, const VECTOR3& a) {
    return a * s;
}

inline double Dot(const VECTOR3& a, const VECTOR3& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
// The component formula; in the left-handed vessel frame it follows the left-hand rule,
// and torques, angular velocities and point velocities all use it alike.
inline VECTOR3 Cross(const VECTOR3& a, const VECTOR3& b) {
    return _V(a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x);
}
inline double Length(const VECTOR3& a) {
    return std::sqrt(Dot(a, a));
}
inline VECTOR3 Unit(const VECTOR3& a) {
    double l = Length(a);
    return l > 0.0 ? a * (1.0 / l) : _V(0, 0, 0);
}

inline MATRIX3 Identity() {
    return _M(1, 0, 0, 0, 1, 0, 0, 0, 1);
}
inline VECTOR3 Mul(const MATRIX3& m, const VECTOR3& v) {
    return _V(m.m11 * v.x + m.m12 * v.y + m.m13 * v.z, m.m21 * v.x + m.m22 * v.y + m.m23 * v.z,
              m.m31 * v.x + m.m32 * v.y + m.m33 * v.z);
}
inline VECTOR3 TMul(const MATRIX3& m, const VECTOR3& v) {
    return _V(m.m11 * v.x + m.m21 * v.y + m.m31 * v.z, m.m12 * v.x + m.m22 * v.y + m.m32 * v.z,
              m.m13 * v.x + m.m23 * v.y + m.m33 * v.z);
}
inline MATRIX3 Mul(const MATRIX3& a, const MATRIX3& b) {
    MATRIX3 r;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            double s = 0.0;
            for (int k = 0; k < 3; ++k) s += a.data[i * 3 + k] * b.data[k * 3 + j];
            r.data[i * 3 + j] = s;
        }
    return r;
}
inline MATRIX3 Transpose(const MATRIX3& m) {
    return _M(m.m11, m.m21, m.m31, m.m12, m.m22, m.m32, m.m13, m.m23, m.m33);
}
// The matrix whose columns are a, b and c.
inline MATRIX3 FromColumns(const VECTOR3& a, const VECTOR3& b, const VECTOR3& c) {
    return _M(a.x, b.x, c.x, a.y, b.y, c.y, a.z, b.z, c.z);
}
inline VECTOR3 Column(const MATRIX3& m, int j) {
    return _V(m.data[j], m.data[3 + j], m.data[6 + j]);
}

// Re-orthonormalises a rotation matrix that integration has let drift, keeping
// its z column (the forward axis) and the plane of z and y.
inline MATRIX3 Orthonormalize(const MATRIX3& m) {
    VECTOR3 z = Unit(Column(m, 2));
    VECTOR3 y = Column(m, 1);
    y = Unit(y - z * Dot(y, z));
    VECTOR3 x = Cross(y, z);
    return FromColumns(x, y, z);
}

}  // namespace host::physics
