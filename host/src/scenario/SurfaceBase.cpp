/*
 * Reads surface base files into SurfaceBase records and places their pads on the planet.
 * FindSurfaceBase goes through the folders in the order given, hands each readable .cfg text to
 * ParseSurfaceBase and stops at the first whose Name matches. ParseSurfaceBase passes over the
 * lines once, with flags telling whether it is outside the object list, between objects or inside
 * one. PadPlace turns a pad's offset in metres into angles.
 */
#include "scenario/SurfaceBase.h"

#include <cmath>
#include <sstream>

#include "core/TextUtil.h"
#include "platform/DirectoryListing.h"
#include "platform/FileRead.h"

namespace host {
namespace {

constexpr double kRadPerDeg = PI / 180.0;

// "Key = value" with the key matched without regard to case.
bool KeyValue(std::string_view line, std::string_view key, std::string_view& value) {
    // The split is at the first '=', so a value may hold more of them: "Name = A=B" gives the
    // value "A=B".
    size_t eq = line.find('=');
    if (eq == std::string_view::npos || !EqualNoCase(Trim(line.substr(0, eq)), key)) return false;
    value = Trim(line.substr(eq + 1));
    return true;
}

// The first word of a line, and whether it is the given one (no case).
bool IsWord(std::string_view line, std::string_view word) {
    // The size test runs first, so the character after the word is read only where there is one.
    // "POSITION 1 2 3" is not POS, since an 'I' follows.
    return StartsWithNoCase(line, word) &&
           (line.size() == word.size() || line[word.size()] == ' ' || line[word.size()] == '\t');
}

// Exactly n finite numbers.
bool ReadNumbers(std::string_view text, size_t n, double* out) {
    std::istringstream in{std::string(text)};
    for (size_t i = 0; i < n; ++i)
        if (!(in >> out[i]) || !std::isfinite(out[i])) return false;
    // Anything left after the n numbers fails the line: "10 20 30" is refused when n is 2. By then
    // out has been written, so callers pass a scratch array and copy from it on success.
    std::string rest;
    return !(in >> rest);
}

}  // namespace

bool ParseSurfaceBase(std::string_view text, std::string_view file, SurfaceBase& out,
                      std::vector<std::string>& warnings) {
    out = SurfaceBase{};
    out.file = file;
    bool inObjects = false, inPad = false, inObject = false;
    for (const NumberedLine& numbered : SplitCommentedLines(text)) {
        std::string_view line = numbered.text, value;
        auto warn = [&](const char* what) {
            warnings.push_back(std::string(file) + ":" + std::to_string(numbered.number) + ": " +
                               what + ": " + numbered.text);
        };
        if (!inObjects) {
            if (EqualNoCase(line, "BEGIN_OBJECTLIST")) {
                inObjects = true;
            } else if (KeyValue(line, "Name", value)) {
                out.name = std::string(value);
            } else if (KeyValue(line, "Location", value)) {
                double d[2];
                // Only the latitude has a range check. "90 45" is stored as 1.5708 and 0.7854 rad.
                if (ReadNumbers(value, 2, d) && std::fabs(d[1]) <= 90.0) {
                    out.lng_rad = d[0] * kRadPerDeg;
                    out.lat_rad = d[1] * kRadPerDeg;
                } else {
                    warn("a base's Location is longitude and latitude in degrees");
                }
            }
            continue;
        }
        if (!inObject) {
            if (EqualNoCase(line, "END_OBJECTLIST")) {
                inObjects = false;
                continue;
            }
            // Between objects, a line other than END_OBJECTLIST is the kind line of a new object.
            inObject = true;
            inPad = StartsWithNoCase(line, "LPAD");
            // The pad is added at its kind line, so one without a POS still keeps its place in the
            // numbering, at the base's own position.
            if (inPad) out.pads.push_back(_V(0, 0, 0));
            continue;
        }
        if (EqualNoCase(line, "END")) {
            inObject = inPad = false;
        } else if (inPad && IsWord(line, "POS")) {
            double d[3];
            if (ReadNumbers(line.substr(3), 3, d))
                out.pads.back() = _V(d[0], d[1], d[2]);
            else
                warn("a pad's POS is three numbers, metres south, up and east");
        }
    }
    return !out.name.empty();
}

bool FindSurfaceBase(const std::vector<std::string>& dirs, std::string_view name, SurfaceBase& out,
                     std::vector<std::string>& warnings) {
    for (const std::string& dir : dirs) {
        const std::string folder = "Config\\" + dir + "\\";
        platform::DirectoryListing listing;
        if (!listing.Open((folder + "*.cfg").c_str())) continue;
        while (const char* file = listing.Next()) {
            const std::string path = folder + file;
            std::string text, why;
            if (platform::ReadSimTextFile(path, text, why) != platform::ReadResult::Read) {
                warnings.push_back(path + ": " + why + ", passed over");
                continue;
            }
            SurfaceBase base;
            // Parse warnings are held per file and passed on only for the base that matches; a
            // file that cannot be read is reported straight away.
            std::vector<std::string> found;
            if (ParseSurfaceBase(text, path, base, found) && EqualNoCase(base.name, name)) {
                out = std::move(base);
                warnings.insert(warnings.end(), found.begin(), found.end());
                return true;
            }
        }
    }
    return false;
}

void PadPlace(const SurfaceBase& base, size_t index, double radius, double& lng, double& lat) {
    const VECTOR3& p = base.pads[index];
    // Metres divided by the radius give radians. x grows southward, so it lowers the latitude.
    // Circles of latitude shrink with the cosine: at 60 degrees, 1000 m east counts as much
    // longitude as 2000 m at the equator. index must be below pads.size().
    lat = base.lat_rad - p.x / radius;
    lng = base.lng_rad + p.z / (radius * std::cos(base.lat_rad));
}

}  // namespace host
