/*
 * Turns the parsed keys of a vessel's class into calls on its VESSEL interface. Each vessel takes
 * the common keys, while one without a module also gets defaults before them and a shape and
 * thrusters after them. That order matters: the keys overwrite the defaults, and the later steps
 * read back the final size and the first tank. A key that is absent or has the wrong count of
 * numbers leaves the earlier value standing.
 */
#include "core/ApplyConfig.h"

#include <cmath>
#include <string>
#include <vector>

#include "core/Vessel.h"
#include "physics/VectorMath.h"

namespace host {
namespace {


// The generic vessel's make-up where its configuration says nothing.
constexpr double kGenericSize_m = 10.0;
constexpr double kGenericCrossSection_m2 = 20.0;
constexpr double kGenericDragCoefficient = 0.5;
constexpr double kGenericRotResistance = 0.1;
constexpr double kSphereInertiaShare = 0.4;  // of size^2, a solid sphere's
constexpr double kDefaultIsp_mps = 5e4;

// One thruster of the generic attitude set: where it sits (in units of the
// vessel's size), where it pushes, and the rotation and translation groups it
// serves.
struct AttitudeThruster {
    VECTOR3 at, dir;
    THGROUP_TYPE rotation, translation;
};
// Couples about each axis at the vessel's size from its centre (in this
// left-handed frame a push up at the nose turns the nose up), and a pair along
// z for forward and back.
const AttitudeThruster kAttitudeSet[] = {
    {{{0, 0, 1}}, {{0, 1, 0}}, THGROUP_ATT_PITCHUP, THGROUP_ATT_UP},
    {{{0, 0, -1}}, {{0, -1, 0}}, THGROUP_ATT_PITCHUP, THGROUP_ATT_DOWN},
    {{{0, 0, 1}}, {{0, -1, 0}}, THGROUP_ATT_PITCHDOWN, THGROUP_ATT_DOWN},
    {{{0, 0, -1}}, {{0, 1, 0}}, THGROUP_ATT_PITCHDOWN, THGROUP_ATT_UP},
    {{{0, 0, 1}}, {{1, 0, 0}}, THGROUP_ATT_YAWRIGHT, THGROUP_ATT_RIGHT},
    {{{0, 0, -1}}, {{-1, 0, 0}}, THGROUP_ATT_YAWRIGHT, THGROUP_ATT_LEFT},
    {{{0, 0, 1}}, {{-1, 0, 0}}, THGROUP_ATT_YAWLEFT, THGROUP_ATT_LEFT},
    {{{0, 0, -1}}, {{1, 0, 0}}, THGROUP_ATT_YAWLEFT, THGROUP_ATT_RIGHT},
    {{{1, 0, 0}}, {{0, 1, 0}}, THGROUP_ATT_BANKLEFT, THGROUP_ATT_UP},
    {{{-1, 0, 0}}, {{0, -1, 0}}, THGROUP_ATT_BANKLEFT, THGROUP_ATT_DOWN},
    {{{1, 0, 0}}, {{0, -1, 0}}, THGROUP_ATT_BANKRIGHT, THGROUP_ATT_DOWN},
    {{{-1, 0, 0}}, {{0, 1, 0}}, THGROUP_ATT_BANKRIGHT, THGROUP_ATT_UP},
};
// THGROUP_USER lies outside the range of types that ApplyGenericThrusters walks, so it stands for
// no rotation group and these two serve translation only.
const AttitudeThruster kLinearPair[] = {
    {{{0, 0, -1}}, {{0, 0, 1}}, THGROUP_USER, THGROUP_ATT_FORWARD},
    {{{0, 0, 1}}, {{0, 0, -1}}, THGROUP_USER, THGROUP_ATT_BACK},
};

// Makes no group for an empty list. The list is taken by value because the call wants a writable
// array.
void Group(VESSEL& vi, std::vector<THRUSTER_HANDLE> list, THGROUP_TYPE type) {
    if (!list.empty()) vi.CreateThrusterGroup(list.data(), static_cast<int>(list.size()), type);
}

// Inertia is not set here, because it depends on the size and the Size key has yet to be read;
// ApplyGenericShape sets it.
void ApplyGenericDefaults(Vessel& v) {
    VESSEL& vi = *v.Interface();
    vi.SetSize(kGenericSize_m);
    vi.SetCrossSections(
        _V(kGenericCrossSection_m2, kGenericCrossSection_m2, kGenericCrossSection_m2));
    vi.SetCW(kGenericDragCoefficient, kGenericDragCoefficient, kGenericDragCoefficient,
             kGenericDragCoefficient);
    vi.SetRotDrag(_V(kGenericRotResistance, kGenericRotResistance, kGenericRotResistance));
}

// The thrusters a generic vessel's configuration gives it.
void ApplyGenericThrusters(Vessel& v, const ClassConfig& c) {
    // The tanks must exist by now, since all thrusters made here are tied to the one at index 0.
    VESSEL& vi = *v.Interface();
    PROPELLANT_HANDLE fuel = vi.GetPropellantHandleByIndex(0);
    double isp = c.Number("Isp").value_or(0.0);
    // Catches a missing key as well as a zero or negative value.
    if (!(isp > 0.0)) isp = kDefaultIsp_mps;
    const double size = vi.GetSize();
    struct Single {
        const char* key;
        VECTOR3 dir;
        THGROUP_TYPE group;
    };
    const Single singles[] = {{"MaxMainThrust", _V(0, 0, 1), THGROUP_MAIN},
                              {"MaxRetroThrust", _V(0, 0, -1), THGROUP_RETRO},
                              {"MaxHoverThrust", _V(0, 1, 0), THGROUP_HOVER}};
    // Thrusters placed at the origin push without turning the vessel. A missing or zero thrust
    // makes neither thruster nor group.
    for (const Single& s : singles) {
        const double thrust = c.Number(s.key).value_or(0.0);
        if (thrust > 0.0)
            Group(vi, {vi.CreateThruster(_V(0, 0, 0), s.dir, thrust, fuel, isp)}, s.group);
    }
    const double attitude = c.Number("MaxAttitudeThrust").value_or(0.0);
    if (!(attitude > 0.0)) return;
    // The two lists run in step: kinds[i] describes the thruster made[i]. The pointers go into the
    // constant tables, so they stay valid.
    std::vector<THRUSTER_HANDLE> made;
    std::vector<const AttitudeThruster*> kinds;
    auto make = [&](const AttitudeThruster& t) {
        made.push_back(vi.CreateThruster(t.at * size, t.dir, attitude, fuel, isp));
        kinds.push_back(&t);
    };
    for (const AttitudeThruster& t : kAttitudeSet) make(t);
    for (const AttitudeThruster& t : kLinearPair) make(t);
    // Relies on the attitude group types being consecutive values. A thruster joins both its
    // rotation and its translation group: the one at the nose pushing up is in PITCHUP and UP. UP
    // collects four thrusters, at nose, tail and both sides, whose torques cancel, while PITCHUP
    // holds two that turn the vessel without pushing it along.
    for (int type = THGROUP_ATT_PITCHUP; type <= THGROUP_ATT_BACK; ++type) {
        std::vector<THRUSTER_HANDLE> list;
        for (size_t i = 0; i < made.size(); ++i)
            if (kinds[i]->rotation == type || kinds[i]->translation == type)
                list.push_back(made[i]);
        Group(vi, list, static_cast<THGROUP_TYPE>(type));
    }
}

void ApplyGenericShape(Vessel& v, const ClassConfig& c) {
    VESSEL& vi = *v.Interface();
    if (auto cw = c.Numbers("CW"); cw.size() >= 3) {
        // Lateral and vertical resistance alike where the vertical one is left out.
        vi.SetCW(cw[0], cw[1], cw[2], cw.size() >= 4 ? cw[3] : cw[2]);
    }
    // Two values fit neither form, so they are passed over and the default stays.
    if (auto rd = c.Numbers("RotResistance"); rd.size() == 1 || rd.size() >= 3)
        vi.SetRotDrag(rd.size() == 1 ? _V(rd[0], rd[0], rd[0]) : _V(rd[0], rd[1], rd[2]));
    if (auto lift = c.Number("LiftFactor")) v.params.liftFactor = *lift;
    // The same count test as in ApplyClassConfig, so a malformed Inertia also ends up here. At
    // size 10 m each axis gets 0.4 x 100 = 40 m^2.
    if (c.Numbers("Inertia").size() != 3) {
        const double s = kSphereInertiaShare * vi.GetSize() * vi.GetSize();
        vi.SetPMI(_V(s, s, s));
    }
    // With a height of 2 and a size of 10 the points are (0, -2, 10), (-10, -2, -10) and (10, -2,
    // -10): one ahead and two behind.
    if (auto cog = c.Number("COG_OverGround"); cog && c.Numbers("TouchdownPoints").size() != 9) {
        const double s = vi.GetSize();
        vi.SetTouchdownPoints(_V(0, -*cog, s), _V(-s, -*cog, -s), _V(s, -*cog, -s));
    }
}

}  // namespace

void ApplyClassConfig(Vessel& v) {
    VESSEL& vi = *v.Interface();
    const ClassConfig& c = v.config;
    // Built from its configuration alone: no module sets it up.
    const bool generic = v.plainInterface != nullptr;
    // Must precede the keys, or the defaults would overwrite them.
    if (generic) ApplyGenericDefaults(v);
    if (auto mesh = c.Value("MeshName"); mesh && !mesh->empty()) vi.AddMesh(mesh->c_str());
    if (auto size = c.Number("Size")) vi.SetSize(*size);
    if (auto mass = c.Number("Mass")) vi.SetEmptyMass(*mass);
    if (auto pmi = c.Numbers("Inertia"); pmi.size() == 3) vi.SetPMI(_V(pmi[0], pmi[1], pmi[2]));
    if (auto cs = c.Numbers("CrossSections"); cs.size() == 3)
        vi.SetCrossSections(_V(cs[0], cs[1], cs[2]));
    // Stops at the first number that is missing or unreadable: with PropellantResource1 and
    // PropellantResource3 given, only the first tank is made.
    for (int i = 1; i < 100; ++i) {
        auto mass = c.Number("PropellantResource" + std::to_string(i));
        if (!mass) break;
        vi.CreatePropellantResource(*mass);
    }
    // The simulator's older form: one tank of MaxFuel kg.
    if (auto fuel = c.Number("MaxFuel"); fuel && *fuel > 0 && !c.Number("PropellantResource1"))
        vi.CreatePropellantResource(*fuel);
    if (auto td = c.Numbers("TouchdownPoints"); td.size() == 9)
        vi.SetTouchdownPoints(_V(td[0], td[1], td[2]), _V(td[3], td[4], td[5]),
                              _V(td[6], td[7], td[8]));
    if (auto cam = c.Numbers("CameraOffset"); cam.size() == 3)
        vi.SetCameraOffset(_V(cam[0], cam[1], cam[2]));
    for (const ConfigDock& d : c.Docks()) {
        vi.CreateDock(d.pos, d.dir, d.rot);
        // The channel goes to the last port in the list, the one just created, so this has to
        // follow CreateDock directly.
        if (!v.attach.docks.empty()) v.attach.docks.back()->channel = d.channel;
    }
    for (const ConfigAttachment& a : c.Attachments())
        vi.CreateAttachment(a.toParent, a.pos, a.dir, a.rot, a.id.c_str());
    // Comes after Size and the tanks, which both calls depend on.
    if (generic) {
        ApplyGenericShape(v, c);
        ApplyGenericThrusters(v, c);
    }
}

}  // namespace host
