#include "physics/Attitude.h"

#include <cmath>

#include "physics/VectorMath.h"

namespace host::physics {

MATRIX3 RotationFromArot(const VECTOR3& arot) {
    double ca = std::cos(arot.x), sa = std::sin(arot.x);
    double cb = std::cos(arot.y), sb = std::sin(arot.y);
    double cc = std::cos(arot.z), sc = std::sin(arot.z);
    MATRIX3 rx = _M(1, 0, 0, 0, ca, sa, 0, -sa, ca);
    MATRIX3 ry = _M(cb, 0, -sb, 0, 1, 0, sb, 0, cb);
    MATRIX3 rz = _M(cc, sc, 0, -sc, cc, 0, 0, 0, 1);
    return Mul(rx, Mul(ry, rz));
}

VECTOR3 ArotFromRotation(const MATRIX3& R) {
    double sb = std::fmax(-1.0, std::fmin(1.0, -R.m13));
    double b = std::asin(sb);
    // cos(b) > 1e-12 exactly where |sb| < 1: at the double just below 1 it
    // is still 1.5e-8, at 1 itself 6e-17.
    if (std::fabs(sb) < 1.0) return _V(std::atan2(R.m23, R.m33), b, std::atan2(R.m12, R.m11));
    // Gimbal lock: only a + c (or a - c) is defined; put it all in a.
    return _V(std::atan2(-R.m32, R.m22), b, 0.0);
}

MATRIX3 RotationBetween(const VECTOR3& a, const VECTOR3& b) {
    VECTOR3 k = Cross(a, b);
    double c = Dot(a, b);
    if (c < -1.0 + 1e-12) return Identity();
    // Rodrigues: I + [k] + [k]^2 / (1 + c), with [k] v = k x v.
    MATRIX3 K = _M(0, -k.z, k.y, k.z, 0, -k.x, -k.y, k.x, 0);
    MATRIX3 K2 = Mul(K, K);
    MATRIX3 r = Identity();
    for (int i = 0; i < 9; ++i) r.data[i] += K.data[i] + K2.data[i] / (1.0 + c);
    return r;
}

}  // namespace host::physics
