/*
 * Builds a fresh Panel from the focus vessel on each Read. Flight state, navigation modes and
 * nearby vessels come from VESSEL calls, while gear, doors, engine, crew and cargo are parsed from
 * the lines the vessel writes when asked to save. The engine text must be read before the rotor is
 * judged, because RotorState combines the two. Only the rotor needs memory: its animation value is
 * compared with that of the previous Read, so the same PanelReader has to be kept between calls.
 */
#include "fly/FlightPanel.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <numbers>
#include <sstream>

#include "core/World.h"
#include "physics/Navmodes.h"
#include "scenario/ScenarioStream.h"

namespace simhost::fly {
namespace {

constexpr double kDeg = 180.0 / std::numbers::pi;
// A little less than 2 pi, so that a revolution stored with rounding still counts: 6.283 passes
// the limit of about 6.2822, while 6.28 does not.
constexpr double kFullTurn_rad = 2.0 * std::numbers::pi - 1e-3;

// The vessel's own scenario items ("GEAR 0 0.0000", "KVORCREW Capt-John_Smith-41-70-70"):
// what it would save now, which is the state it declares to the world.
std::vector<std::string> OwnItems(host::Vessel& v) {
    host::ScenarioBlockWriter writer;
    // A vessel without the VESSEL2 interface writes nothing, and the panel fields read from items
    // then stay empty.
    if (VESSEL2* cb = v.Interface2()) cb->clbkSaveState(&writer);
    std::vector<std::string> items;
    for (const std::string& line : writer.lines) {
        size_t start = line.find_first_not_of(' ');
        if (start != std::string::npos) items.push_back(line.substr(start));
    }
    return items;
}

// The value of an item whose key matches exactly; null when the vessel has none.
const char* ItemValue(const std::string& item, const char* key) {
    const size_t n = std::strlen(key);
    // The key must be followed by a blank or the end of the item, so "DOOR1" does not match
    // "DOOR12 0 0".
    if (item.compare(0, n, key) != 0 || (item.size() > n && item[n] != ' ')) return nullptr;
    // Skips the key and one blank. For an item that is only the key, min stops at the terminator
    // and the value is an empty string, not null. The pointer goes into item and is valid only as
    // long as item lives unchanged.
    return item.c_str() + std::min(item.size(), n + 1);
}

std::string Percent(double fraction) {
    char text[16];
    std::snprintf(text, sizeof text, "%.0f %%", fraction * 100.0);
    return text;
}

// "state position" of a door or the gear: 0 closed, 1 open, 2 closing, 3 or more
// opening; the position is how far open (for the gear: how far up) it is.
std::string Travel(const char* value, const char* const words[4], const char* end) {
    // Numbers that cannot be read stay 0, which gives the first word. With the gear words, "3 0.4"
    // becomes "raising 40 % up" and "1 1.0" becomes just "up".
    int state = 0;
    double pos = 0.0;
    std::sscanf(value, "%d%lf", &state, &pos);
    const int shown = state < 0 ? 0 : std::min(state, 3);
    if (shown < 2) return words[shown];
    return std::string(words[shown]) + " " + Percent(pos) + " " + end;
}

// The order of the words is the state number that Travel uses as index, so entries must not be
// moved.
constexpr const char* kGearWords[4] = {"down", "up", "lowering", "raising"};
constexpr const char* kDoorWords[4] = {"closed", "open", "closing", "opening"};

// "Capt-John_Smith-41-70-70": role, name (blanks as '_'), age, pulse, weight.
std::string CrewMember(const char* value) {
    std::string text = value;
    std::vector<std::string> fields;
    std::stringstream in(text);
    for (std::string f; std::getline(in, f, '-');) fields.push_back(f);
    if (fields.size() < 5) return text;
    std::string name;
    // The name is everything between the role and the last three fields, because it may contain
    // '-' itself. "Capt-A-B_C-41-70-70" splits into six fields, of which 1 and 2 are joined again,
    // giving "Capt A-B C (41)".
    for (size_t i = 1; i + 3 < fields.size(); ++i) name += (name.empty() ? "" : "-") + fields[i];
    std::replace(name.begin(), name.end(), '_', ' ');
    return fields[0] + " " + name + " (" + fields[fields.size() - 3] + ")";
}

// "@@0,1,1,350,Crate,@@1,..." : slot, open, occupied, mass, then the name when occupied.
void CargoSlots(const char* value, std::vector<std::string>& out) {
    std::string text = value;
    for (size_t at = text.find("@@"); at != std::string::npos; at = text.find("@@", at + 2)) {
        // For the last slot the inner find returns npos, and the huge length that results makes
        // substr take the rest of the text.
        std::string item = text.substr(at + 2, text.find("@@", at + 2) - at - 2);
        std::vector<std::string> f;
        std::stringstream in(item);
        for (std::string part; std::getline(in, part, ',');) f.push_back(part);
        // Slots that are empty or lack a name field are left out. "@@0,1,1,350,Crate,@@1,0,0"
        // gives the single line "slot 0: Crate 350 kg".
        if (f.size() < 5 || f[2] != "1") continue;
        out.push_back("slot " + f[0] + ": " + f[4] + " " + f[3] + " kg");
    }
}

void ReadOwnItems(host::Vessel& v, Panel& p) {
    for (const std::string& item : OwnItems(v)) {
        if (const char* value = ItemValue(item, "GEAR")) {
            p.gear = Travel(value, kGearWords, "up");
        } else if (const char* ignition = ItemValue(item, "IGNITION")) {
            // The value 0 stands for a running engine here, the reverse of what the key suggests.
            p.engine = std::atoi(ignition) == 0 ? "running" : "stopped";
        } else if (const char* member = ItemValue(item, "KVORCREW")) {
            p.crew.push_back(CrewMember(member));
        } else if (const char* slots = ItemValue(item, "HOLK")) {
            CargoSlots(slots, p.cargo);
        } else {
            for (int door = 1; door <= 9; ++door) {
                const std::string key = "DOOR" + std::to_string(door);
                const char* d = ItemValue(item, key.c_str());
                if (!d) continue;
                // Doors may come in any order. If DOOR3 is read first, the list grows to three and
                // the first two texts stay empty until their own items are read.
                if (p.doors.size() < static_cast<size_t>(door)) p.doors.resize(door);
                p.doors[door - 1] = Travel(d, kDoorWords, "open");
            }
        }
    }
}

// The rotor: an animation that turns a group through a whole revolution.
int RotorAnimation(const host::Vessel& v) {
    for (size_t i = 0; i < v.animations.size(); ++i) {
        for (const auto& c : v.animations[i]->components) {
            // The type check comes before the cast below, which is valid only for a rotation.
            if (!c->transform || c->transform->Type() != MGROUP_TRANSFORM::ROTATE) continue;
            const auto* r = static_cast<const MGROUP_ROTATE*>(c->transform);
            // The sign of the angle gives the direction of turning, so its size alone is compared.
            if (std::fabs(r->angle) >= kFullTurn_rad) return static_cast<int>(i);
        }
    }
    return -1;
}

// A spinning rotor is drawn as a disc: a mesh of that name that is shown.
bool DiscShown(const host::Vessel& v) {
    for (const host::MeshEntry& m : v.meshes.entries) {
        if (!m.present || !m.mesh || m.visibility == MESHVIS_NEVER) continue;
        std::string name = m.mesh->name;
        std::transform(name.begin(), name.end(), name.begin(), ::toupper);
        if (name.find("DISC") != std::string::npos) return true;
    }
    return false;
}

void ReadFlight(VESSEL& v, Panel& p) {
    p.alt_m = v.GetAltitude();
    VECTOR3 air{};
    v.GetHorizonAirspeedVector(air);
    p.vspeed_mps = air.y;
    p.airspeed_mps = v.GetAirspeed();
    p.groundspeed_mps = v.GetGroundspeed();
    double heading = 0.0;
    oapiGetHeading(v.GetHandle(), &heading);
    p.heading_deg = heading * kDeg;
    p.pitch_deg = v.GetPitch() * kDeg;
    p.bank_deg = v.GetBank() * kDeg;
    // Horizon frame: x east, y up, z north.
    const double over = std::hypot(air.x, air.z);
    p.moving = over >= PanelReader::kMoving_mps;
    if (p.moving) {
        p.track_deg = std::atan2(air.x, air.z) * kDeg;
        // atan2 gives -180 to 180 degrees, and a compass track runs from 0 to 360: -90 becomes
        // 270.
        if (p.track_deg < 0) p.track_deg += 360.0;
        // The remainder takes the short way round north. With track 10 and heading 350 the
        // difference of -340 becomes a drift of 20 degrees to the right.
        p.drift_deg = std::remainder(p.track_deg - p.heading_deg, 360.0);
    }
    p.onGround = v.GroundContact();
    p.mass_kg = v.GetMass();
    for (DWORD i = 0; i < v.GetPropellantCount(); ++i) {
        PROPELLANT_HANDLE tank = v.GetPropellantHandleByIndex(i);
        p.fuel_kg += v.GetPropellantMass(tank);
        p.fuelMax_kg += v.GetPropellantMaxMass(tank);
    }
    const DWORD hovers = v.GetGroupThrusterCount(THGROUP_HOVER);
    p.hasHover = hovers > 0;
    p.hoverLevel = v.GetThrusterGroupLevel(THGROUP_HOVER);
    for (DWORD i = 0; i < hovers; ++i)
        p.hoverMax_N += v.GetThrusterMax0(v.GetGroupThruster(THGROUP_HOVER, i));
}

void ReadNavmodes(VESSEL& v, Panel& p) {
    // Steps through the mode numbers, so it relies on the constants from NAVMODE_KILLROT to
    // NAVMODE_HOLDALT being consecutive.
    for (int mode = NAVMODE_KILLROT; mode <= NAVMODE_HOLDALT; ++mode) {
        if (!v.GetNavmodeState(mode)) continue;
        std::string text = host::physics::NavmodeName(mode);
        double target = 0;
        bool aboveGround = false;
        if (mode == NAVMODE_HOLDALT && v.GetHoverHoldAltitude(target, aboveGround)) {
            char alt[32];
            std::snprintf(alt, sizeof alt, " %.1f m", target);
            text += alt;
        }
        p.navmodes.push_back(text);
    }
}

void ReadNearby(host::World& world, host::Vessel& focus, Panel& p) {
    VESSEL& f = *focus.Interface();
    for (host::Vessel* other : world.Vessels()) {
        if (other == &focus) continue;
        VECTOR3 global{}, local{}, horizon{};
        other->Interface()->GetGlobalPos(global);
        // In local coordinates the focus vessel is the origin, so the length of this vector is the
        // distance. The bearing needs the horizon frame, where x is east and z north.
        f.Global2Local(global, local);
        const double distance =
            std::sqrt(local.x * local.x + local.y * local.y + local.z * local.z);
        if (distance > PanelReader::kNearby_m) continue;
        f.HorizonRot(local, horizon);
        double bearing = std::atan2(horizon.x, horizon.z) * kDeg;
        if (bearing < 0) bearing += 360.0;
        p.nearby.push_back({other->Name(), distance, bearing});
    }
    // Sorted before the list is cut, so that the vessels dropped are the farthest ones.
    std::sort(p.nearby.begin(), p.nearby.end(),
              [](const Nearby& a, const Nearby& b) { return a.distance_m < b.distance_m; });
    if (p.nearby.size() > PanelReader::kMaxNearby) p.nearby.resize(PanelReader::kMaxNearby);
}

}  // namespace

Panel PanelReader::Read(host::World& world) {
    Panel p;
    host::Vessel* focus = world.Focus();
    if (!focus || !focus->Interface()) return p;
    p.hasFocus = true;
    p.vessel = focus->Name();
    p.className = focus->ClassName();
    ReadFlight(*focus->Interface(), p);
    ReadNavmodes(*focus->Interface(), p);
    ReadOwnItems(*focus, p);
    p.rotor = RotorState(world, *focus, p.engine);
    ReadNearby(world, *focus, p);
    return p;
}

// Tells a turning rotor by its animation value having changed since the last Read, and combines
// that with the engine text. An engine that says nothing counts as running for a turning rotor but
// never gives "starting" for a still one.
std::string PanelReader::RotorState(host::World& world, host::Vessel& v,
                                    const std::string& engine) {
    const int anim = RotorAnimation(v);
    if (anim < 0) return "";
    const double state = v.Interface()->GetAnimation(static_cast<UINT>(anim));
    // The stored value belongs to another vessel after a change of focus, so it is not compared.
    // The new rotor counts as still until a later Read at another simulation time.
    if (v.Name() != lastVessel_) {
        lastVessel_ = v.Name();
        rotorTurning_ = false;
    } else if (world.SimTime() != lastRotorTime_) {
        // Paused, the rotor keeps what it was doing.
        rotorTurning_ = state != lastRotorState_;
    }
    lastRotorState_ = state;
    lastRotorTime_ = world.SimTime();
    if (DiscShown(v)) return "disc shown";
    const bool running = engine != "stopped";
    if (rotorTurning_) return running ? "spinning" : "slowing";
    return running && !engine.empty() ? "starting" : "stopped";
}

}  // namespace simhost::fly
