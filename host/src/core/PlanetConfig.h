// The planet's configuration file, Config\<name>.cfg: "key = value" lines with
// ';' comments, keys matched without regard to letter case, and blocks from
// BEGIN_X to END_X. The host reads Mass (kg), Size (the radius, m), SidRotPeriod
// (s), SidRotOffset (rad, the sidereal angle at LAN_MJD), LAN_MJD, Obliquity
// (rad), LAN (rad) and the DIR lines of BEGIN_SURFBASE (folders of surface bases,
// relative to Config); every other key and block is the simulator's and passed by.
// A missing file leaves the built-in numbers; a value that is not a usable
// number is a warning with its file and line, and the built-in number stays.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "physics/Planet.h"

namespace host {

// Parses the text of a planet configuration over the built-in numbers in params.
void ParsePlanetConfig(std::string_view text, std::string_view fileName,
                       physics::PlanetParams& params, std::vector<std::string>& warnings);

// The planet's numbers from Config\<name>.cfg when it opens, else the built-in ones.
physics::PlanetParams LoadPlanetParams(std::vector<std::string>& warnings,
                                       std::string_view name = physics::kPlanetName);

}  // namespace host
