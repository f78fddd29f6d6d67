#include "scenario/StandardLines.h"

#include <strings.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "VesselAPI.h"
#include "api/VesselRecord.h"
#include "attach/Links.h"
#include "core/Numbers.h"
#include "core/TextUtil.h"
#include "core/World.h"
#include "scenario/OrbitalElements.h"
#include "scenario/SurfaceBase.h"
#include "physics/VectorMath.h"
#include "scenario/ScenarioStream.h"

namespace host {
namespace {

constexpr double kDeg = 57.29577951308232;  // degrees per radian

// What the numbers of a line can mean. Every angle the host writes lies within
// one turn either way; a larger one, or a speed beyond light's, means nothing
// and would only turn the flight into nan.
constexpr double kTurnLimit_deg = 360.0;
constexpr double kLatitudeLimit_deg = 90.0;
constexpr double kSpinLimit_degps = kLargestSpin_degps;
constexpr double kIndexLimit = 4294967295.0;

// A message about the line being read names its file and line when there is one.
void Warn(const Vessel& v, const std::string& what) {
    if (World* w = World::Current()) w->Warn(ScenarioBlockReader::Place() + v.Name() + ": " + what);
}

// A number with a fixed count of decimals, never cut and never "-0.000".
std::string Fixed(double x, int decimals) {
    std::string s = FormatFixed(x, decimals);
    if (s[0] == '-' && s.find_first_not_of("-0.") == std::string::npos) s.erase(0, 1);
    return s;
}

std::string Vec(const VECTOR3& v, int decimals, double scale = 1.0) {
    return Fixed(v.x * scale, decimals) + " " + Fixed(v.y * scale, decimals) + " " +
           Fixed(v.z * scale, decimals);
}

// The words of a value text.
std::vector<std::string> Words(std::string_view s) {
    std::vector<std::string> out;
    size_t pos = 0;
    while ((pos = s.find_first_not_of(" \t", pos)) != std::string_view::npos) {
        size_t end = s.find_first_of(" \t", pos);
        if (end == std::string_view::npos) end = s.size();
        out.emplace_back(s.substr(pos, end - pos));
        pos = end;
    }
    return out;
}

bool Number(const std::string& word, double& out, double limit = kLargestNumber) {
    return ReadNumber(word, out, limit);
}

bool Index(const std::string& word, long& out) {
    int64_t v = 0;
    if (!ReadInteger(word, 0, static_cast<int64_t>(kIndexLimit), v)) return false;
    out = static_cast<long>(v);
    return true;
}

// Exactly n numbers, each within -limit..limit; out is untouched unless all are.
bool Numbers(const std::string& value, size_t n, double* out, double limit = kLargestNumber) {
    auto w = Words(value);
    if (w.size() != n) return false;
    double read[3];
    for (size_t i = 0; i < n; ++i) {
        if (!Number(w[i], read[i], limit)) return false;
    }
    std::copy(read, read + n, out);
    return true;
}

// "i:level" pairs.
bool LevelPairs(const std::string& value, std::vector<std::pair<long, double>>& out) {
    for (const std::string& w : Words(value)) {
        size_t colon = w.find(':');
        long i = 0;
        double level = 0;
        if (colon == std::string::npos || !Index(w.substr(0, colon), i) ||
            !Number(w.substr(colon + 1), level) || level < 0 || level > 1)
            return false;
        out.emplace_back(i, level);
    }
    return !out.empty();
}

// "i:j,name": two indices and a vessel name.
bool Link(const std::string& word, long& i, long& j, std::string& name) {
    size_t colon = word.find(':'), comma = word.find(',');
    if (colon == std::string::npos || comma == std::string::npos || comma < colon) return false;
    name = word.substr(comma + 1);
    return Index(word.substr(0, colon), i) && Index(word.substr(colon + 1, comma - colon - 1), j) &&
           !name.empty();
}

// ---------------------------------------------------------------------------
// Reading.

struct LineParser {
    Vessel& v;
    VESSELSTATUS2& status;
    const std::string& key;
    const std::string& value;
    const std::string& line;

    bool Bad(const char* form) const {
        Warn(v, "bad scenario line (" + std::string(form) + "): " + line);
        return true;
    }

    bool Status() const {
        auto w = Words(value);
        if (w.size() != 2) return Bad("STATUS Landed|Orbiting BODY");
        World* world = World::Current();
        const int body = world ? world->System().IndexOf(w[1]) : 0;
        if (body < 0) Warn(v, "reference body " + w[1] + " is not in the world; taken as Earth");
        if (::strncasecmp(w[0].c_str(), "Landed", 6) == 0) {
            status.status = 1;
        } else if (::strncasecmp(w[0].c_str(), "Orbiting", 8) == 0) {
            status.status = 0;
        } else {
            return Bad("STATUS Landed|Orbiting BODY");
        }
        status.rbody = ToHandle(BodyId(body > 0 ? static_cast<size_t>(body) : 0));
        return true;
    }

    // The body the lines read so far name (STATUS comes first in the files).
    const physics::Planet& Body() const {
        World& world = *World::Current();
        const physics::Planet* body = world.BodyOfHandle(status.rbody);
        return body ? *body : world.Earth();
    }

    bool Vector(const char* form, VECTOR3& out, double scale, double limit) const {
        double d[3] = {};
        if (!Numbers(value, 3, d, limit)) return Bad(form);
        out = _V(d[0] * scale, d[1] * scale, d[2] * scale);
        return true;
    }

    bool Pos() const {
        double d[2];
        if (!Numbers(value, 2, d, kTurnLimit_deg) || std::abs(d[1]) > kLatitudeLimit_deg)
            return Bad("POS longitude latitude");
        status.surf_lng = d[0] / kDeg;
        status.surf_lat = d[1] / kDeg;
        v.posRead = true;
        return true;
    }

    // BASE name or BASE name:N, the name as the base file's Name gives it (it may
    // hold blanks): the vessel stands at the base's place, or at its N-th landing
    // pad. A POS line says where it stands more exactly and wins.
    bool Base() const {
        std::string name(Trim(value));
        size_t pad = 0;  // 1-based; 0 for the base's own place
        if (size_t colon = name.rfind(':'); colon != std::string::npos) {
            long n = 0;
            if (!Index(name.substr(colon + 1), n) || n < 1) return Bad("BASE name[:pad]");
            pad = static_cast<size_t>(n);
            name = std::string(Trim(name.substr(0, colon)));
        }
        if (name.empty()) return Bad("BASE name[:pad]");
        World* world = World::Current();
        if (!world) return true;
        v.base = std::string(Trim(value));  // written back while the vessel stands there
        SurfaceBase base;
        std::vector<std::string> fileWarnings;
        const physics::Planet& body = Body();
        bool found = FindSurfaceBase(body.Params().baseDirs, name, base, fileWarnings);
        for (const std::string& w : fileWarnings) world->Warn(w);
        if (!found) {
            Warn(v, "no surface base named " + name +
                        "; the vessel stays where its other lines put it");
            return true;
        }
        if (pad > base.pads.size()) {
            Warn(v, "base " + name + " has no landing pad " + std::to_string(pad) + " (" +
                        std::to_string(base.pads.size()) +
                        " pads); the vessel stays where its other lines put it");
            return true;
        }
        if (v.posRead) return true;
        double lng = base.lng_rad, lat = base.lat_rad;
        if (pad > 0) PadPlace(base, pad - 1, body.Radius(), lng, lat);
        status.surf_lng = lng;
        status.surf_lat = lat;
        return true;
    }

    // ELEMENTS a e i LAN lonPeriapsis meanLon epochMJD: the orbit, in the ecliptic
    // frame, gives the position and velocity at the world's date.
    bool Elements() const {
        const char* form = "ELEMENTS a e i LAN lonPeriapsis meanLon epochMJD";
        auto w = Words(value);
        double d[7];
        if (w.size() != 7) return Bad(form);
        for (size_t i = 0; i < 7; ++i)
            if (!Number(w[i], d[i], kLargestNumber)) return Bad(form);
        OrbitalElements el{d[0], d[1], d[2] / kDeg, d[3] / kDeg, d[4] / kDeg, d[5] / kDeg, d[6]};
        if (!ElementsUsable(el)) return Bad("ELEMENTS of an ellipse: a > 0 m, 0 <= e < 1");
        World* world = World::Current();
        if (!world) return true;
        StateFromElements(el, Body().GM(), world->Mjd(), status.rpos, status.rvel);
        return true;
    }

    bool Heading() const {
        double d;
        if (!Numbers(value, 1, &d, kTurnLimit_deg)) return Bad("HEADING degrees");
        status.surf_hdg = d / kDeg;
        return true;
    }

    bool Alt() const {
        double d;
        if (!Numbers(value, 1, &d)) return Bad("ALT metres");
        return true;
    }

    // A stand-in lacks the tanks and thrusters its absent module would make: a
    // line that names them is kept as read instead of half applied.
    bool KeptForAbsentModule(const std::vector<std::pair<long, double>>& levels,
                             size_t have) const {
        if (v.absentModule.empty()) return false;
        for (auto [i, level] : levels) {
            if (static_cast<size_t>(i) >= have) {
                v.unknownLines.push_back(line);
                return true;
            }
        }
        return false;
    }

    bool PropellantLevels() const {
        std::vector<std::pair<long, double>> levels;
        if (!LevelPairs(value, levels)) return Bad("PRPLEVEL index:level ...");
        if (KeptForAbsentModule(levels, v.propulsion.propellants.size())) return true;
        // Tanks not listed are empty: only non-empty tanks are written.
        for (auto& p : v.propulsion.propellants) p->mass_kg = 0;
        for (auto [i, level] : levels) {
            if (static_cast<size_t>(i) >= v.propulsion.propellants.size()) {
                Warn(v, "PRPLEVEL names tank " + std::to_string(i) + ", which the vessel lacks");
                continue;
            }
            Propellant& p = *v.propulsion.propellants[static_cast<size_t>(i)];
            p.mass_kg = level * p.maxMass_kg;
        }
        return true;
    }

    bool Fuel() const {
        double level;
        if (!Numbers(value, 1, &level) || level < 0 || level > 1) return Bad("FUEL level 0..1");
        for (auto& p : v.propulsion.propellants) p->mass_kg = level * p->maxMass_kg;
        return true;
    }

    bool ThrusterLevels() const {
        std::vector<std::pair<long, double>> levels;
        if (!LevelPairs(value, levels)) return Bad("THLEVEL index:level ...");
        if (KeptForAbsentModule(levels, v.propulsion.thrusters.size())) return true;
        for (auto [i, level] : levels) {
            if (static_cast<size_t>(i) >= v.propulsion.thrusters.size()) {
                Warn(v, "THLEVEL names thruster " + std::to_string(i) + ", which the vessel lacks");
                continue;
            }
            v.propulsion.thrusters[static_cast<size_t>(i)]->level = level;
        }
        return true;
    }

    bool Links(const char* form) const {
        auto words = Words(value);
        long i, j;
        std::string name;
        if (words.empty()) return Bad(form);
        for (const std::string& w : words) {
            if (!Link(w, i, j, name)) return Bad(form);
        }
        v.pendingLinks.push_back(key + " " + value);
        return true;
    }

    bool AfcMode() const {
        long mode;
        auto w = Words(value);
        if (w.size() != 1 || !Index(w[0], mode)) return Bad("AFCMODE bits");
        v.params.adCtrlMode = static_cast<DWORD>(mode);
        return true;
    }

    bool Kept() const {
        if (key == "XPDR") {
            long channel;
            auto w = Words(value);
            if (w.size() != 1 || !Index(w[0], channel)) return Bad("XPDR channel");
            status.xpdr = static_cast<DWORD>(channel);
        }
        auto w = Words(value);
        std::string line = key;
        for (const std::string& word : w) line += " " + word;
        for (std::string& k : v.keptLines) {
            if (Words(k)[0] == key) {
                k = line;  // a later line of the same kind replaces the earlier
                return true;
            }
        }
        v.keptLines.push_back(line);
        return true;
    }
};

struct Keyword {
    const char* name;
    bool (*parse)(const LineParser&);
};

// The standard lines, each with its reader.
const Keyword kKeywords[] = {
    {"STATUS", [](const LineParser& p) { return p.Status(); }},
    {"POS", [](const LineParser& p) { return p.Pos(); }},
    {"BASE", [](const LineParser& p) { return p.Base(); }},
    {"ELEMENTS", [](const LineParser& p) { return p.Elements(); }},
    {"HEADING", [](const LineParser& p) { return p.Heading(); }},
    {"ALT", [](const LineParser& p) { return p.Alt(); }},
    {"RPOS",
     [](const LineParser& p) {
         return p.Vector("RPOS x y z", p.status.rpos, 1.0, kLargestNumber);
     }},
    {"RVEL",
     [](const LineParser& p) {
         return p.Vector("RVEL x y z", p.status.rvel, 1.0, kSpeedOfLight_mps);
     }},
    {"AROT",
     [](const LineParser& p) {
         p.v.arotRead = true;
         return p.Vector("AROT a b c", p.status.arot, 1 / kDeg, kTurnLimit_deg);
     }},
    {"VROT",
     [](const LineParser& p) {
         return p.Vector("VROT x y z", p.status.vrot, 1 / kDeg, kSpinLimit_degps);
     }},
    {"PRPLEVEL", [](const LineParser& p) { return p.PropellantLevels(); }},
    {"FUEL", [](const LineParser& p) { return p.Fuel(); }},
    {"THLEVEL", [](const LineParser& p) { return p.ThrusterLevels(); }},
    {"DOCKINFO", [](const LineParser& p) { return p.Links("DOCKINFO port:port,vessel ..."); }},
    {"ATTACHED", [](const LineParser& p) { return p.Links("ATTACHED point:point,parent"); }},
    {"AFCMODE", [](const LineParser& p) { return p.AfcMode(); }},
    {"NAVFREQ", [](const LineParser& p) { return p.Kept(); }},
    {"XPDR", [](const LineParser& p) { return p.Kept(); }},
    {"IDS", [](const LineParser& p) { return p.Kept(); }},      // docking ports' channels
    {"RCSMODE", [](const LineParser& p) { return p.Kept(); }},  // attitude thruster mode
    // The simulator's flight recorder: the vessel's recorded flight is in its files.
    {"FLIGHTDATA", [](const LineParser& p) { return p.Kept(); }},
};

// ---------------------------------------------------------------------------
// Writing.

std::string LevelList(const std::vector<double>& levels, int decimals) {
    std::string out;
    for (size_t i = 0; i < levels.size(); ++i) {
        if (Fixed(levels[i], decimals).find_first_not_of("0.") == std::string::npos) continue;
        if (!out.empty()) out += ' ';
        out += std::to_string(i) + ":" + Fixed(levels[i], decimals);
    }
    return out;
}

std::string NameOf(ObjectId id) {
    World* w = World::Current();
    Vessel* peer = w ? w->Find(id) : nullptr;
    return peer ? peer->Name() : std::string();
}

}  // namespace

// ---------------------------------------------------------------------------
// Resolving links once every vessel exists. Links are made on both sides, so a
// pair of docked vessels that both name each other is docked once.

namespace {

// v's port i meets other's port j. Where both blocks placed their vessels and
// the ports already meet there (within the rounding of the file's numbers),
// the pair keeps the places read; otherwise v is moved onto other's port.
bool Dock(World& world, Vessel& v, Vessel& other, size_t i, size_t j, std::string& error) {
    if (i >= v.attach.docks.size() || j >= other.attach.docks.size()) {
        error = "no such docking port";
        return false;
    }
    if (v.attach.docks[i]->mate == other.Id()) return true;  // its mate named it first
    const bool asRead = v.ownPlace && other.ownPlace && attach::PortsMeet(other, j, v, i);
    // Docking places the group from its leader: the places read are put back.
    std::vector<std::pair<Vessel*, FlightState>> read;
    for (Vessel* side : {&v, &other})
        for (Vessel* m : attach::DockGroup(world, *side)) read.emplace_back(m, m->state);
    if (!attach::Dock(world, other, j, v, i, true, error)) return false;
    if (asRead) {
        for (auto& [m, state] : read) m->state = state;
        attach::HoldDockedPose(other, j, v, i);
    }
    return true;
}

// A vessel docked by a link that cannot be made (a stand-in lacks the port its
// absent module would make) and placed by nothing else of its block: it flies
// at its mate's port (or at its mate, without one), with the mate's attitude
// and motion, rather than standing where no line put it.
void PlaceAtMate(Vessel& v, const Vessel& mate, size_t matePort) {
    FlightState& s = v.state;
    const FlightState& m = mate.state;
    VECTOR3 at = _V(0, 0, 0);
    if (matePort < mate.attach.docks.size()) at = mate.attach.docks[matePort]->pos;
    s.pos_m = m.pos_m + physics::Mul(m.R, at);
    s.vel_mps = m.vel_mps + physics::Mul(m.R, physics::Cross(m.omega_radps, at));
    s.R = m.R;
    s.omega_radps = m.omega_radps;
    s.body = m.body;
    s.landed = s.contact = s.heldLandedAttitude = false;
    v.ownPlace = true;
}

// The child v hangs from parent by its to-parent point ci on the parent's to-child point pi.
bool Attach(World& world, Vessel& v, Vessel& parent, size_t ci, size_t pi, std::string& error) {
    if (ci >= v.attach.toParent.size() || pi >= parent.attach.toChild.size()) {
        error = "no such attachment point";
        return false;
    }
    AttachmentPoint& toChild = *parent.attach.toChild[pi];
    const AttachmentPoint& toParent = *v.attach.toParent[ci];
    // A child whose block placed it at its point keeps the place read.
    const bool asRead = v.ownPlace && attach::PointsMeet(parent, toChild, v, toParent);
    const FlightState read = v.state;
    if (!attach::Attach(world, parent, toChild, v, *v.attach.toParent[ci], error)) return false;
    if (asRead) {
        v.state = read;
        attach::HoldChildPose(parent, toChild, v);
    }
    return true;
}

}  // namespace

namespace {

// A link that fails because a vessel of it stands in for an absent module, or
// because the other vessel is kept but not flown, is no fault of the file.
bool KeptLink(const World& world, const Vessel& v, const Vessel* other, const std::string& name) {
    for (const HeldVessel& h : world.kept.held) {
        if (h.name == name) return true;
    }
    return other && (!v.absentModule.empty() || !other->absentModule.empty());
}

}  // namespace

std::vector<ObjectId> ResolveScenarioLinks(World& world) {
    std::vector<ObjectId> unattached;
    for (Vessel* v : world.Vessels()) {
        std::vector<std::string> lines;
        lines.swap(v->pendingLinks);
        for (const std::string& line : lines) {
            const bool dock = line.compare(0, 8, "DOCKINFO") == 0;
            for (const std::string& word : Words(line.substr(8))) {
                long i = 0, j = 0;
                std::string name;
                Link(word, i, j, name);
                Vessel* other = world.FindByName(name);
                std::string error = "no such vessel";
                bool done = other && other != v &&
                            (dock ? Dock(world, *v, *other, i, j, error)
                                  : Attach(world, *v, *other, i, j, error));
                if (done) continue;
                if (dock && other && other != v) {
                    if (!v->ownPlace && other->ownPlace)
                        PlaceAtMate(*v, *other, static_cast<size_t>(j));
                    if (v->ownPlace && !other->ownPlace)
                        PlaceAtMate(*other, *v, static_cast<size_t>(i));
                }
                const std::string item = line.substr(0, 8) + " " + word;
                if (!KeptLink(world, *v, other, name)) {
                    Warn(*v, "cannot apply " + item + ": " + error);
                    continue;
                }
                v->verbatimLines.push_back("  " + item);  // written back for the simulator
                world.Emit(
                    world.MakeEvent("not-linked").Str("vessel", v->Name()).Str("line", item));
                if (!dock) unattached.push_back(v->Id());
            }
        }
    }
    return unattached;
}

void ReportPassedOverLines(World& world) {
    for (Vessel* v : world.Vessels()) {
        std::vector<std::string> keys;
        for (const std::string& line : v->unknownLines) {
            std::string key = Words(line)[0];
            if (std::find(keys.begin(), keys.end(), key) == keys.end()) keys.push_back(key);
        }
        if (keys.empty()) continue;
        std::string list;
        for (const std::string& k : keys) list += (list.empty() ? "" : " ") + k;
        if (v->OwningModule()) {
            // A module hands the host every line of its block, its own items among
            // them; the host cannot tell those from mistakes, so it only records them.
            world.Emit(world.MakeEvent("passed-over").Str("vessel", v->Name()).Str("keys", list));
        } else {
            Warn(*v, "scenario lines not known to the host, passed over: " + list);
        }
        v->unknownLines.clear();  // reported: a later load reports only its own
    }
}

}  // namespace host

void VESSEL::ParseScenarioLineEx(char* line, void* status) const {
    if (!line) return;
    auto* vs = static_cast<VESSELSTATUS2*>(status);
    if (!vs || vs->version != 2) {
        host::Warn(host::RecordOf(*this), "ParseScenarioLineEx needs a version-2 vessel status");
        return;
    }
    std::string text(line, strnlen(line, 256));
    auto words = host::Words(text);
    if (words.empty()) return;
    // Keywords match by prefix, ignoring letter case; none is the start of another.
    for (const host::Keyword& k : host::kKeywords) {
        const size_t n = std::strlen(k.name);
        if (::strncasecmp(text.c_str(), k.name, n) == 0) {
            const std::string key = k.name, value = text.substr(n);
            k.parse(host::LineParser{host::RecordOf(*this), *vs, key, value, text});
            return;
        }
    }
    // Kept for the report after loading; never written back.
    host::RecordOf(*this).unknownLines.push_back(text);
}

void VESSEL::SaveDefaultState(FILEHANDLE scn) const {
    using host::Fixed;
    using host::Vec;
    host::Vessel& v = host::RecordOf(*this);
    VESSELSTATUS2 s{};
    s.version = 2;
    GetStatusEx(&s);
    auto write = [scn](const char* item, const std::string& value) {
        oapiWriteScenario_string(scn, item, value.c_str());
    };
    host::World* world = host::World::Current();
    const std::string body =
        world ? world->BodyOf(v).Name() : std::string(host::physics::kPlanetName);
    // A docked vessel is never landed: it rides its mate.
    const bool landed = s.status == 1 && v.state.landed;
    if (landed) {
        write("STATUS", "Landed " + body);
        // The base it was put at, while it stands where it was put.
        if (!v.base.empty() && v.state.lng_rad == v.baseLng_rad && v.state.lat_rad == v.baseLat_rad)
            write("BASE", v.base);
        write("POS", Fixed(s.surf_lng * host::kDeg, 7) + " " + Fixed(s.surf_lat * host::kDeg, 7));
        double hdg = std::fmod(s.surf_hdg * host::kDeg, 360.0);
        if (hdg < 0) hdg += 360.0;
        if (Fixed(hdg, 2) == "360.00") hdg = 0;
        write("HEADING", Fixed(hdg, 2));
        write("ALT", Fixed(GetAltitude(), 3));
    } else {
        write("STATUS", "Orbiting " + body);
        write("RPOS", Vec(s.rpos, 3));
        write("RVEL", Vec(s.rvel, 4));
    }
    // A landed vessel's attitude is against its body's own frame (GetStatusEx
    // gives it so): it stays the same while the body turns under it.
    write("AROT", Vec(s.arot, 3, host::kDeg));
    // A landed vessel turns with its body, which its place already says.
    if (std::string vrot = Vec(s.vrot, 4, host::kDeg); !landed && vrot != "0.0000 0.0000 0.0000")
        write("VROT", vrot);

    std::vector<double> tanks, thrusters;
    for (auto& p : v.propulsion.propellants)
        tanks.push_back(p->maxMass_kg > 0 ? p->mass_kg / p->maxMass_kg : 0.0);
    for (auto& t : v.propulsion.thrusters) thrusters.push_back(t->level);
    if (std::string l = host::LevelList(tanks, 6); !l.empty()) write("PRPLEVEL", l);
    if (std::string l = host::LevelList(thrusters, 6); !l.empty()) write("THLEVEL", l);

    std::string docks;
    for (size_t i = 0; i < v.attach.docks.size(); ++i) {
        const host::DockPort& d = *v.attach.docks[i];
        std::string mate = d.mate ? host::NameOf(d.mate) : std::string();
        if (mate.empty()) continue;
        if (!docks.empty()) docks += ' ';
        docks += std::to_string(i) + ":" + std::to_string(d.matePort) + "," + mate;
    }
    if (!docks.empty()) write("DOCKINFO", docks);
    for (size_t i = 0; i < v.attach.toParent.size(); ++i) {
        const host::AttachmentPoint& p = *v.attach.toParent[i];
        std::string parent = p.peer ? host::NameOf(p.peer) : std::string();
        if (!parent.empty())
            write("ATTACHED", std::to_string(i) + ":" + std::to_string(p.peerIndex) + "," + parent);
    }
    if (v.params.adCtrlMode != host::PhysicalParams{}.adCtrlMode)
        write("AFCMODE", std::to_string(v.params.adCtrlMode));
    auto* stream = static_cast<host::ScenarioStream*>(scn);
    auto* writer = stream && stream->kind == host::ScenarioStream::Kind::Writer
                       ? static_cast<host::ScenarioBlockWriter*>(stream)
                       : nullptr;
    for (const std::string& k : v.keptLines) {
        size_t blank = k.find(' ');
        if (blank == std::string::npos) {
            // An item without a value (FLIGHTDATA) is written as it stood, no blank after it.
            if (writer) writer->lines.push_back("  " + k);
            continue;
        }
        write(k.substr(0, blank).c_str(), k.substr(blank + 1));
    }
    if (writer) {
        for (const std::string& line : v.verbatimLines) writer->lines.push_back(line);
    }
}
