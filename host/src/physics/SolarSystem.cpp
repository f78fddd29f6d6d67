/*
 * Setting the time only marks the bodies stale. The first query that reaches one through Body()
 * has Bring place it, from a Hermite curve between two samples of its theory, and then turn it.
 * Gravity, influence radii and the choice of reference body are all built on bodies read that way.
 * The const queries write the shared mutable caches, so calls from several threads would need a
 * lock around them.
 */
#include "physics/SolarSystem.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "core/TextUtil.h"
#include "physics/VectorMath.h"

namespace host::physics {
namespace {

constexpr double kSecondsPerDay = 86400.0;
// The step of the central differences that give a sample's velocity [s].
constexpr double kDifferenceStep_s = 10.0;
// A vessel leaves a sphere of influence a little beyond where it enters it,
// so that one flying along the boundary does not change bodies every step.
constexpr double kLeaveMargin = 1.02;

// The cubic Hermite interpolant through two samples, and its derivative.
void Hermite(const VECTOR3& p0, const VECTOR3& v0, const VECTOR3& p1, const VECTOR3& v1, double h,
             double s, VECTOR3& pos, VECTOR3& vel) {
    // s runs from 0 at the first sample to 1 at the second, h seconds later. At s = 0 only h00 is
    // 1 and the rest are 0, which gives exactly p0; at s = 1 only h01 is left, which gives p1.
    const double s2 = s * s, s3 = s2 * s;
    const double h00 = 2 * s3 - 3 * s2 + 1, h10 = s3 - 2 * s2 + s, h01 = -2 * s3 + 3 * s2,
                 h11 = s3 - s2;
    pos = p0 * h00 + v0 * (h10 * h) + p1 * h01 + v1 * (h11 * h);
    const double d00 = (6 * s2 - 6 * s) / h, d10 = 3 * s2 - 4 * s + 1, d01 = (-6 * s2 + 6 * s) / h,
                 d11 = 3 * s2 - 2 * s;
    vel = p0 * d00 + v0 * d10 + p1 * d01 + v1 * d11;
}

}  // namespace

SolarSystem::SolarSystem() : SolarSystem(std::vector<BodySpec>{BodySpec{}}) {}

SolarSystem::SolarSystem(std::vector<BodySpec> specs) {
    // Earth first: it is the frame's origin and every vessel's body by default.
    for (size_t i = 0; i < specs.size(); ++i) {
        // The body that stood first takes Earth's old place in the list. The list must not be
        // empty, as bodies_[0] is read below.
        if (EqualNoCase(specs[i].params.name, kPlanetName)) {
            std::swap(specs[0], specs[i]);
            break;
        }
    }
    for (const BodySpec& s : specs) {
        bodies_.emplace_back(s.params);
        theories_.push_back(s.theory);
    }
    // Needs a loop of its own: IndexOf searches bodies_, so a body may be listed before its
    // parent. A parent name that is not found gives -1, the same as having no parent.
    for (const BodySpec& s : specs)
        parents_.push_back(s.parentName.empty() ? -1 : IndexOf(s.parentName));
    tracks_.resize(bodies_.size());
    trackMjd_.assign(bodies_.size(), 0.0);
    stale_.assign(bodies_.size(), 1);
    SetTime(bodies_[0].Params().lanMjd, 0.0);
}

int SolarSystem::IndexOf(std::string_view name) const {
    for (size_t i = 0; i < bodies_.size(); ++i)
        if (EqualNoCase(bodies_[i].Name(), name)) return static_cast<int>(i);
    return -1;
}

SolarSystem::Sample SolarSystem::SampleAt(size_t index, double mjd0, double t) const {
    const Theory theory = theories_[index];
    auto at = [&](double seconds) {
        return GeocentricPosition(theory, mjd0 + seconds / kSecondsPerDay);
    };
    Sample s;
    s.t = t;
    s.pos = at(t);
    // The two positions lie 20 s apart, hence the factor 0.5 / 10 = 0.05 per second.
    s.vel = (at(t + kDifferenceStep_s) - at(t - kDifferenceStep_s)) * (0.5 / kDifferenceStep_s);
    return s;
}

void SolarSystem::Place(size_t index, double mjd0, double t) const {
    if (theories_[index] == Theory::None || theories_[index] == Theory::Earth) {
        bodies_[index].SetPlace(_V(0, 0, 0), _V(0, 0, 0));
        return;
    }
    Track& track = tracks_[index];
    // The samples stand on a grid of the run's time, so that every run from the
    // same date passes the same samples.
    const double start = std::floor(t / kSampleInterval_s) * kSampleInterval_s;
    // At t = 1250 the samples stand at 1200 and 1800. Once t reaches 1800 the second becomes the
    // first and only 2400 is worked out; a jump or another start date samples both anew. Exact
    // comparison holds because the grid times are whole multiples of 600.
    if (!track.valid || mjd0 != trackMjd_[index] || track.a.t != start) {
        if (track.valid && mjd0 == trackMjd_[index] && track.b.t == start) {
            track.a = track.b;
        } else {
            track.a = SampleAt(index, mjd0, start);
        }
        track.b = SampleAt(index, mjd0, start + kSampleInterval_s);
        track.valid = true;
        trackMjd_[index] = mjd0;
    }
    VECTOR3 pos, vel;
    Hermite(track.a.pos, track.a.vel, track.b.pos, track.b.vel, kSampleInterval_s,
            (t - start) / kSampleInterval_s, pos, vel);
    bodies_[index].SetPlace(pos, vel);
}

void SolarSystem::SetTime(double mjd0, double simt) {
    // A step sets its end twice: before the vessels move, and after.
    if (timeSet_ && mjd0 == mjd0_ && simt == simt_s_) return;
    mjd0_ = mjd0;
    simt_s_ = simt;
    timeSet_ = true;
    std::fill(stale_.begin(), stale_.end(), 1);
    frameStale_ = true;
}

void SolarSystem::Bring(size_t index) const {
    Place(index, mjd0_, simt_s_);
    bodies_[index].SetTime(mjd0_, simt_s_);
    stale_[index] = 0;
}

const VECTOR3& SolarSystem::FrameAcceleration() const {
    if (frameStale_) {
        frameAcceleration_ = _V(0, 0, 0);
        for (size_t i = 1; i < bodies_.size(); ++i)
            frameAcceleration_ += Body(i).GravityAt(_V(0, 0, 0));
        frameStale_ = false;
    }
    return frameAcceleration_;
}

VECTOR3 SolarSystem::GravityAt(const VECTOR3& pos) const {
    VECTOR3 g = Body(0).GravityAt(pos);
    for (size_t i = 1; i < bodies_.size(); ++i) g += Body(i).GravityAt(pos);
    return g - FrameAcceleration();
}

double SolarSystem::InfluenceRadius(size_t index) const {
    const int parent = parents_[index];
    if (parent < 0) return std::numeric_limits<double>::infinity();
    const Planet& p = Body(static_cast<size_t>(parent));
    const double a = Length(Body(index).Centre() - p.Centre());
    // With a mass ratio of 0.0123 at 384400 km this gives about 66000 km. The distance is the
    // present one, so the radius changes along an eccentric orbit.
    return a * std::pow(bodies_[index].Params().mass_kg / p.Params().mass_kg, 0.4);
}

size_t SolarSystem::ReferenceFor(const VECTOR3& pos, size_t current) const {
    size_t ref = current < bodies_.size() ? current : 0;
    for (;;) {
        // Climbs first, as far as needed. Between 1 and 1.02 radii a vessel keeps the body it has,
        // whether it came from inside or outside.
        const int parent = parents_[ref];
        if (parent < 0 || Length(pos - Body(ref).Centre()) <= kLeaveMargin * InfluenceRadius(ref))
            break;
        ref = static_cast<size_t>(parent);
    }
    // Each descent starts the scan again, since the body entered may have satellites of its own.
    for (bool moved = true; moved;) {
        moved = false;
        for (size_t i = 0; i < bodies_.size(); ++i) {
            if (parents_[i] != static_cast<int>(ref)) continue;
            if (Length(pos - Body(i).Centre()) < InfluenceRadius(i)) {
                ref = i;
                moved = true;
                break;
            }
        }
    }
    return ref;
}

}  // namespace host::physics
