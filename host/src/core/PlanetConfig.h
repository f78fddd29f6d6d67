// A body's configuration file, Config\<name>.cfg: "key = value" lines with
// ';' comments, keys matched without regard to letter case, and blocks from
// BEGIN_X to END_X. The host reads Mass (kg), Size (the radius, m), SidRotPeriod
// (s), SidRotOffset (rad, the sidereal angle at LAN_MJD), LAN_MJD, Obliquity
// (rad), LAN (rad), PrecessionPeriod (days), PrecessionLAN and
// PrecessionObliquity (rad), the air's AtmPressure0 (Pa), AtmDensity0 (kg/m^3),
// AtmGasConstant, AtmGamma and AtmAltLimit (m), and the DIR lines of
// BEGIN_SURFBASE (folders of surface bases, relative to Config); every other key
// and block is the simulator's and passed by.
// A missing file leaves the built-in numbers; a value that is not a usable
// number is a warning with its file and line, and the built-in number stays.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "physics/Planet.h"
#include "physics/SolarSystem.h"

namespace host {

// Parses the text of a planet configuration over the built-in numbers in params.
void ParsePlanetConfig(std::string_view text, std::string_view fileName,
                       physics::PlanetParams& params, std::vector<std::string>& warnings);

// The numbers a body has before its file is read: Earth's built-in ones, or for
// another body no rotation, tilt, precession or air, and its bases in BODY\Base.
physics::PlanetParams BodyDefaults(std::string_view name);

// The body's numbers from Config\<name>.cfg when it opens, else the defaults.
physics::PlanetParams LoadPlanetParams(std::vector<std::string>& warnings,
                                       std::string_view name = physics::kPlanetName);

// The bodies a system configuration (Config\Sol.cfg) lists, in its order:
// "StarN = name" (the first star is the one the planets orbit), "PlanetN = name"
// and "PLANET:MoonN = name"; their names go to names.
std::vector<physics::BodySpec> ParseSystemConfig(std::string_view text,
                                                 std::vector<std::string>& names);

// The world's bodies: those of Config\Sol.cfg that have their Config\<name>.cfg
// and a theory that places them (the others' names go to leftOut), Earth always
// among them. Without Config\Sol.cfg, Earth alone.
physics::SolarSystem LoadSolarSystem(std::vector<std::string>& warnings,
                                     std::vector<std::string>& leftOut);

}  // namespace host
