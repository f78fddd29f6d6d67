#include "scenario/SurfaceBase.h"

#include <cmath>
#include <sstream>

#include "core/TextUtil.h"
#include "platform/DirectoryListing.h"
#include "platform/SimPath.h"

namespace host {
namespace {

constexpr double kRadPerDeg = PI / 180.0;

// "Key = value" with the key matched without regard to case.
bool KeyValue(std::string_view line, std::string_view key, std::string_view& value) {
    size_t eq = line.find('=');
    if (eq == std::string_view::npos || !EqualNoCase(Trim(line.substr(0, eq)), key)) return false;
    value = Trim(line.substr(eq + 1));
    return true;
}

// The first word of a line, and whether it is the given one (no case).
bool IsWord(std::string_view line, std::string_view word) {
    return StartsWithNoCase(line, word) &&
           (line.size() == word.size() || line[word.size()] == ' ' || line[word.size()] == '\t');
}

}  // namespace

bool ParseSurfaceBase(std::string_view text, std::string_view file, SurfaceBase& out) {
    out = SurfaceBase{};
    out.file = file;
    bool inObjects = false, inPad = false, inObject = false;
    for (const NumberedLine& numbered : SplitCommentedLines(text)) {
        std::string_view line = numbered.text, value;
        if (!inObjects) {
            if (EqualNoCase(line, "BEGIN_OBJECTLIST")) {
                inObjects = true;
            } else if (KeyValue(line, "Name", value)) {
                out.name = std::string(value);
            } else if (KeyValue(line, "Location", value)) {
                std::istringstream in{std::string(value)};
                double lng = 0.0, lat = 0.0;
                if (in >> lng >> lat) {
                    out.lng_rad = lng * kRadPerDeg;
                    out.lat_rad = lat * kRadPerDeg;
                }
            }
            continue;
        }
        if (!inObject) {
            if (EqualNoCase(line, "END_OBJECTLIST")) {
                inObjects = false;
                continue;
            }
            inObject = true;
            inPad = StartsWithNoCase(line, "LPAD");
            if (inPad) out.pads.push_back(_V(0, 0, 0));
            continue;
        }
        if (EqualNoCase(line, "END")) {
            inObject = inPad = false;
        } else if (inPad && IsWord(line, "POS")) {
            std::istringstream in{std::string(line.substr(3))};
            VECTOR3& p = out.pads.back();
            in >> p.x >> p.y >> p.z;
        }
    }
    return !out.name.empty();
}

bool FindSurfaceBase(const std::vector<std::string>& dirs, std::string_view name,
                     SurfaceBase& out) {
    for (const std::string& dir : dirs) {
        const std::string folder = "Config\\" + dir + "\\";
        platform::DirectoryListing listing;
        if (!listing.Open((folder + "*.cfg").c_str())) continue;
        while (const char* file = listing.Next()) {
            const std::string path = folder + file;
            std::FILE* f = platform::OpenSimFile(path.c_str(), "rb");
            if (!f) continue;
            SurfaceBase base;
            if (ParseSurfaceBase(ReadAndClose(f), path, base) && EqualNoCase(base.name, name)) {
                out = std::move(base);
                return true;
            }
        }
    }
    return false;
}

void PadPlace(const SurfaceBase& base, size_t index, double radius, double& lng, double& lat) {
    const VECTOR3& p = base.pads[index];
    lat = base.lat_rad - p.x / radius;
    lng = base.lng_rad + p.z / (radius * std::cos(base.lat_rad));
}

}  // namespace host
