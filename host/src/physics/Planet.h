// The one planet of the world: a sphere centred at the global origin that turns
// about its polar axis. The global frame is the ecliptic frame (x toward the
// vernal equinox, y toward the ecliptic's north pole, left-handed); the planet's
// own frame turns with it, y toward its north pole, x toward longitude 0. The
// rotation matrix turns planet-frame vectors into global ones:
//
//   Rotation = Ry(LAN) * Rx(obliquity) * Ry(angle),  angle = the sidereal angle
//
// where Ry(a) = [ca, 0, -sa; 0, 1, 0; sa, 0, ca] turns longitude l into l + a and
// Rx(e) = [1, 0, 0; 0, ce, -se; 0, se, ce] tilts the pole toward the ecliptic's
// +z side. The sidereal angle is SidRotOffset at LAN_MJD and grows by 2 pi every
// sidereal period. The axis's slow precession is left out.
//
// Surface coordinates are taken in the planet's frame: longitude = atan2(z, x),
// latitude = asin(y / |r|). The horizon frame at a point has x east, y up and z
// north; heading is the compass angle from north towards east. The air turns
// with the planet: the air at a point moves with the ground under it.
#pragma once

#include <string>
#include <vector>

#include "OrbiterAPI.h"

namespace host::physics {

constexpr double kPlanetRadius_m = 6371010.0;
constexpr double kGravitationalConstant = 6.67259e-11;  // m^3 / (kg s^2)
constexpr const char* kPlanetName = "Earth";

// The planet's numbers, as its configuration file gives them (built-in: Earth's).
struct PlanetParams {
    std::string name = kPlanetName;
    double mass_kg = 5.973698968e24;
    double radius_m = kPlanetRadius_m;
    double sidRotPeriod_s = 86164.10132;
    double sidRotOffset_rad = 4.88948754;  // the sidereal angle at lanMjd
    double lanMjd = 51544.5;
    double obliquity_rad = 0.4090928023;
    double lan_rad = 0.0;
    // Folders of surface bases, relative to Config (as "Earth\Base").
    std::vector<std::string> baseDirs = {"Earth\\Base"};
};

struct Surface {
    double lng_rad = 0.0;
    double lat_rad = 0.0;
};

// Heading, pitch and bank of an attitude R at a place: heading of the forward axis
// projected on the horizon [0, 2 pi); pitch of the forward axis above the horizon;
// bank positive with the right side down.
struct HorizonAngles {
    double heading_rad = 0.0;
    double pitch_rad = 0.0;
    double bank_rad = 0.0;
};

class Planet {
  public:
    explicit Planet(PlanetParams params = {});

    const PlanetParams& Params() const { return params_; }
    double Radius() const { return params_.radius_m; }
    double GM() const { return params_.mass_kg * kGravitationalConstant; }
    // Angular speed of the rotation [rad/s].
    double RotationRate() const { return rotationRate_radps_; }

    // Turns the planet to where it stands at simt seconds after MJD mjd0.
    void SetTime(double mjd0, double simt_s);
    double SiderealAngle() const { return angle_rad_; }
    const MATRIX3& Rotation() const { return rotation_; }
    VECTOR3 ToGlobal(const VECTOR3& planetFrame) const;
    VECTOR3 ToPlanet(const VECTOR3& global) const;
    // The rotation as an angular velocity in the global frame, in the sense that
    // Cross(w, r) is the velocity of a point r turning with the planet.
    // Asked for by every vessel several times a step: worked out as the planet turns.
    const VECTOR3& AngularVelocity() const { return omega_radps_; }
    // Velocity of the ground (and the air) at a global point.
    VECTOR3 SurfaceVelocity(const VECTOR3& pos_m) const;

    // The unit vector from the centre toward longitude and latitude (global).
    VECTOR3 UpAt(double lng_rad, double lat_rad) const;
    Surface SurfaceOf(const VECTOR3& pos_m) const;
    // Columns east, up, north in the global frame: turns horizon-frame vectors into global ones.
    MATRIX3 HorizonFrame(double lng_rad, double lat_rad) const;
    // Height above the sphere [m].
    double AltitudeOf(const VECTOR3& pos_m) const;
    // Gravitational acceleration at a global position [m/s^2].
    VECTOR3 GravityAt(const VECTOR3& pos_m) const;
    HorizonAngles AnglesOf(const MATRIX3& R, double lng_rad, double lat_rad) const;
    // The level attitude with a heading (the vessel's y axis up, z along the
    // heading) in the planet's own frame, and the up vector there: what does not
    // change while the planet turns under a landed vessel.
    MATRIX3 LevelAttitudeInPlanet(double lng_rad, double lat_rad, double hdg_rad) const;
    static VECTOR3 UpInPlanet(double lng_rad, double lat_rad);

  private:
    PlanetParams params_;
    MATRIX3 tilt_;  // Ry(LAN) * Rx(obliquity): the equator's frame in the ecliptic frame
    double rotationRate_radps_ = 0.0;
    // The fraction of a turn the planet stands at at the run's start, for the
    // start it was worked out for.
    bool startTurnsKept_ = false;
    double startMjd_ = 0.0;
    double startTurns_ = 0.0;
    double simt_s_ = 0.0;  // the time it stands at
    double angle_rad_ = 0.0;
    MATRIX3 rotation_;
    VECTOR3 omega_radps_;  // AngularVelocity at the current rotation
};

}  // namespace host::physics
