// Surface bases: files of the folders that the planet's configuration names
// (BEGIN_SURFBASE, DIR Earth\Base), each with its "Name = ...", its place
// "Location = lng lat" (degrees) and its objects between BEGIN_OBJECTLIST and
// END_OBJECTLIST, each from its kind's line to END. The landing pads are the
// objects whose kind starts with LPAD, numbered from 1 in file order; a pad's
// "POS x y z" is in metres from the base's place, x toward the south, y up, z
// toward the east.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "OrbiterAPI.h"

namespace host {

struct SurfaceBase {
    std::string name;
    std::string file;  // the simulator path it was read from
    double lng_rad = 0.0, lat_rad = 0.0;
    std::vector<VECTOR3> pads;  // POS of each landing pad [m]
};

// Reads one base file's text; false when it has no Name. A Location or a pad's
// POS that does not hold its numbers is a warning with the file and line (the
// place is then 0, 0 or the base's own).
bool ParseSurfaceBase(std::string_view text, std::string_view file, SurfaceBase& out,
                      std::vector<std::string>& warnings);

// The base named name (letter case not counting) among the .cfg files of the
// folders (simulator paths relative to Config); false when none has it.
// The warnings are those of the file it was found in.
bool FindSurfaceBase(const std::vector<std::string>& dirs, std::string_view name, SurfaceBase& out,
                     std::vector<std::string>& warnings);

// Longitude and latitude of pad index (0-based) of a base on a planet of radius_m.
void PadPlace(const SurfaceBase& base, size_t index, double radius_m, double& lng_rad,
              double& lat_rad);

}  // namespace host
