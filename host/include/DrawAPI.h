// Drawing for modules: the small vector and matrix types of the drawing
// interface, the drawing tools (fonts, pens, brushes) and the Sketchpad a
// module draws instruments, panels and HUD elements on. libhost's sketchpads
// draw on its own surfaces; text drawn on the HUD's sketchpad shows on the HUD.
#pragma once

#include <algorithm>
#include <cassert>
#include <cmath>

#include "OrbiterAPI.h"

#if defined(__SSE__) || defined(_M_IX86) || defined(_M_X64)
#include <xmmintrin.h>
// Float vectors, a matrix and drawing tools, with the maths on them written inline. The larger
// vector types are unions that give the same floats several names, so one value serves as a
// position or a colour. The matrix works on row vectors, and the transform functions multiply in
// that order. Sketchpad uses the rest: its settings take a Font, Pen or Brush, and its later calls
// take the vectors and matrices. Its inline defaults do nothing or give a fixed result, so a
// derived pad overrides just what it supports.
#define VEXA_DRAW_HAS_M128 1
#endif

typedef void* HPOLY;

namespace oapi {

// Without a constructor, a local one holds indeterminate values until it is set. data[0] is x and
// data[1] is y.
union IVECTOR2 {
    long data[2];
    struct {
        long x, y;
    };
};

typedef struct FVECTOR2 {
    FVECTOR2() : x(0.0f), y(0.0f) {}
    // Not explicit, so a bare float converts to a vector with both components equal: 2.0f becomes
    // (2, 2).
    FVECTOR2(float both) : x(both), y(both) {}
    FVECTOR2(float ax, float ay) : x(ax), y(ay) {}
    FVECTOR2(double ax, double ay) : x(float(ax)), y(float(ay)) {}
    FVECTOR2(long ax, long ay) : x(float(ax)), y(float(ay)) {}
    FVECTOR2(DWORD ax, DWORD ay) : x(float(ax)), y(float(ay)) {}
    // One overload for each number type lets a matching pair convert without a cast. A mixed pair
    // such as (1, 2.0f) is ambiguous: this form fits the first argument best and the float form
    // the second.
    FVECTOR2(int ax, int ay) : x(float(ax)), y(float(ay)) {}
    FVECTOR2(const POINT& p) : x(float(p.x)), y(float(p.y)) {}
    FVECTOR2(const POINT* p) : x(float(p->x)), y(float(p->y)) {}
    FVECTOR2(const IVECTOR2& p) : x(float(p.x)), y(float(p.y)) {}

    FVECTOR2 operator*(float s) const { return FVECTOR2(x * s, y * s); }
    FVECTOR2 operator*(FVECTOR2 o) const { return FVECTOR2(x * o.x, y * o.y); }
    // Multiplies by the reciprocal, so the last bit may differ from a true division. The divisor
    // must not be 0: the factor would be infinite, and a 0 component times infinity is NaN.
    FVECTOR2 operator/(float s) const { return *this * (1.0f / s); }
    FVECTOR2 operator+(float s) const { return FVECTOR2(x + s, y + s); }
    FVECTOR2 operator-(float s) const { return FVECTOR2(x - s, y - s); }
    FVECTOR2 operator+(FVECTOR2& o) const { return FVECTOR2(x + o.x, y + o.y); }
    FVECTOR2 operator+(const FVECTOR2& o) const { return FVECTOR2(x + o.x, y + o.y); }
    FVECTOR2 operator-(const FVECTOR2& o) const { return FVECTOR2(x - o.x, y - o.y); }
    // The comma expression updates both components and then yields *this, so the four compound
    // forms can be chained.
    FVECTOR2& operator*=(FVECTOR2& o) { return x *= o.x, y *= o.y, *this; }
    FVECTOR2& operator/=(FVECTOR2& o) { return x /= o.x, y /= o.y, *this; }
    FVECTOR2& operator+=(FVECTOR2& o) { return x += o.x, y += o.y, *this; }
    FVECTOR2& operator-=(FVECTOR2& o) { return x -= o.x, y -= o.y, *this; }

    float x, y;
} FVECTOR2;

// The same twelve bytes as x, y, z, as r, g, b, and with xy over the first two, so setting r
// changes x. The xy member has constructors of its own, which is why the union has to define a
// default constructor.
typedef union FVECTOR3 {
    FVECTOR3() : x(0.0f), y(0.0f), z(0.0f) {}
    FVECTOR3(float all) : x(all), y(all), z(all) {}
    FVECTOR3(float ax, float ay, float az) : x(ax), y(ay), z(az) {}
    // Narrows double to float, which keeps about seven digits: 16777217.0 becomes 16777216.
    // Subtract large positions as doubles before converting.
    FVECTOR3(const VECTOR3& v) : x(float(v.x)), y(float(v.y)), z(float(v.z)) {}

    // The parentheses around std::max and std::min keep the Windows macros of those names from
    // expanding.
    float MaxRGB() const { return (std::max)(r, (std::max)(g, b)); }
    float MinRGB() const { return (std::min)(r, (std::min)(g, b)); }
    float sql() const { return x * x + y * y + z * z; }  // squared length
    VECTOR3 _V() const { return ::_V(x, y, z); }

    FVECTOR3 operator*(float s) const { return FVECTOR3(x * s, y * s, z * s); }
    // Component by component, not a dot or cross product: (1, 2, 3) * (4, 5, 6) is (4, 10, 18).
    FVECTOR3 operator*(const FVECTOR3& o) const { return FVECTOR3(x * o.x, y * o.y, z * o.z); }
    FVECTOR3 operator/(float s) const { return *this * (1.0f / s); }
    FVECTOR3 operator/(const FVECTOR3& o) const { return FVECTOR3(x / o.x, y / o.y, z / o.z); }
    FVECTOR3 operator+(float s) const { return FVECTOR3(x + s, y + s, z + s); }
    FVECTOR3 operator-(float s) const { return FVECTOR3(x - s, y - s, z - s); }
    FVECTOR3 operator+(const FVECTOR3& o) const { return FVECTOR3(x + o.x, y + o.y, z + o.z); }
    FVECTOR3 operator-(const FVECTOR3& o) const { return FVECTOR3(x - o.x, y - o.y, z - o.z); }
    FVECTOR3 operator-() const { return FVECTOR3(-x, -y, -z); }
    // The compound forms compute a temporary and then assign it, so a vector can be combined with
    // itself.
    FVECTOR3& operator*=(float s) { return *this = *this * s; }
    FVECTOR3& operator*=(const FVECTOR3& o) { return *this = *this * o; }
    FVECTOR3& operator/=(float s) { return *this = *this / s; }
    FVECTOR3& operator+=(float s) { return *this = *this + s; }
    FVECTOR3& operator+=(const FVECTOR3& o) { return *this = *this + o; }
    FVECTOR3& operator-=(float s) { return *this = *this - s; }
    FVECTOR3& operator-=(const FVECTOR3& o) { return *this = *this - o; }

    struct {
        float x, y, z;
    };
    struct {
        float r, g, b;
    };
    FVECTOR2 xy;
} FVECTOR3;

// A colour or 4-vector; its bytes as a Windows colour word (abgr) or in argb order.
typedef union alignas(16) FVECTOR4 {
    FVECTOR4() : x(0.0f), y(0.0f), z(0.0f), w(0.0f) {}
    FVECTOR4(float all) : x(all), y(all), z(all), w(all) {}
    FVECTOR4(const COLOUR4& c) : x(c.r), y(c.g), z(c.b), w(c.a) {}
    // Red comes from the lowest byte and alpha from the highest, each scaled from 0..255 to 0..1:
    // 0xFF0000FF is opaque red (1, 0, 0, 1). The argument's type decides the meaning, as a single
    // float fills all four components instead.
    FVECTOR4(DWORD abgr)
        : x(float(abgr & 0xFF) / 255.0f),
          y(float((abgr >> 8) & 0xFF) / 255.0f),
          z(float((abgr >> 16) & 0xFF) / 255.0f),
          w(float((abgr >> 24) & 0xFF) / 255.0f) {}
    FVECTOR4(const VECTOR4& v) : x(float(v.x)), y(float(v.y)), z(float(v.z)), w(float(v.w)) {}
    FVECTOR4(const VECTOR3& v, float aw) : x(float(v.x)), y(float(v.y)), z(float(v.z)), w(aw) {}
    FVECTOR4(const FVECTOR3& v, float aw) : x(v.x), y(v.y), z(v.z), w(aw) {}
    FVECTOR4(float ax, float ay, float az, float aw) : x(ax), y(ay), z(az), w(aw) {}
    // Lets whole-number literals such as FVECTOR4(0, 0, 0, 0) compile; without it the float and
    // double forms would match equally well.
    FVECTOR4(int ax, int ay, int az, int aw) : x(float(ax)), y(float(ay)), z(float(az)), w(float(aw)) {}
    FVECTOR4(double ax, double ay, double az, double aw)
        : x(float(ax)), y(float(ay)), z(float(az)), w(float(aw)) {}

    // Rounds a channel to a byte: 0.5 gives 127.5 + 0.5 = 128. Negative values become 0, and so
    // does NaN, because std::max keeps its first argument when the comparison fails. The upper
    // limit is tested before the cast, since converting a float too large for a DWORD is
    // undefined.
    static DWORD Byte(float channel) {
        const float scaled = (std::max)(0.0f, channel) * 255.0f + 0.5f;
        return scaled >= 255.0f ? 0xFFu : DWORD(scaled);
    }
    // The inverse of the DWORD constructor: a byte n becomes n / 255 and rounds back to n, so a
    // word survives the round trip.
    DWORD dword_abgr() const { return (Byte(a) << 24) | (Byte(b) << 16) | (Byte(g) << 8) | Byte(r); }
    // Red and blue trade places against dword_abgr: opaque red is 0xFFFF0000 here. The DWORD
    // constructor would read this word with the two exchanged.
    DWORD dword_argb() const { return (Byte(a) << 24) | (Byte(r) << 16) | (Byte(g) << 8) | Byte(b); }
    COLOUR4 Colour4() const {
        COLOUR4 c = {r, g, b, a};
        return c;
    }
    // Alpha is left out, so opaque black gives 0.
    float MaxRGB() const { return (std::max)(r, (std::max)(g, b)); }

    // The arithmetic operators act on all four components, so scaling a colour scales its alpha
    // too.
    FVECTOR4 operator*(float s) const { return FVECTOR4(x * s, y * s, z * s, w * s); }
    FVECTOR4 operator/(float s) const { return *this * (1.0f / s); }
    FVECTOR4 operator+(float s) const { return FVECTOR4(x + s, y + s, z + s, w + s); }
    FVECTOR4 operator-(float s) const { return FVECTOR4(x - s, y - s, z - s, w - s); }
    FVECTOR4 operator+(const FVECTOR4& o) const { return FVECTOR4(x + o.x, y + o.y, z + o.z, w + o.w); }
    FVECTOR4 operator-(const FVECTOR4& o) const { return FVECTOR4(x - o.x, y - o.y, z - o.z, w - o.w); }
    FVECTOR4 operator-() const { return FVECTOR4(-x, -y, -z, -w); }
    FVECTOR4& operator*=(float s) { return *this = *this * s; }
    FVECTOR4& operator/=(float s) { return *this = *this / s; }
    FVECTOR4& operator+=(float s) { return *this = *this + s; }
    FVECTOR4& operator-=(float s) { return *this = *this - s; }

#ifdef VEXA_DRAW_HAS_M128
    // This member needs 16-byte alignment. The alignas on the union gives it even in builds
    // without SSE, so size and alignment stay the same either way.
    __m128 xm;
#endif
    float data[4];
    struct {
        float x, y, z, w;
    };
    struct {
        float r, g, b, a;
    };
    // Both overlay the first three floats; assigning to either leaves w, the alpha, as it was.
    FVECTOR3 xyz;
    FVECTOR3 rgb;
} FVECTOR4;

typedef union DRECT {
    DRECT() : left(0.0), top(0.0), right(0.0), bottom(0.0) {}
    // Four int arguments fit this and the float form equally well, so such a call is ambiguous
    // until they are cast.
    DRECT(double l, double t, double r, double b) : left(l), top(t), right(r), bottom(b) {}
    DRECT(float l, float t, float r, float b) : left(l), top(t), right(r), bottom(b) {}
    DRECT(const DRECT& o) : left(o.left), top(o.top), right(o.right), bottom(o.bottom) {}
    DRECT& operator=(const DRECT& o) = default;
    VECTOR4 vec;
    struct {
        double left, top, right, bottom;
    };
} DRECT;

// A 4x4 matrix for row vectors (v' = v M), row-major.
typedef union alignas(16) FMATRIX4 {
    // A new matrix is all zeros, not the identity; call Ident first when building up a transform.
    FMATRIX4() {
        for (float& e : data) e = 0.0f;
    }
    FMATRIX4(float a11, float a12, float a13, float a14, float a21, float a22, float a23,
             float a24, float a31, float a32, float a33, float a34, float a41, float a42,
             float a43, float a44)
        : m11(a11), m12(a12), m13(a13), m14(a14),
          m21(a21), m22(a22), m23(a23), m24(a24),
          m31(a31), m32(a32), m33(a33), m34(a34),
          m41(a41), m42(a42), m43(a43), m44(a44) {}
    // Reads 16 floats in row order, so the pointer must reach that many.
    FMATRIX4(const float* values) {
        for (int i = 0; i < 16; ++i) data[i] = values[i];
    }
    void Zero() {
        for (float& e : data) e = 0.0f;
    }
    void Ident() {
        Zero();
        m11 = m22 = m33 = m44 = 1.0f;
    }
    void _swap(float& p, float& q) { std::swap(p, q); }
    // Swaps each element above the diagonal with its mirror below, such as data[1] with data[4].
    // Starting c at r + 1 visits a pair once; starting at 0 would swap it twice and leave the
    // matrix unchanged.
    void Transpose() {
        for (int r = 0; r < 4; ++r)
            for (int c = r + 1; c < 4; ++c) std::swap(data[r * 4 + c], data[c * 4 + r]);
    }

    // Row r, column c, counted from 0, is data[r * 4 + c]; a translation sits in m41, m42, m43,
    // which are data[12] to data[14].
    float data[16];
#if defined(__clang__) || defined(_MSC_VER)
    // Rows as vectors; GCC takes no members with constructors in an anonymous struct.
    struct {
        // Code that must also build with GCC has to use data or m11 to m44 instead.
        FVECTOR4 _x, _y, _z, _p;
    };
#endif
    struct {
        float m11, m12, m13, m14, m21, m22, m23, m24, m31, m32, m33, m34, m41, m42, m43, m44;
    };
} FMATRIX4;

// v M, v M^T, and a point or a direction through M.
inline FVECTOR4 mul(const FVECTOR4& v, const FMATRIX4& m) {
    // Component c is v dotted with column c, whose elements lie four floats apart. With the
    // identity plus m41 = 5, (1, 0, 0, 1) gives x = 1 + 5 = 6.
    FVECTOR4 out;
    for (int c = 0; c < 4; ++c)
        out.data[c] = v.x * m.data[c] + v.y * m.data[4 + c] + v.z * m.data[8 + c] + v.w * m.data[12 + c];
    return out;
}
// Dots v with the rows, which equals mul by the transpose without building it. For a pure rotation
// the transpose is the inverse, so this undoes mul.
inline FVECTOR4 tmul(const FVECTOR4& v, const FMATRIX4& m) {
    FVECTOR4 out;
    for (int r = 0; r < 4; ++r)
        out.data[r] = v.x * m.data[r * 4] + v.y * m.data[r * 4 + 1] + v.z * m.data[r * 4 + 2] +
                      v.w * m.data[r * 4 + 3];
    return out;
}
inline FVECTOR3 TransformCoord(const FVECTOR3& p, const FMATRIX4& m) {
    const FVECTOR4 h = mul(FVECTOR4(p, 1.0f), m);
    return FVECTOR3(h.x, h.y, h.z) / h.w;
}
// Setting w to 0 drops the fourth row, so translation has no effect and no divide is needed. The
// length is not restored: a matrix that scales by 2 doubles it.
inline FVECTOR3 TransformNormal(const FVECTOR3& d, const FMATRIX4& m) {
    const FVECTOR4 h = mul(FVECTOR4(d, 0.0f), m);
    return FVECTOR3(h.x, h.y, h.z);
}

inline float dot(const FVECTOR2& a, const FVECTOR2& b) {
    return a.x * b.x + a.y * b.y;
}
inline float dot(const FVECTOR3& a, const FVECTOR3& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
inline float dot(const FVECTOR4& a, const FVECTOR4& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
}
inline float length(const FVECTOR2& v) {
    return ::sqrtf(dot(v, v));
}
inline float length(const FVECTOR3& v) {
    return ::sqrtf(dot(v, v));
}
// The vector must not be zero, as its length is the divisor: (3, 4) has length 5 and gives (0.6,
// 0.8).
inline FVECTOR2 unit(const FVECTOR2& v) {
    return v * (1.0f / length(v));
}
// The unit vector; the zero vector stays zero.
inline FVECTOR3 unit(const FVECTOR3& v) {
    // A squared length that underflows to 0, as with components near 1e-30, also gives the zero
    // vector, and so does a NaN component, since the test below then fails.
    const float l2 = dot(v, v);
    return l2 > 0.0f ? v / ::sqrtf(l2) : FVECTOR3(0.0f);
}
// Another name for unit, with the same result for a zero vector.
inline FVECTOR3 normalize(const FVECTOR3& v) {
    return unit(v);
}
// Order matters: swapping the arguments flips the sign. The x axis crossed with the y axis gives
// (0, 0, 1).
inline FVECTOR3 cross(const FVECTOR3& a, const FVECTOR3& b) {
    return FVECTOR3(a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x);
}
// Limits to 0..1. NaN fails both comparisons and is returned unchanged.
inline float saturate(float v) {
    return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v);
}
inline FVECTOR3 saturate(const FVECTOR3& v) {
    return FVECTOR3(saturate(v.x), saturate(v.y), saturate(v.z));
}
inline FVECTOR4 saturate(const FVECTOR4& v) {
    return FVECTOR4(saturate(v.x), saturate(v.y), saturate(v.z), saturate(v.w));
}
// t is not limited: between 10 and 20, 0.25 gives 12.5 and 1.5 gives 25. Saturate t first if the
// result must stay between the ends.
inline FVECTOR2 lerp(const FVECTOR2& a, const FVECTOR2& b, float t) {
    return a + (b - a) * t;
}
inline FVECTOR3 lerp(const FVECTOR3& a, const FVECTOR3& b, float t) {
    return a + (b - a) * t;
}
inline FVECTOR4 lerp(const FVECTOR4& a, const FVECTOR4& b, float t) {
    return a + (b - a) * t;
}
// Works by component. A negative base with a fractional exponent gives NaN, so clamp negatives
// away first.
inline FVECTOR3 pow(const FVECTOR3& v, float e) {
    return FVECTOR3(::powf(v.x, e), ::powf(v.y, e), ::powf(v.z, e));
}
inline FVECTOR4 pow(const FVECTOR4& v, float e) {
    return FVECTOR4(::powf(v.x, e), ::powf(v.y, e), ::powf(v.z, e), ::powf(v.w, e));
}
inline FVECTOR3 pow(const FVECTOR3& v, const FVECTOR3& e) {
    return FVECTOR3(::powf(v.x, e.x), ::powf(v.y, e.y), ::powf(v.z, e.z));
}
// An e.w of 1 keeps alpha while the colour channels change; the form with a single exponent
// applies it to alpha as well.
inline FVECTOR4 pow(const FVECTOR4& v, const FVECTOR4& e) {
    return FVECTOR4(::powf(v.x, e.x), ::powf(v.y, e.y), ::powf(v.z, e.z), ::powf(v.w, e.w));
}
inline FVECTOR3 exp(const FVECTOR3& v) {
    return FVECTOR3(::expf(v.x), ::expf(v.y), ::expf(v.z));
}
// The fourth component goes through too, so a w of 0 comes out as 1.
inline FVECTOR4 exp(const FVECTOR4& v) {
    return FVECTOR4(::expf(v.x), ::expf(v.y), ::expf(v.z), ::expf(v.w));
}
// A component below zero gives NaN.
inline FVECTOR3 sqrt(const FVECTOR3& v) {
    return FVECTOR3(::sqrtf(v.x), ::sqrtf(v.y), ::sqrtf(v.z));
}
inline FVECTOR4 sqrt(const FVECTOR4& v) {
    return FVECTOR4(::sqrtf(v.x), ::sqrtf(v.y), ::sqrtf(v.z), ::sqrtf(v.w));
}

// The virtual destructor lets a font, pen or brush be deleted through a DrawingTool pointer with
// its derived destructor run.
class OAPIFUNC DrawingTool {
  public:
    DrawingTool() {}
    virtual ~DrawingTool() {}
};

class OAPIFUNC Font : public DrawingTool {
  protected:
    // The second argument tells the two constructors apart: a bool picks this one, which keeps
    // none of its arguments, and a face name picks the next.
    Font(int, bool, const char*, FontStyle = FontStyle::FONT_NORMAL, int = 0) {}
    Font(int height, const char* face, int width = 0, int weight = 400,
         FontStyle style = FontStyle::FONT_NORMAL, float spacing = 0.0f);

  public:
    virtual ~Font() {}
    // Null unless a derived class has a GDI font to give, so a caller has to test the result.
    virtual HFONT GetGDIFont() const { return 0; }
};

class OAPIFUNC Pen : public DrawingTool {
  protected:
    // Protected, so a pen is created through a derived class, which must store the values itself
    // because this base drops them.
    Pen(int, int, DWORD) {}

  public:
    virtual ~Pen() {}
};

class OAPIFUNC Brush : public DrawingTool {
  protected:
    Brush(DWORD) {}

  public:
    virtual ~Brush() {}
};

// A drawing surface's pen, brush, font and text settings and its drawing
// calls. The base class draws nothing; the host's sketchpads override what
// they draw.
class OAPIFUNC Sketchpad {
  public:
    enum SkpView { ORTHO = 0, USER = 1 };
    // Two fields in one value: the low four bits choose the copy mode and 0x30 the filter, so COPY
    // with FILTER_POINT is 0x12. Mask and compare rather than test single bits: COPY_ALPHA (0x3)
    // contains the bits of ALPHABLEND and COPY, and FILTER_LINEAR is 0.
    enum BlendState {
        ALPHABLEND = 0x1,
        COPY = 0x2,
        COPY_ALPHA = 0x3,
        COPY_COLOR = 0x4,
        FILTER_LINEAR = 0x00,
        FILTER_POINT = 0x10,
        FILTER_ANISOTROPIC = 0x20
    };
    enum RenderParam { PRM_GAMMA = 1, PRM_NOISE = 2 };
    // Separate bits, but ORing two of them yields an int, which has to be cast back to MeshFlags
    // to be passed on.
    enum MeshFlags { SMOOTH_SHADE = 0x01, CULL_NONE = 0x02, RENDER_ALL = 0x04 };
    enum TAlign_horizontal { LEFT, CENTER, RIGHT };
    enum TAlign_vertical { TOP, BASELINE, BOTTOM };
    enum BkgMode { BK_TRANSPARENT, BK_OPAQUE };
    typedef struct {
        RECT intr;  // inner rectangle
        RECT outr;  // outer rectangle
    } skpRegion;

    Sketchpad(SURFHANDLE s);
    virtual ~Sketchpad();

    // The three tool setters return null here, so a caller that keeps the returned tool to put it
    // back must accept null.
    virtual Font* SetFont(Font*) { return nullptr; }
    virtual Pen* SetPen(Pen*) { return nullptr; }
    virtual Brush* SetBrush(Brush*) { return nullptr; }
    virtual void SetTextAlign(TAlign_horizontal = LEFT, TAlign_vertical = TOP) {}
    virtual DWORD SetTextColor(DWORD) { return 0; }
    virtual DWORD SetBackgroundColor(DWORD) { return 0; }
    virtual void SetBackgroundMode(BkgMode) {}
    // Character size and text width are 0 on the base class, so layout code must not divide by
    // them untested.
    virtual DWORD GetCharSize() { return 0; }
    virtual DWORD GetTextWidth(const char*, int = 0) { return 0; }
    virtual void SetOrigin(int, int) {}
    // Writes through both pointers without a test, so neither may be null.
    virtual void GetOrigin(int* x, int* y) const { *x = 0, *y = 0; }
    virtual bool Text(int, int, const char*, int) { return false; }
    // Text within a box, broken into lines at blanks where it is too wide.
    virtual bool TextBox(int x1, int y1, int x2, int y2, const char* str, int len);
    virtual void Pixel(int, int, DWORD) {}
    virtual void MoveTo(int, int) {}
    virtual void LineTo(int, int) {}
    virtual void Line(int, int, int, int) {}
    virtual void Rectangle(int x0, int y0, int x1, int y1);
    virtual void Ellipse(int, int, int, int) {}
    virtual void Polygon(const IVECTOR2*, int) {}
    virtual void Polyline(const IVECTOR2*, int) {}
    virtual void PolyPolygon(const IVECTOR2* pt, const int* npt, const int nline);
    virtual void PolyPolyline(const IVECTOR2* pt, const int* npt, const int nline);
    inline SURFHANDLE GetSurface() const { return surf; }
    virtual HDC GetDC() { return NULL; }

    // The interface of the newer graphics clients.
    virtual void GetRenderSurfaceSize(LPSIZE size) { size->cx = 0, size->cy = 0; }
    virtual void QuickPen(DWORD, float = 1.0f, DWORD = 1) {}
    virtual void QuickBrush(DWORD) {}
    virtual void SetGlobalLineScale(float = 1.0f, float = 1.0f) {}
    virtual void SetWorldTransform(const FMATRIX4* = NULL) {}
    virtual const FMATRIX4* ViewMatrix() const { return NULL; }
    virtual const FMATRIX4* ProjectionMatrix() const { return NULL; }
    virtual const FMATRIX4* GetViewProjectionMatrix() const { return NULL; }
    virtual void SetViewMode(SkpView = ORTHO) {}
    virtual void SetWorldTransform2D(float = 1.0f, float = 0.0f, const IVECTOR2* = NULL,
                                     const IVECTOR2* = NULL) {}
    virtual void ClipRect(const LPRECT = NULL) {}
    virtual void Clipper(int, const VECTOR3* = NULL, double = 0.0, double = 0.0) {}
    virtual void DepthEnable(bool) {}
    virtual bool TextW(int, int, const LPWSTR, int) { return false; }
    virtual int DrawMeshGroup(const MESHHANDLE, DWORD, MeshFlags = MeshFlags::SMOOTH_SHADE,
                              const SURFHANDLE = NULL) {
        return -2;
    }
    virtual void CopyRect(const SURFHANDLE, const LPRECT, int, int) {}
    virtual void StretchRect(const SURFHANDLE, const LPRECT = NULL, const LPRECT = NULL) {}
    virtual void RotateRect(const SURFHANDLE, const LPRECT, int, int, float = 0.0f, float = 1.0f,
                            float = 1.0f) {}
    virtual void ColorKey(const SURFHANDLE, const LPRECT, int, int) {}
    virtual void TextEx(float, float, const char*, float = 1.0f, float = 0.0f) {}
    virtual void DrawPoly(const HPOLY, DWORD = 0) {}
    virtual void Lines(const FVECTOR2*, int) {}
    virtual void SetViewMatrix(const FMATRIX4* = NULL) {}
    virtual void SetProjectionMatrix(const FMATRIX4* = NULL) {}
    virtual const FMATRIX4* GetColorMatrix() { return NULL; }
    virtual void SetColorMatrix(const FMATRIX4* = NULL) {}
    virtual void SetBrightness(const FVECTOR4* = NULL) {}
    virtual FVECTOR4 GetRenderParam(RenderParam) { return FVECTOR4(0, 0, 0, 0); }
    virtual void SetRenderParam(RenderParam, const FVECTOR4* = NULL) {}
    // The cast is needed because the OR of two enumerators is an int; the default works out as 0x1
    // | 0x00 = 0x1.
    virtual void SetBlendState(BlendState = (BlendState)(BlendState::ALPHABLEND |
                                                         BlendState::FILTER_LINEAR)) {}
    // Returned by value, so there is no null to test for as with ViewMatrix; the base gives the
    // all-zero matrix, not the identity.
    virtual FMATRIX4 GetWorldTransform() const { return FMATRIX4(); }
    virtual void PushWorldTransform() {}
    virtual void PopWorldTransform() {}
    virtual void SetWorldScaleTransform2D(const FVECTOR2* = NULL, const IVECTOR2* = NULL) {}
    virtual void GradientFillRect(const LPRECT, DWORD, DWORD, bool = false) {}
    virtual int GetVersion() { return 1; }
    virtual void ColorFill(DWORD, const LPRECT) {}
    virtual void StretchRegion(const skpRegion*, const SURFHANDLE, const LPRECT) {}
    // An array parameter is only a pointer, so the compiler does not check the count here or in
    // FillTetragon; the caller must supply four corners.
    virtual void CopyTetragon(const SURFHANDLE, const LPRECT, const FVECTOR2[4]) {}
    virtual void FillTetragon(DWORD, const FVECTOR2[4]) {}
    virtual void ColorCompatibility(bool) {}
    virtual void Clear(DWORD = 0, bool = true, bool = true) {}
    virtual void SetClipDistance(float, float) {}
    virtual void SetWorldBillboard(const FVECTOR3&, float = 1.0f, bool = true,
                                   const FVECTOR3* = NULL) {}

  private:
    // Private, so derived pads read the surface through GetSurface.
    SURFHANDLE surf;
};

}  // namespace oapi
