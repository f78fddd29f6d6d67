#include "physics/Planet.h"

#include <cmath>
#include <utility>

#include "physics/VectorMath.h"

namespace host::physics {
namespace {

constexpr double kSecondsPerDay = 86400.0;

// East, up and north at a place, in the planet's frame. Every landed vessel
// asks for its place on every step, often twice: the last place is kept.
struct PlaceAxes {
    double lng = std::nan(""), lat = std::nan("");
    VECTOR3 east, up, north;
};

const PlaceAxes& AxesAt(double lng, double lat) {
    static PlaceAxes last;
    if (lng == last.lng && lat == last.lat) return last;
    last.lng = lng;
    last.lat = lat;
    // East and north are the derivatives of the up vector by longitude and
    // latitude; east x up gives north in this left-handed frame.
    last.east = _V(-std::sin(lng), 0.0, std::cos(lng));
    last.up = _V(std::cos(lat) * std::cos(lng), std::sin(lat), std::cos(lat) * std::sin(lng));
    last.north = _V(-std::sin(lat) * std::cos(lng), std::cos(lat), -std::sin(lat) * std::sin(lng));
    return last;
}

// Turns longitude l into l + a about the y axis.
MATRIX3 TurnAboutY(double a) {
    double c = std::cos(a), s = std::sin(a);
    return _M(c, 0, -s, 0, 1, 0, s, 0, c);
}

// Tilts the y axis by e toward +z about the x axis.
MATRIX3 TiltAboutX(double e) {
    double c = std::cos(e), s = std::sin(e);
    return _M(1, 0, 0, 0, c, -s, 0, s, c);
}

}  // namespace

Planet::Planet(PlanetParams params) : params_(std::move(params)) {
    reference_ =
        Mul(TurnAboutY(params_.precessionLan_rad), TiltAboutX(params_.precessionObliquity_rad));
    obliquity_ = TiltAboutX(params_.obliquity_rad);
    cosObliquity_ = std::cos(params_.obliquity_rad);
    rotationRate_radps_ = params_.sidRotPeriod_s != 0.0 ? 2.0 * PI / params_.sidRotPeriod_s : 0.0;
    nodeRate_radps_ = params_.precessionPeriod_days != 0.0
                          ? 2.0 * PI / (params_.precessionPeriod_days * kSecondsPerDay)
                          : 0.0;
    SetTime(params_.lanMjd, 0.0);
}

void Planet::SetTime(double mjd0, double simt) {
    // The whole turns since the epoch are dropped before the seconds of the run are
    // added, so the angle keeps its precision over decades. They depend on the
    // start alone, which stays the same from step to step.
    const bool sameStart = startTurnsKept_ && mjd0 == startMjd_;
    // A step turns the body to its end before the vessels move, and the world
    // to the same time after: the second turn is the first one again.
    if (sameStart && simt == simt_s_) return;
    simt_s_ = simt;
    if (!sameStart) {
        const double sinceEpoch_s = (mjd0 - params_.lanMjd) * kSecondsPerDay;
        double turns = params_.sidRotPeriod_s != 0.0 ? sinceEpoch_s / params_.sidRotPeriod_s : 0.0;
        startTurns_ = turns - std::floor(turns);
        startNode_rad_ = nodeRate_radps_ * sinceEpoch_s;
        startMjd_ = mjd0;
        startTurnsKept_ = true;
    }
    // The node's turn since the epoch; the sidereal angle gives back its share
    // along the axis, so that the body keeps turning once a period against the stars.
    const double node = startNode_rad_ + nodeRate_radps_ * simt;
    const double cosObliquity = cosObliquity_;
    angle_rad_ = params_.sidRotOffset_rad + 2.0 * PI * startTurns_ + rotationRate_radps_ * simt -
                 node * cosObliquity;
    const MATRIX3 tilt = Mul(reference_, Mul(TurnAboutY(params_.lan_rad + node), obliquity_));
    rotation_ = Mul(tilt, TurnAboutY(angle_rad_));
    // Ry(a) grows as Ry(a) [w] with w = (0, -1, 0) per radian in the turned frame:
    // the spin about the body's pole and the node's turn about the reference pole.
    omega_radps_ = ToGlobal(_V(0, -rotationRate_radps_, 0)) +
                   Mul(reference_, _V(0, -nodeRate_radps_, 0)) +
                   ToGlobal(_V(0, nodeRate_radps_ * cosObliquity, 0));
}

VECTOR3 Planet::ToGlobal(const VECTOR3& p) const {
    return Mul(rotation_, p);
}

VECTOR3 Planet::ToPlanet(const VECTOR3& g) const {
    return TMul(rotation_, g);
}

VECTOR3 Planet::GlobalPoint(const VECTOR3& p) const {
    return Mul(rotation_, p) + centre_m_;
}

VECTOR3 Planet::PlanetPoint(const VECTOR3& g) const {
    return TMul(rotation_, g - centre_m_);
}

VECTOR3 Planet::SurfaceVelocity(const VECTOR3& pos) const {
    return velocity_mps_ + Cross(AngularVelocity(), pos - centre_m_);
}

VECTOR3 Planet::UpAt(double lng, double lat) const {
    return ToGlobal(AxesAt(lng, lat).up);
}

Surface Planet::SurfaceOf(const VECTOR3& pos) const {
    Surface s;
    VECTOR3 p = PlanetPoint(pos);
    double r = Length(p);
    if (r <= 0.0) return s;
    s.lng_rad = std::atan2(p.z, p.x);
    s.lat_rad = std::asin(std::fmax(-1.0, std::fmin(1.0, p.y / r)));
    return s;
}

MATRIX3 Planet::HorizonFrame(double lng, double lat) const {
    const PlaceAxes& a = AxesAt(lng, lat);
    return Mul(rotation_, FromColumns(a.east, a.up, a.north));
}

double Planet::AltitudeOf(const VECTOR3& pos) const {
    return Length(pos - centre_m_) - Radius();
}

VECTOR3 Planet::GravityAt(const VECTOR3& pos) const {
    const VECTOR3 r = pos - centre_m_;
    double d = Length(r);
    if (d <= 0.0) return _V(0, 0, 0);
    return r * (-GM() / (d * d * d));
}

AtmosphereSample Planet::AirAt(double altitude) const {
    switch (params_.air) {
        case AirModel::Earth:
            return AtmosphereAt(altitude);
        case AirModel::Exponential:
            return ExponentialAtmosphereAt(altitude, params_.atmPressure0_Pa,
                                           params_.atmDensity0_kgpm3, params_.atmGasConstant,
                                           params_.atmGamma, GM() / (Radius() * Radius()),
                                           params_.atmAltLimit_m);
        case AirModel::None:
            break;
    }
    return {};
}

HorizonAngles Planet::AnglesOf(const MATRIX3& R, double lng, double lat) const {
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

namespace {

// In the horizon frame: forward along the heading, right a quarter turn clockwise of it.
MATRIX3 HeadingFrame(double hdg) {
    double c = std::cos(hdg), s = std::sin(hdg);
    return FromColumns(_V(c, 0.0, -s), _V(0, 1, 0), _V(s, 0.0, c));
}

}  // namespace

MATRIX3 Planet::LevelAttitudeInPlanet(double lng, double lat, double hdg) const {
    const PlaceAxes& a = AxesAt(lng, lat);
    return Mul(FromColumns(a.east, a.up, a.north), HeadingFrame(hdg));
}

VECTOR3 Planet::UpInPlanet(double lng, double lat) {
    return AxesAt(lng, lat).up;
}

}  // namespace host::physics
