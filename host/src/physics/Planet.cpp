#include "physics/Planet.h"

#include <cmath>

#include "physics/VectorMath.h"

namespace host::physics {

VECTOR3 UpAt(double lng, double lat) {
    return _V(std::cos(lat) * std::cos(lng), std::sin(lat), std::cos(lat) * std::sin(lng));
}

Surface SurfaceOf(const VECTOR3& pos) {
    Surface s;
    double r = Length(pos);
    if (r <= 0.0) return s;
    s.lng_rad = std::atan2(pos.z, pos.x);
    s.lat_rad = std::asin(std::fmax(-1.0, std::fmin(1.0, pos.y / r)));
    return s;
}

MATRIX3 HorizonFrame(double lng, double lat) {
    // East and north are the derivatives of the up vector by longitude and
    // latitude; east x up gives north in this left-handed frame.
    VECTOR3 east = _V(-std::sin(lng), 0.0, std::cos(lng));
    VECTOR3 up = UpAt(lng, lat);
    VECTOR3 north =
        _V(-std::sin(lat) * std::cos(lng), std::cos(lat), -std::sin(lat) * std::sin(lng));
    return FromColumns(east, up, north);
}

double AltitudeOf(const VECTOR3& pos) {
    return Length(pos) - kPlanetRadius_m;
}

VECTOR3 GravityAt(const VECTOR3& pos) {
    double r = Length(pos);
    if (r <= 0.0) return _V(0, 0, 0);
    return pos * (-kPlanetGM_m3ps2 / (r * r * r));
}

HorizonAngles AnglesOf(const MATRIX3& R, double lng, double lat) {
    MATRIX3 H = HorizonFrame(lng, lat);
    // The vessel's axes in the horizon frame (x east, y up, z north).
    VECTOR3 x = TMul(H, Column(R, 0));
    VECTOR3 y = TMul(H, Column(R, 1));
    VECTOR3 z = TMul(H, Column(R, 2));
    HorizonAngles a;
    a.heading_rad = std::atan2(z.x, z.z);
    if (a.heading_rad < 0.0) a.heading_rad += 2.0 * PI;
    a.pitch_rad = std::asin(std::fmax(-1.0, std::fmin(1.0, z.y)));
    a.bank_rad = std::atan2(-x.y, y.y);
    return a;
}

MATRIX3 LevelAttitude(double lng, double lat, double hdg) {
    MATRIX3 H = HorizonFrame(lng, lat);
    double c = std::cos(hdg), s = std::sin(hdg);
    // In the horizon frame: forward along the heading, right a quarter turn clockwise of it.
    VECTOR3 fwd = _V(s, 0.0, c);
    VECTOR3 right = _V(c, 0.0, -s);
    return Mul(H, FromColumns(right, _V(0, 1, 0), fwd));
}

}  // namespace host::physics
