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

struct NumberKey {
    const char* key;
    double physics::PlanetParams::*field;
    bool positive;  // a size or a mass: zero and below are refused
};

const NumberKey kNumberKeys[] = {
    {"Mass", &physics::PlanetParams::mass_kg, true},
    {"Size", &physics::PlanetParams::radius_m, true},
    {"SidRotPeriod", &physics::PlanetParams::sidRotPeriod_s, false},
    {"SidRotOffset", &physics::PlanetParams::sidRotOffset_rad, false},
    {"LAN_MJD", &physics::PlanetParams::lanMjd, false},
    {"Obliquity", &physics::PlanetParams::obliquity_rad, false},
    {"LAN", &physics::PlanetParams::lan_rad, false},
};

// A planet's numbers (its mass in kg among them) go far past any scenario's:
// only nan and inf are refused.
bool ReadPlanetNumber(std::string_view text, double& out) {
    return ReadNumber(text, out, std::numeric_limits<double>::max());
}

}  // namespace

void ParsePlanetConfig(std::string_view text, std::string_view fileName,
                       physics::PlanetParams& params, std::vector<std::string>& warnings) {
    std::string block;  // the open BEGIN_X block's X, empty outside blocks
    std::vector<std::string> baseDirs;
    bool sawBaseBlock = false;
    for (const NumberedLine& numbered : SplitCommentedLines(text)) {
        std::string_view line = numbered.text;
        auto warn = [&](const std::string& what) {
            warnings.push_back(std::string(fileName) + ":" + std::to_string(numbered.number) +
                               ": " + what);
        };
        if (!block.empty()) {
            if (EqualNoCase(line, "END_" + block)) {
                block.clear();
            } else if (EqualNoCase(block, "SURFBASE") && StartsWithNoCase(line, "DIR") &&
                       line.size() > 3 && (line[3] == ' ' || line[3] == '\t')) {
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
            if (!ReadPlanetNumber(value, d) || (k.positive && d <= 0.0) ||
                (k.field == &physics::PlanetParams::sidRotPeriod_s && d == 0.0)) {
                warn(std::string(k.key) + " is not a usable number (" + std::string(value) +
                     "); the built-in value stays");
            } else {
                params.*k.field = d;
            }
            break;
        }
        if (EqualNoCase(key, "Name") && !value.empty()) params.name = std::string(value);
    }
    if (!block.empty())
        warnings.push_back(std::string(fileName) + ": block BEGIN_" + block + " has no END_" +
                           block);
    if (sawBaseBlock) params.baseDirs = baseDirs;
}

physics::PlanetParams LoadPlanetParams(std::vector<std::string>& warnings, std::string_view name) {
    physics::PlanetParams params;
    const std::string path = "Config\\" + std::string(name) + ".cfg";
    std::string text, why;
    switch (platform::ReadSimTextFile(path, text, why)) {
        case platform::ReadResult::Read:
            ParsePlanetConfig(text, path, params, warnings);
            break;
        case platform::ReadResult::Missing:
            break;
        case platform::ReadResult::Refused:
            warnings.push_back(path + ": " + why + "; the planet keeps its defaults");
            break;
    }
    return params;
}

}  // namespace host
