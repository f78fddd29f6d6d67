/*
 * Works out, in a vessel's own frame, what is needed to draw the ground round it: the directions
 * of east and north, an origin for the grid and the centres of landing pads. The vessel's global
 * position and rotation carry places on the planet into that frame, where pads are pressed onto
 * the given ground plane. The base files are read from disk again on every call.
 */
#include "render/GroundMarks.h"

#include <cstdio>
#include <string>

#include "core/World.h"
#include "physics/VectorMath.h"
#include "platform/DirectoryListing.h"
#include "platform/SimPath.h"
#include "render/Scene.h"
#include "scenario/SurfaceBase.h"

namespace simhost::render {
namespace {
using namespace host::physics;

// Takes over f and closes it, so the caller must not use it afterwards. A read error ends the loop
// just as the end of the file does, leaving the text read so far.
std::string ReadAll(std::FILE* f) {
    std::string text;
    char buffer[4096];
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, f)) > 0;) text.append(buffer, n);
    std::fclose(f);
    return text;
}

// Every surface base of the planet's base folders.
std::vector<host::SurfaceBase> Bases(const host::physics::Planet& planet) {
    std::vector<host::SurfaceBase> bases;
    for (const std::string& dir : planet.Params().baseDirs) {
        const std::string folder = "Config\\" + dir + "\\";
        platform::DirectoryListing listing;
        // A folder or file that cannot be opened, or a base that does not parse, is passed over,
        // so the result may be empty.
        if (!listing.Open((folder + "*.cfg").c_str())) continue;
        while (const char* file = listing.Next()) {
            std::FILE* f = platform::OpenSimFile((folder + file).c_str(), "rb");
            if (!f) continue;
            host::SurfaceBase base;
            std::vector<std::string> warnings;  // the scenario's reading reports them
            if (host::ParseSurfaceBase(ReadAll(f), folder + file, base, warnings))
                bases.push_back(std::move(base));
        }
    }
    return bases;
}

// A point of the vessel frame pressed onto the ground plane.
VECTOR3 OnGround(const VECTOR3& p, const VECTOR3& up, double height_m) {
    // The plane holds the points whose height along up is -height_m; up must be a unit vector.
    // With up (0,1,0) and height 2, the point (3,5,4) moves down by 5 + 2 to (3,-2,4).
    return p - (Dot(p, up) + height_m) * up;
}

}  // namespace

GroundMarks FindGroundMarks(host::World& world, host::Vessel& target, const VECTOR3& groundUp,
                            double groundHeight_m) {
    GroundMarks marks;
    VESSEL& self = *target.Interface();
    VECTOR3 pos;
    MATRIX3 R;
    self.GetGlobalPos(pos);
    self.GetRotationMatrix(R);
    const host::physics::Planet& planet = world.Earth();
    const host::physics::Surface here = planet.SurfaceOf(pos);
    const MATRIX3 horizon = planet.HorizonFrame(here.lng_rad, here.lat_rad);  // east, up, north
    marks.east = Unit(TMul(R, _V(horizon.m11, horizon.m21, horizon.m31)));
    marks.north = Unit(TMul(R, _V(horizon.m13, horizon.m23, horizon.m33)));
    // Starts at the foot of the vessel's origin on the ground plane, and stays there if no pad
    // takes its place.
    marks.gridOrigin = -groundHeight_m * groundUp;
    double nearest = kGridHalf_m;
    for (const host::SurfaceBase& base : Bases(planet)) {
        for (size_t i = 0; i < base.pads.size(); ++i) {
            double lng = 0, lat = 0;
            host::PadPlace(base, i, planet.Radius(), lng, lat);
            const VECTOR3 at = planet.UpAt(lng, lat) * planet.Radius();
            const VECTOR3 local = OnGround(TMul(R, at - pos), groundUp, groundHeight_m);
            const double away = Length(local - marks.gridOrigin);
            if (away > kNearby_m) continue;
            marks.pads.push_back(local);
            if (away < nearest) {
                nearest = away;
                marks.gridOrigin = local;
            }
        }
    }
    return marks;
}

}  // namespace simhost::render
