// The simulator API's numbers: its constants, vectors and matrices, and the
// small inline algebra modules use on them (the simulator's own names: dotp,
// crossp, mul, tmul, ...). Matrices are row-major: m11 m12 m13 is the first row.
#pragma once

#include <cfloat>
#include <cmath>

#include <windows.h>

// Mathematical and physical constants.
constexpr double PI = 3.14159265358979323846;
constexpr double PI05 = PI / 2.0;
constexpr double PI2 = PI * 2.0;
constexpr double RAD = PI / 180.0;  // degrees to radians
constexpr double DEG = 180.0 / PI;  // radians to degrees
constexpr double C0 = 299792458.0;       // speed of light [m/s]
constexpr double TAUA = 499.004783806;   // light time of one astronomical unit [s]
constexpr double AU = C0 * TAUA;         // astronomical unit [m]
constexpr double GGRAV = 6.67259e-11;    // gravitational constant [m^3 kg^-1 s^-2]
constexpr double G = 9.81;               // gravitational acceleration at Earth's surface [m/s^2]
constexpr double ATMP = 101.4e3;         // atmospheric pressure at Earth's surface [Pa]
constexpr double ATMD = 1.293;           // air density at Earth's surface [kg/m^3]

// An angle brought into [-pi, pi) and into [0, 2 pi).
inline double normangle(double angle) {
    const double a = std::fmod(angle, PI2);
    if (a >= PI) return a - PI2;
    return a < -PI ? a + PI2 : a;
}
inline double posangle(double angle) {
    const double a = std::fmod(angle, PI2);
    return a < 0.0 ? a + PI2 : a;
}

typedef union {
    double data[3];
    struct {
        double x, y, z;
    };
} VECTOR3;

typedef union {
    double data[4];
    struct {
        double x, y, z, w;
    };
} VECTOR4;

typedef union {
    double data[9];
    struct {
        double m11, m12, m13, m21, m22, m23, m31, m32, m33;
    };
} MATRIX3;

typedef union {
    double data[16];
    struct {
        double m11, m12, m13, m14, m21, m22, m23, m24, m31, m32, m33, m34, m41, m42, m43, m44;
    };
} MATRIX4;

inline VECTOR3 _V(double x, double y, double z) {
    VECTOR3 v;
    v.x = x, v.y = y, v.z = z;
    return v;
}
inline VECTOR4 _V(double x, double y, double z, double w) {
    VECTOR4 v;
    v.x = x, v.y = y, v.z = z, v.w = w;
    return v;
}
// A point as a homogeneous 4-vector.
inline VECTOR4 _V(const VECTOR3& p) {
    return _V(p.x, p.y, p.z, 1.0);
}
inline void veccpy(VECTOR3& to, const VECTOR3& from) {
    to = from;
}

inline VECTOR3 operator+(const VECTOR3& a, const VECTOR3& b) {
    return _V(a.x + b.x, a.y + b.y, a.z + b.z);
}
inline VECTOR3 operator-(const VECTOR3& a, const VECTOR3& b) {
    return _V(a.x - b.x, a.y - b.y, a.z - b.z);
}
inline VECTOR3 operator-(const VECTOR3& a) {
    return _V(-a.x, -a.y, -a.z);
}
inline VECTOR3 operator*(const VECTOR3& a, const double s) {
    return _V(a.x * s, a.y * s, a.z * s);
}
inline VECTOR3 operator/(const VECTOR3& a, const double s) {
    return _V(a.x / s, a.y / s, a.z / s);
}
inline VECTOR3& operator+=(VECTOR3& a, const VECTOR3& b) {
    return a = a + b;
}
inline VECTOR3& operator-=(VECTOR3& a, const VECTOR3& b) {
    return a = a - b;
}
inline VECTOR3& operator*=(VECTOR3& a, const double s) {
    return a = a * s;
}
inline VECTOR3& operator/=(VECTOR3& a, const double s) {
    return a = a / s;
}

inline double dotp(const VECTOR3& a, const VECTOR3& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
inline VECTOR3 crossp(const VECTOR3& a, const VECTOR3& b) {
    return _V(a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x);
}
inline double length2(const VECTOR3& a) {
    return dotp(a, a);
}
inline double length(const VECTOR3& a) {
    return std::sqrt(length2(a));
}
inline double dist(const VECTOR3& a, const VECTOR3& b) {
    return length(a - b);
}
inline VECTOR3 unit(const VECTOR3& a) {
    return a / length(a);
}
inline void normalise(VECTOR3& a) {
    a = unit(a);
}

inline MATRIX3 _M(double m11, double m12, double m13, double m21, double m22, double m23,
                  double m31, double m32, double m33) {
    MATRIX3 m;
    m.m11 = m11, m.m12 = m12, m.m13 = m13;
    m.m21 = m21, m.m22 = m22, m.m23 = m23;
    m.m31 = m31, m.m32 = m32, m.m33 = m33;
    return m;
}
inline MATRIX4 _M(double m11, double m12, double m13, double m14, double m21, double m22,
                  double m23, double m24, double m31, double m32, double m33, double m34,
                  double m41, double m42, double m43, double m44) {
    const double all[16] = {m11, m12, m13, m14, m21, m22, m23, m24,
                            m31, m32, m33, m34, m41, m42, m43, m44};
    MATRIX4 m;
    for (int i = 0; i < 16; ++i) m.data[i] = all[i];
    return m;
}
inline MATRIX3 identity() {
    return _M(1, 0, 0, 0, 1, 0, 0, 0, 1);
}
inline MATRIX4 identity4() {
    return _M(1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1);
}
inline MATRIX3 transp(const MATRIX3& a) {
    return _M(a.m11, a.m21, a.m31, a.m12, a.m22, a.m32, a.m13, a.m23, a.m33);
}
// The matrix a b^T.
inline MATRIX3 outerp(const VECTOR3& a, const VECTOR3& b) {
    return _M(a.x * b.x, a.x * b.y, a.x * b.z, a.y * b.x, a.y * b.y, a.y * b.z, a.z * b.x,
              a.z * b.y, a.z * b.z);
}

// Element-wise arithmetic with a scalar.
inline MATRIX3 operator+(const MATRIX3& a, double s) {
    MATRIX3 m = a;
    for (double& e : m.data) e += s;
    return m;
}
inline MATRIX3 operator-(const MATRIX3& a, double s) {
    return a + (-s);
}
inline MATRIX3 operator*(const MATRIX3& a, double s) {
    MATRIX3 m = a;
    for (double& e : m.data) e *= s;
    return m;
}
inline MATRIX3 operator/(const MATRIX3& a, double s) {
    MATRIX3 m = a;
    for (double& e : m.data) e /= s;
    return m;
}
inline MATRIX3& operator*=(MATRIX3& a, double s) {
    return a = a * s;
}
inline MATRIX3& operator/=(MATRIX3& a, double s) {
    return a = a / s;
}

// a b and a^T b.
inline VECTOR3 mul(const MATRIX3& a, const VECTOR3& b) {
    return _V(a.m11 * b.x + a.m12 * b.y + a.m13 * b.z, a.m21 * b.x + a.m22 * b.y + a.m23 * b.z,
              a.m31 * b.x + a.m32 * b.y + a.m33 * b.z);
}
inline VECTOR3 tmul(const MATRIX3& a, const VECTOR3& b) {
    return _V(a.m11 * b.x + a.m21 * b.y + a.m31 * b.z, a.m12 * b.x + a.m22 * b.y + a.m32 * b.z,
              a.m13 * b.x + a.m23 * b.y + a.m33 * b.z);
}
inline MATRIX3 mul(const MATRIX3& a, const MATRIX3& b) {
    MATRIX3 m;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) {
            double sum = 0.0;
            for (int k = 0; k < 3; ++k) sum += a.data[r * 3 + k] * b.data[k * 3 + c];
            m.data[r * 3 + c] = sum;
        }
    return m;
}
inline MATRIX4 mul(const MATRIX4& a, const MATRIX4& b) {
    MATRIX4 m;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) {
            double sum = 0.0;
            for (int k = 0; k < 4; ++k) sum += a.data[r * 4 + k] * b.data[k * 4 + c];
            m.data[r * 4 + c] = sum;
        }
    return m;
}
// a b for a column vector b, and b a for a row vector b.
inline VECTOR4 mul(const MATRIX4& a, const VECTOR4& b) {
    VECTOR4 v;
    for (int r = 0; r < 4; ++r) {
        double sum = 0.0;
        for (int k = 0; k < 4; ++k) sum += a.data[r * 4 + k] * b.data[k];
        v.data[r] = sum;
    }
    return v;
}
inline VECTOR4 mul(const VECTOR4& b, const MATRIX4& a) {
    VECTOR4 v;
    for (int c = 0; c < 4; ++c) {
        double sum = 0.0;
        for (int k = 0; k < 4; ++k) sum += b.data[k] * a.data[k * 4 + c];
        v.data[c] = sum;
    }
    return v;
}
// The rotation by angle [rad] about a unit axis (Rodrigues' formula).
inline MATRIX3 rotm(const VECTOR3& axis, double angle) {
    const double c = std::cos(angle), s = std::sin(angle), t = 1.0 - c;
    const double x = axis.x, y = axis.y, z = axis.z;
    return _M(t * x * x + c, t * x * y - z * s, t * x * z + y * s, t * x * y + z * s,
              t * y * y + c, t * y * z - x * s, t * x * z - y * s, t * y * z + x * s,
              t * z * z + c);
}

inline RECT _R(int left, int top, int right, int bottom) {
    RECT r;
    r.left = left, r.top = top, r.right = right, r.bottom = bottom;
    return r;
}

// A vector that stands for a pointer to another: x holds DBL_MAX as the mark
// and the pointer sits in z's bytes. The simulator's calls that take a
// position by value accept this to follow the pointed-to vector instead.
inline VECTOR3 POINTERTOREF(VECTOR3* p) {
    VECTOR3 v = _V(DBL_MAX, 0.0, 0.0);
    static_assert(sizeof(VECTOR3*) <= sizeof(double), "a pointer fits a double's bytes");
    __builtin_memcpy(&v.z, &p, sizeof p);
    return v;
}
