/*
 * Turns configuration text into the bodies of the simulated solar system. LoadSolarSystem reads
 * the list of bodies through ParseSystemConfig, then gives each one the values of BodyDefaults and
 * lets ParsePlanetConfig overwrite them from the body's own file. Trouble with a file or a value
 * does not stop the load: it adds a warning and the defaults stand, while bodies that cannot be
 * placed are named in leftOut. Earth is in the result even when no file can be read.
 */
#include "core/PlanetConfig.h"

#include <cmath>
#include <cstdlib>
#include <limits>

#include "core/Numbers.h"
#include "core/TextUtil.h"
#include "platform/FileRead.h"
#include "platform/SimPath.h"

namespace host {
namespace {

// Ties a key of the file to the member it sets, so that one loop can check and store all the plain
// numbers.
struct NumberKey {
    const char* key;
    double physics::PlanetParams::*field;
    bool positive;  // a size or a mass: zero and below are refused
};

// Keys are compared whole, not by prefix, so LAN and LAN_MJD do not clash and the order of the
// rows is free.
const NumberKey kNumberKeys[] = {
    {"Mass", &physics::PlanetParams::mass_kg, true},
    {"Size", &physics::PlanetParams::radius_m, true},
    {"SidRotPeriod", &physics::PlanetParams::sidRotPeriod_s, false},
    {"SidRotOffset", &physics::PlanetParams::sidRotOffset_rad, false},
    {"LAN_MJD", &physics::PlanetParams::lanMjd, false},
    {"Obliquity", &physics::PlanetParams::obliquity_rad, false},
    {"LAN", &physics::PlanetParams::lan_rad, false},
    {"PrecessionPeriod", &physics::PlanetParams::precessionPeriod_days, false},
    {"PrecessionLAN", &physics::PlanetParams::precessionLan_rad, false},
    {"PrecessionObliquity", &physics::PlanetParams::precessionObliquity_rad, false},
    {"AtmPressure0", &physics::PlanetParams::atmPressure0_Pa, true},
    {"AtmDensity0", &physics::PlanetParams::atmDensity0_kgpm3, true},
    {"AtmGasConstant", &physics::PlanetParams::atmGasConstant, true},
    {"AtmGamma", &physics::PlanetParams::atmGamma, true},
    {"AtmAltLimit", &physics::PlanetParams::atmAltLimit_m, true},
};

// A planet's numbers (its mass in kg among them) go far past any scenario's:
// only nan and inf are refused.
bool ReadPlanetNumber(std::string_view text, double& out) {
    // ReadNumber's usual limit of 1e15 would refuse a mass such as Earth's, about 5.97e24 kg.
    return ReadNumber(text, out, std::numeric_limits<double>::max());
}

}  // namespace

// Expects params to hold the defaults already, and changes just what the text gives in usable
// form. When a key comes twice the later usable value wins, because each one is stored as it is
// met.
void ParsePlanetConfig(std::string_view text, std::string_view fileName,
                       physics::PlanetParams& params, std::vector<std::string>& warnings) {
    std::string block;    // the open BEGIN_X block's X, empty outside blocks
    bool sawAir = false;  // an atmosphere's surface pressure or density
    std::vector<std::string> baseDirs;
    bool sawBaseBlock = false;
    for (const NumberedLine& numbered : SplitCommentedLines(text)) {
        std::string_view line = numbered.text;
        auto warn = [&](const std::string& what) {
            warnings.push_back(std::string(fileName) + ":" + std::to_string(numbered.number) +
                               ": " + what);
        };
        // Lines inside a block are not read as keys, so a "Size = ..." there cannot change the
        // planet's radius. Only the END_ line of the same name closes the block; another BEGIN_ or
        // END_ inside it is skipped like the rest.
        if (!block.empty()) {
            if (EqualNoCase(line, "END_" + block)) {
                block.clear();
            } else if (EqualNoCase(block, "SURFBASE") && StartsWithNoCase(line, "DIR") &&
                       line.size() > 3 && (line[3] == ' ' || line[3] == '\t')) {
                // "DIR Moon\Base" adds "Moon\Base". The blank required after DIR keeps a longer
                // word such as DIRECTORY from matching, and the size test comes first so that
                // line[3] exists.
                baseDirs.emplace_back(Trim(line.substr(3)));
            }
            continue;
        }
        if (StartsWithNoCase(line, "BEGIN_")) {
            block = std::string(Trim(line.substr(6)));
            sawBaseBlock = sawBaseBlock || EqualNoCase(block, "SURFBASE");
            continue;
        }
        size_t eq = line.find('=');
        if (eq == std::string_view::npos) continue;  // not ours to judge
        std::string_view key = Trim(line.substr(0, eq)), value = Trim(line.substr(eq + 1));
        for (const NumberKey& k : kNumberKeys) {
            if (!EqualNoCase(key, k.key)) continue;
            double d = 0.0;
            // The rotation period may be negative but not zero, which the positive flag cannot
            // express, hence the test of its own.
            if (!ReadPlanetNumber(value, d) || (k.positive && d <= 0.0) ||
                (k.field == &physics::PlanetParams::sidRotPeriod_s && d == 0.0)) {
                warn(std::string(k.key) + " is not a usable number (" + std::string(value) +
                     "); the built-in value stays");
            } else {
                params.*k.field = d;
                // Set only once a value is accepted, so a refused pressure or density does not
                // give the body an atmosphere.
                sawAir = sawAir || k.field == &physics::PlanetParams::atmPressure0_Pa ||
                         k.field == &physics::PlanetParams::atmDensity0_kgpm3;
            }
            break;
        }
        if (EqualNoCase(key, "Name") && !value.empty()) params.name = std::string(value);
    }
    // A block left open has swallowed everything to the end of the text, so keys below it were not
    // applied; the warning is the only sign of that.
    if (!block.empty())
        warnings.push_back(std::string(fileName) + ": block BEGIN_" + block + " has no END_" +
                           block);
    // A SURFBASE block replaces the default folders rather than adding to them, and one without
    // DIR lines leaves the list empty. Without such a block the defaults stay.
    if (sawBaseBlock) params.baseDirs = baseDirs;
    // Earth keeps its own model of the air; another body with a surface
    // pressure and density has the exponential one.
    if (sawAir && params.air == physics::AirModel::None)
        params.air = physics::AirModel::Exponential;
}

// Earth takes the initial values of PlanetParams as they are. For another name the rotation, tilt,
// precession and air are reset so that Earth's do not carry over, and the base folder follows the
// name: "Moon" gives "Moon\Base". Members not reset here keep their initial values until the
// body's file sets them.
physics::PlanetParams BodyDefaults(std::string_view name) {
    physics::PlanetParams params;
    if (EqualNoCase(name, physics::kPlanetName)) return params;
    params.name = std::string(name);
    params.sidRotPeriod_s = 0.0;
    params.sidRotOffset_rad = 0.0;
    params.obliquity_rad = 0.0;
    params.precessionPeriod_days = 0.0;
    params.air = physics::AirModel::None;
    params.baseDirs = {std::string(name) + "\\Base"};
    return params;
}

physics::PlanetParams LoadPlanetParams(std::vector<std::string>& warnings, std::string_view name) {
    physics::PlanetParams params = BodyDefaults(name);
    const std::string path = "Config\\" + std::string(name) + ".cfg";
    std::string text, why;
    switch (platform::ReadSimTextFile(path, text, why)) {
        case platform::ReadResult::Read:
            ParsePlanetConfig(text, path, params, warnings);
            break;
        // A missing file is no error and gives no warning: the defaults serve.
        case platform::ReadResult::Missing:
            break;
        case platform::ReadResult::Refused:
            warnings.push_back(path + ": " + why + "; the planet keeps its defaults");
            break;
    }
    return params;
}

namespace {

// "Star1", "Planet3", "Earth:Moon1": the kind of a system entry and the body it orbits.
bool SystemEntry(std::string_view key, std::string_view star, std::string& parent) {
    // The prefix must be followed by digits alone, at least one: "Planet3" counts, "Planet" and
    // "Planet3a" do not.
    auto counted = [](std::string_view k, std::string_view prefix) {
        if (!StartsWithNoCase(k, prefix) || k.size() == prefix.size()) return false;
        for (char c : k.substr(prefix.size()))
            if (c < '0' || c > '9') return false;
        return true;
    };
    if (counted(key, "Star")) {
        parent.clear();
        return true;
    }
    if (counted(key, "Planet")) {
        parent = std::string(star);
        return true;
    }
    const size_t colon = key.find(':');
    if (colon != std::string_view::npos && colon > 0 && counted(key.substr(colon + 1), "Moon")) {
        parent = std::string(Trim(key.substr(0, colon)));
        return true;
    }
    return false;
}

}  // namespace

// Lines that are not system entries, or that have no value, are passed over silently. names is
// appended to, not cleared, one name for each spec and in the same order.
std::vector<physics::BodySpec> ParseSystemConfig(std::string_view text,
                                                 std::vector<std::string>& names) {
    std::vector<physics::BodySpec> specs;
    std::string star;
    for (const NumberedLine& numbered : SplitCommentedLines(text)) {
        const std::string_view line = numbered.text;
        const size_t eq = line.find('=');
        if (eq == std::string_view::npos) continue;
        const std::string_view key = Trim(line.substr(0, eq)), value = Trim(line.substr(eq + 1));
        std::string parent;
        if (value.empty() || !SystemEntry(key, star, parent)) continue;
        // The first star becomes the parent of the Planet entries below it: after "Star1 = Sun",
        // "Planet3 = Earth" gets the parent Sun. A later star does not replace it. The parent is
        // filled in as lines are read, so the star's line has to come before its planets.
        if (parent.empty() && star.empty()) star = std::string(value);
        physics::BodySpec spec;
        spec.params.name = std::string(value);
        spec.parentName = parent;
        spec.theory = physics::TheoryOf(value);
        names.emplace_back(value);
        specs.push_back(std::move(spec));
    }
    return specs;
}

physics::SolarSystem LoadSolarSystem(std::vector<std::string>& warnings,
                                     std::vector<std::string>& leftOut) {
    std::vector<physics::BodySpec> bodies;
    std::vector<std::string> names;
    std::vector<physics::BodySpec> listed;
    std::string text, why;
    switch (platform::ReadSimTextFile("Config\\Sol.cfg", text, why)) {
        case platform::ReadResult::Read:
            listed = ParseSystemConfig(text, names);
            break;
        case platform::ReadResult::Missing:
            break;
        case platform::ReadResult::Refused:
            warnings.push_back("Config\\Sol.cfg: " + why + "; the world has Earth alone");
            break;
    }
    bool earth = false;
    for (physics::BodySpec& spec : listed) {
        // A copy, because spec.params is replaced whole further down.
        const std::string name = spec.params.name;
        const std::string path = "Config\\" + name + ".cfg";
        std::string cfg;
        const platform::ReadResult read = platform::ReadSimTextFile(path, cfg, why);
        if (read == platform::ReadResult::Refused) warnings.push_back(path + ": " + why);
        const bool isEarth = EqualNoCase(name, physics::kPlanetName);
        // A body needs its configuration and a theory that places it; Earth is
        // always there, with its built-in numbers when its file is missing.
        const bool found = read == platform::ReadResult::Read;
        if (!isEarth && (!found || spec.theory == physics::Theory::None)) {
            leftOut.push_back(name);
            continue;
        }
        spec.params = BodyDefaults(name);
        if (found) ParsePlanetConfig(cfg, path, spec.params, warnings);
        // The file may have set another name through its Name key. The listed name is put back
        // because parentName refers to bodies by it.
        spec.params.name = name;
        earth = earth || isEarth;
        bodies.push_back(std::move(spec));
    }
    // Reached when the list is missing, refused or does not name Earth. The theory is set by hand
    // here since no list entry supplied one, and the body has no parent.
    if (!earth) {
        physics::BodySpec spec;
        spec.params = LoadPlanetParams(warnings);
        spec.theory = physics::Theory::Earth;
        bodies.push_back(std::move(spec));
    }
    // A body whose parent is not in the world orbits nothing: it keeps its
    // theory's place, and has no sphere of influence to leave.
    for (physics::BodySpec& spec : bodies) {
        bool found = false;
        for (const physics::BodySpec& other : bodies)
            found = found || EqualNoCase(other.params.name, spec.parentName);
        if (!found) spec.parentName.clear();
    }
    return physics::SolarSystem(std::move(bodies));
}

}  // namespace host
