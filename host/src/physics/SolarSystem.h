// The bodies of the world: Earth first, then the Sun, the Moon and the planets
// of the system's configuration that a theory places (see Ephemeris.h), each a
// turning sphere with its own mass and air.
//
// The global frame's origin is Earth's centre, its axes the simulator's
// ecliptic ones. The simulator's origin is the solar system's barycentre; this
// one keeps positions near Earth, where almost everything of the host flies, to
// far below a millimetre, and Earth's own free fall toward the Sun, the Moon and
// the planets is taken off every vessel's acceleration (FrameAcceleration), so
// that vessels there feel the tides of those bodies as they do in the
// barycentric frame. Every body pulls every vessel as a point mass.
//
// The theories are worked out every kSampleInterval_s of simulated time; in
// between, positions come from cubic Hermite interpolation of the samples and
// velocities from its derivative (the Moon's position keeps to some ten
// micrometres of the theory, the others closer still).
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "OrbiterAPI.h"
#include "physics/Ephemeris.h"
#include "physics/Planet.h"

namespace host::physics {

// One body of the system with what places it: its theory and the body it orbits.
struct BodySpec {
    PlanetParams params;
    Theory theory = Theory::None;
    std::string parentName;  // empty for the Sun (and a lone Earth)
};

class SolarSystem {
  public:
    static constexpr double kSampleInterval_s = 600.0;

    // Earth alone, with the built-in numbers.
    SolarSystem();
    // Earth must be among the bodies; it comes first whatever their order.
    explicit SolarSystem(std::vector<BodySpec> bodies);

    size_t Count() const { return bodies_.size(); }
    // A body moved and turned to the time last set: each is brought there when
    // first asked for, so that a step pays only for the bodies it looks at.
    const Planet& Body(size_t index) const {
        if (stale_[index]) Bring(index);
        return bodies_[index];
    }
    const Planet& Earth() const { return Body(0); }
    // The index of the body of that name (letter case not counting), or -1.
    int IndexOf(std::string_view name) const;
    // The body a body orbits, or -1.
    int ParentOf(size_t index) const { return parents_[index]; }

    // Moves and turns every body to simt seconds after MJD mjd0.
    void SetTime(double mjd0, double simt_s);

    // The gravitational acceleration of every body at a global point [m/s^2],
    // less Earth's free fall: the acceleration in the global frame.
    VECTOR3 GravityAt(const VECTOR3& pos_m) const;
    // Earth's acceleration by the other bodies: the global frame's own.
    const VECTOR3& FrameAcceleration() const;

    // The body whose gravity a free vessel at pos moves in, starting from its
    // present one: it leaves a body's sphere of influence for the body that
    // body orbits, and enters the sphere of a body that orbits it.
    size_t ReferenceFor(const VECTOR3& pos_m, size_t current) const;
    // The radius of a body's sphere of influence at present [m]; infinite for the Sun.
    double InfluenceRadius(size_t index) const;

  private:
    struct Sample {
        double t = 0.0;  // simulated seconds of the run
        VECTOR3 pos, vel;
    };
    struct Track {
        Sample a, b;
        bool valid = false;
    };
    Sample SampleAt(size_t index, double mjd0, double t) const;
    void Place(size_t index, double mjd0, double t) const;
    void Bring(size_t index) const;

    // Brought up to the time set on demand (see Body), hence mutable.
    mutable std::vector<Planet> bodies_;
    mutable std::vector<char> stale_;
    std::vector<Theory> theories_;
    std::vector<int> parents_;
    mutable std::vector<Track> tracks_;
    mutable std::vector<double> trackMjd_;  // the run's start each track was sampled for
    double mjd0_ = 0.0, simt_s_ = 0.0;      // the time set
    bool timeSet_ = false;
    mutable bool frameStale_ = true;
    mutable VECTOR3 frameAcceleration_ = {{0, 0, 0}};
};

}  // namespace host::physics
