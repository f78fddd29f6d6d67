#include "physics/Ground.h"

#include <cmath>

#include "core/Vessel.h"
#include "core/World.h"
#include "physics/Attitude.h"
#include "physics/Planet.h"
#include "physics/VectorMath.h"

namespace host::physics {
namespace {

constexpr double kContactMargin_m = 0.001;  // a vessel in contact lifts off once this high
constexpr double kSkidFriction = 0.5;       // sliding friction coefficient of the touchdown points
constexpr double kRestSpeed_mps = 0.01;     // below this a vessel on the ground comes to rest

}  // namespace

TouchdownPlane TouchdownPlaneOf(const VECTOR3 (&pts)[3]) {
    TouchdownPlane p;
    VECTOR3 n = Unit(Cross(pts[1] - pts[0], pts[2] - pts[0]));
    if (Length(n) == 0.0) n = _V(0, 1, 0);  // points in a line: take the vessel's y axis
    double d = Dot(n, pts[0]);
    // The centre of gravity lies on the normal's side: n . p0 < 0 there.
    if (d > 0.0 || (d == 0.0 && n.y < 0.0)) {
        n = -n;
        d = -d;
    }
    p.normal = n;
    p.cogElev_m = -d;
    p.tilt = RotationBetween(n, _V(0, 1, 0));
    return p;
}

const TouchdownPlane& TouchdownPlaneOf(const Vessel& v) {
    KeptTouchdownPlane& kept = v.keptTouchdownPlane;
    const TouchdownPoints& points = v.params.touchdown;
    if (!kept.valid || kept.stamp != points.Stamp()) {
        kept.plane = TouchdownPlaneOf(points.All());
        kept.stamp = points.Stamp();
        kept.valid = true;
    }
    return kept.plane;
}

namespace {

// The landed pose in the planet frame: the global one is this turned with the planet.
void LandedPoseInPlanet(const Planet& planet, const TouchdownPlane& plane, double lng, double lat,
                        double hdg, VECTOR3& pos, MATRIX3& R) {
    R = Orthonormalize(Mul(planet.LevelAttitudeInPlanet(lng, lat, hdg), plane.tilt));
    pos = Planet::UpInPlanet(lng, lat) * (planet.Radius() + plane.cogElev_m);
}

// The pose of a landed vessel on its touchdown plane, from the one kept with
// it while it stands at one place on the same points: the same numbers as
// worked out afresh.
void KeptLandedPoseOf(const Planet& planet, const Vessel& v, double lng, double lat, double hdg,
                      VECTOR3& pos, MATRIX3& R) {
    const TouchdownPlane& plane = TouchdownPlaneOf(v);
    const std::uint64_t points = v.params.touchdown.Stamp();
    const FlightState& s = v.state;
    const bool held = s.heldLandedAttitude && s.heldLng_rad == lng && s.heldLat_rad == lat &&
                      s.heldHdg_rad == hdg;
    KeptLandedPose& k = v.keptLandedPose;
    if (!k.valid || k.lng_rad != lng || k.lat_rad != lat || k.hdg_rad != hdg ||
        k.radius_m != planet.Radius() || k.pointsStamp != points || k.held != held) {
        LandedPoseInPlanet(planet, plane, lng, lat, hdg, k.pos_m, k.R);
        if (held) k.R = s.landedR_body;
        k.lng_rad = lng;
        k.lat_rad = lat;
        k.hdg_rad = hdg;
        k.radius_m = planet.Radius();
        k.pointsStamp = points;
        k.held = held;
        k.valid = true;
    }
    R = Mul(planet.Rotation(), k.R);
    pos = planet.GlobalPoint(k.pos_m);
}

}  // namespace

void LandedPose(const Planet& planet, const TouchdownPlane& plane, double lng, double lat,
                double hdg, VECTOR3& pos, MATRIX3& R) {
    VECTOR3 p;
    MATRIX3 r;
    LandedPoseInPlanet(planet, plane, lng, lat, hdg, p, r);
    R = Mul(planet.Rotation(), r);
    pos = planet.GlobalPoint(p);
}

void PlaceLanded(const Planet& planet, Vessel& v, double lng, double lat, double hdg) {
    FlightState& s = v.state;
    // A standing vessel's kept heading is already in range, where the
    // remainder would give it back unchanged.
    if (!(hdg >= 0.0 && hdg < 2.0 * PI)) {
        hdg = std::fmod(hdg, 2.0 * PI);
        if (hdg < 0.0) hdg += 2.0 * PI;
    }
    // A held attitude belongs to the place and heading it was given for.
    if (s.heldLandedAttitude &&
        (s.heldLng_rad != lng || s.heldLat_rad != lat || s.heldHdg_rad != hdg))
        s.heldLandedAttitude = false;
    s.landed = true;
    s.contact = true;
    s.lng_rad = lng;
    s.lat_rad = lat;
    s.hdg_rad = hdg;
    KeptLandedPoseOf(planet, v, lng, lat, hdg, s.pos_m, s.R);
    s.vel_mps = planet.SurfaceVelocity(s.pos_m);
    s.omega_radps = TMul(s.R, planet.AngularVelocity());
}

double LandedHeadingOf(const Planet& planet, const TouchdownPlane& plane, const MATRIX3& R,
                       const VECTOR3& pos) {
    Surface sf = planet.SurfaceOf(pos);
    // Undo the tilt to find the level frame whose heading is kept.
    MATRIX3 level = Mul(R, Transpose(plane.tilt));
    return planet.AnglesOf(level, sf.lng_rad, sf.lat_rad).heading_rad;
}

double VesselAltitude(const Planet& planet, const Vessel& v) {
    if (v.state.landed) return TouchdownPlaneOf(v).cogElev_m;
    return planet.AltitudeOf(v.state.pos_m);
}

double LowestTouchdownAltitude(const Planet& planet, const Vessel& v) {
    double lowest = 0.0;
    for (int i = 0; i < 3; ++i) {
        double h = planet.AltitudeOf(v.state.pos_m + Mul(v.state.R, v.params.touchdown[i]));
        if (i == 0 || h < lowest) lowest = h;
    }
    return lowest;
}

// Resting on the ground: level on the touchdown plane, no vertical motion, the
// horizontal motion over the ground slowed by friction and the wheel brakes until
// it stops.
static void RestOnGround(World& world, Vessel& v, double normal_N, double mass, double dt) {
    const Planet& planet = world.BodyOf(v);
    FlightState& s = v.state;
    VECTOR3 up = Unit(s.pos_m - planet.Centre());
    const TouchdownPlane& plane = TouchdownPlaneOf(v);
    double hdg = LandedHeadingOf(planet, plane, s.R, s.pos_m);
    Surface sf = planet.SurfaceOf(s.pos_m);
    VECTOR3 overGround = s.vel_mps - planet.SurfaceVelocity(s.pos_m);
    VECTOR3 horizontal = overGround - up * Dot(overGround, up);
    double speed = Length(horizontal);
    // The touchdown points' friction: along the vessel's length and across it
    // (the same both ways unless the module says otherwise).
    double muLng = kSkidFriction, muLat = kSkidFriction;
    if (v.extras && v.extras->touchdown.size() < 3) {
        muLng = v.extras->muLng;  // SetSurfaceFrictionCoeff on the default points
        muLat = v.extras->muLat;
    } else if (v.extras) {
        muLng = muLat = 0.0;
        for (int i = 0; i < 3; ++i) {
            muLng += v.extras->touchdown[i].mu_lng;
            muLat += v.extras->touchdown[i].mu;
        }
        muLng /= 3.0;
        muLat /= 3.0;
    }
    double decel = (v.params.maxWheelbrakeForce_N + muLng * normal_N) / mass;
    if (muLat != muLng && speed > 0.0) {
        // Sliding partly sideways: each way slowed by its own friction.
        const VECTOR3 forward = Unit(Mul(s.R, _V(0, 0, 1)) - up * Dot(Mul(s.R, _V(0, 0, 1)), up));
        const double along = Dot(horizontal, forward) / speed;
        const double mu =
            std::sqrt(muLng * muLng * along * along + muLat * muLat * (1.0 - along * along));
        decel = (v.params.maxWheelbrakeForce_N * std::fabs(along) + mu * normal_N) / mass;
    }
    double slowed = std::fmax(0.0, speed - decel * dt);
    if (slowed < kRestSpeed_mps) {
        PlaceLanded(planet, v, sf.lng_rad, sf.lat_rad, hdg);
        world.Emit(world.MakeEvent("landed")
                       .Str("vessel", v.Name())
                       .Num("lng", sf.lng_rad * DEG)
                       .Num("lat", sf.lat_rad * DEG));
        return;
    }
    KeptLandedPoseOf(planet, v, sf.lng_rad, sf.lat_rad, hdg, s.pos_m, s.R);
    s.vel_mps = planet.SurfaceVelocity(s.pos_m) + horizontal * (slowed / speed);
    s.omega_radps = TMul(s.R, planet.AngularVelocity());
}

void ResolveGroundContact(World& world, Vessel& v, double upForce, double weight, double mass,
                          double dt) {
    FlightState& s = v.state;
    const Planet& planet = world.BodyOf(v);
    double lowest = LowestTouchdownAltitude(planet, v);
    // A little hysteresis: a vessel balanced on its thrust does not flicker
    // between contact and flight over hops of a fraction of a millimetre.
    if (lowest > (s.contact ? kContactMargin_m : 0.0)) {
        if (s.contact) world.Emit(world.MakeEvent("liftoff").Str("vessel", v.Name()));
        s.contact = false;
        return;
    }
    VECTOR3 up = Unit(s.pos_m - planet.Centre());
    double vs = Dot(s.vel_mps - planet.Velocity(), up);  // the ground's own motion is level
    if (!s.contact)
        world.Emit(world.MakeEvent("touchdown").Str("vessel", v.Name()).Num("vspeed", vs));
    s.contact = true;
    if (upForce > weight && vs > 0.0) {
        // Rising under its own force: lift the touchdown points out of the ground.
        if (lowest < 0.0) s.pos_m += up * (-lowest);
        return;
    }
    RestOnGround(world, v, std::fmax(0.0, weight - upForce), mass, dt);
}

}  // namespace host::physics
