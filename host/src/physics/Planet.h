// A celestial body of the world (a planet, the Moon, the Sun): a sphere whose
// centre moves through the global frame and that turns about its polar axis.
// The global frame is the ecliptic frame of J2000 (x toward the vernal equinox,
// y toward the ecliptic's north pole, left-handed); its origin is Earth's centre
// (see SolarSystem.h). The body's own frame turns with it, y toward its north
// pole, x toward longitude 0. The rotation matrix turns body-frame vectors into
// global ones:
//
//   Rotation = Ref * Ry(L) * Rx(obliquity) * Ry(angle),
//   Ref = Ry(PrecessionLAN) * Rx(PrecessionObliquity)
//
// where Ry(a) = [ca, 0, -sa; 0, 1, 0; sa, 0, ca] turns longitude l into l + a and
// Rx(e) = [1, 0, 0; 0, ce, -se; 0, se, ce] tilts the pole toward the ecliptic's
// +z side. The axis precesses about the reference pole: its node L is LAN at
// LAN_MJD and turns once every PrecessionPeriod (days; 0 holds it still). The
// sidereal angle is SidRotOffset at LAN_MJD and grows by 2 pi every sidereal
// period, less the node's turn projected on the axis, so that the period stays
// the body's turn against the stars while the axis moves.
//
// Surface coordinates are taken in the body's frame: longitude = atan2(z, x),
// latitude = asin(y / |r|), r from the centre. The horizon frame at a point has
// x east, y up and z north; heading is the compass angle from north towards east.
// The air turns with the body: the air at a point moves with the ground under it.
//
// Functions named ...Point take and give positions (the centre counts);
// ToGlobal and ToPlanet turn directions only.
#pragma once

#include <string>
#include <vector>

#include "OrbiterAPI.h"
#include "physics/Atmosphere.h"

namespace host::physics {

constexpr double kPlanetRadius_m = 6371010.0;
constexpr double kGravitationalConstant = 6.67259e-11;  // m^3 / (kg s^2)
constexpr const char* kPlanetName = "Earth";

// The air of a body: Earth's model, a simple exponential one from the body's
// configuration (AtmPressure0, AtmDensity0, AtmGasConstant, AtmGamma,
// AtmAltLimit), or none.
enum class AirModel { None, Earth, Exponential };

// A body's numbers, as its configuration file gives them (built-in: Earth's).
struct PlanetParams {
    std::string name = kPlanetName;
    double mass_kg = 5.973698968e24;
    double radius_m = kPlanetRadius_m;
    double sidRotPeriod_s = 86164.10132;
    double sidRotOffset_rad = 4.88948754;  // the sidereal angle at lanMjd
    double lanMjd = 51544.5;
    double obliquity_rad = 0.4090928023;
    double lan_rad = 0.0;
    // The axis's precession: period in days (0: none), and the reference pole
    // it turns about.
    double precessionPeriod_days = -9413040.4;
    double precessionLan_rad = 0.0;
    double precessionObliquity_rad = 0.0;
    AirModel air = AirModel::Earth;
    double atmPressure0_Pa = 101325.0;
    double atmDensity0_kgpm3 = 1.225;
    double atmGasConstant = 286.91;  // [J/(K kg)]
    double atmGamma = 1.4;
    double atmAltLimit_m = 200e3;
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
    const std::string& Name() const { return params_.name; }
    double Radius() const { return params_.radius_m; }
    double GM() const { return params_.mass_kg * kGravitationalConstant; }
    // Angular speed of the rotation against the stars [rad/s].
    double RotationRate() const { return rotationRate_radps_; }

    // Turns the body to where it stands at simt seconds after MJD mjd0.
    void SetTime(double mjd0, double simt_s);
    // Puts its centre at a global position moving at a global velocity.
    void SetPlace(const VECTOR3& centre_m, const VECTOR3& velocity_mps) {
        centre_m_ = centre_m;
        velocity_mps_ = velocity_mps;
    }
    const VECTOR3& Centre() const { return centre_m_; }
    const VECTOR3& Velocity() const { return velocity_mps_; }
    double SiderealAngle() const { return angle_rad_; }
    const MATRIX3& Rotation() const { return rotation_; }
    // Directions between the body frame and the global frame.
    VECTOR3 ToGlobal(const VECTOR3& planetFrame) const;
    VECTOR3 ToPlanet(const VECTOR3& global) const;
    // Positions between the body frame (from its centre) and the global frame.
    VECTOR3 GlobalPoint(const VECTOR3& planetFrame) const;
    VECTOR3 PlanetPoint(const VECTOR3& global) const;
    // The rotation as an angular velocity in the global frame, in the sense that
    // Cross(w, r) is the velocity of a point r (from the centre) turning with the body.
    // Asked for by every vessel several times a step: worked out as the body turns.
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
    // The body's own gravitational acceleration at a global position [m/s^2].
    VECTOR3 GravityAt(const VECTOR3& pos_m) const;
    // The body's air at a height above its sphere.
    AtmosphereSample AirAt(double altitude_m) const;
    HorizonAngles AnglesOf(const MATRIX3& R, double lng_rad, double lat_rad) const;
    // The level attitude with a heading (the vessel's y axis up, z along the
    // heading) in the body's own frame, and the up vector there: what does not
    // change while the body turns under a landed vessel.
    MATRIX3 LevelAttitudeInPlanet(double lng_rad, double lat_rad, double hdg_rad) const;
    static VECTOR3 UpInPlanet(double lng_rad, double lat_rad);

  private:
    PlanetParams params_;
    MATRIX3 reference_;  // the precession's reference frame in the ecliptic frame
    MATRIX3 obliquity_;  // Rx(obliquity)
    double cosObliquity_ = 1.0;
    double rotationRate_radps_ = 0.0;
    double nodeRate_radps_ = 0.0;  // the precession's turn of the node
    // The fraction of a turn the body stands at at the run's start, for the
    // start it was worked out for.
    bool startTurnsKept_ = false;
    double startMjd_ = 0.0;
    double startTurns_ = 0.0;
    double startNode_rad_ = 0.0;  // the node's turn since LAN_MJD at that start
    double simt_s_ = 0.0;         // the time it stands at
    double angle_rad_ = 0.0;
    MATRIX3 rotation_;
    VECTOR3 omega_radps_;  // AngularVelocity at the current rotation
    VECTOR3 centre_m_ = {{0, 0, 0}};
    VECTOR3 velocity_mps_ = {{0, 0, 0}};
};

}  // namespace host::physics
