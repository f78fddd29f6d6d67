// Vessels placed by an orbit's elements and by surface bases, on the turning
// planet, checked against positions computed here by hand.
#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "VesselAPI.h"
#include "ScenarioFixture.h"
#include "scenario/ScenarioFile.h"
#include "scenario/ScenarioIo.h"
#include "support/RealSample.h"
#include "support/RunSimhost.h"

namespace scenariotest {
namespace {

constexpr double kGM = 5.973698968e24 * 6.67259e-11;  // [m^3/s^2]
constexpr double kR = 6371010.0;                      // [m]
constexpr double kRad = PI / 180.0;

double Len(const VECTOR3& a) {
    return std::sqrt(a.x * a.x + a.y * a.y + a.z * a.z);
}
VECTOR3 Sub(const VECTOR3& a, const VECTOR3& b) {
    return _V(a.x - b.x, a.y - b.y, a.z - b.z);
}

std::string Ships(const std::string& mjd, const std::string& ships) {
    return "BEGIN_ENVIRONMENT\n  System Sol\n  Date MJD " + mjd +
           "\nEND_ENVIRONMENT\nBEGIN_SHIPS\n" + ships + "END_SHIPS\n";
}

void Load(host::World& world, const std::string& text) {
    host::Scenario scenario;
    std::string error;
    ASSERT_TRUE(host::ParseScenario(text, "earth.scn", scenario, error)) << error;
    ASSERT_TRUE(host::LoadScenario(world, scenario, error)) << error;
}

VESSEL& Named(host::World& world, const std::string& name) {
    host::Vessel* v = world.FindByName(name);
    EXPECT_NE(v, nullptr) << name;
    return *v->Interface();
}

struct OrbitCase {
    const char* what;
    const char* elements;
    double days;       // from the epoch to the scenario's date
    VECTOR3 pos, vel;  // by hand, in the left-handed ecliptic frame (y toward its north pole)
};

// a = 6771 km: v = sqrt(GM / a) = 7672.6 m/s, a turn in 5544.7 s.
const double kA = 6771000.0, kV = std::sqrt(kGM / kA);
const double kN = std::sqrt(kGM / (kA * kA * kA));

TEST(Elements, AnOrbitGivenByItsElementsStandsWhereKeplerPutsIt) {
    const double lam = 30.0 * kRad + kN * 600.0;  // ten minutes on from the epoch
    const double rp = kA * (1 - 0.1), vp = std::sqrt(kGM * (1 + 0.1) / rp);
    const OrbitCase cases[] = {
        // In the ecliptic, going east: at the mean longitude, moving a quarter turn on.
        {"circular in the ecliptic", "6771000 0 0 0 0 30 51544.5", 600.0 / 86400.0,
         _V(kA * std::cos(lam), 0, kA * std::sin(lam)),
         _V(-kV * std::sin(lam), 0, kV * std::cos(lam))},
        // Polar over the node at 90 degrees: at the node, climbing toward the pole.
        {"polar at its node", "6771000 0 90 90 90 90 51544.5", 0.0, _V(0, 0, kA), _V(0, kV, 0)},
        // Eccentric, at periapsis 40 degrees along the ecliptic.
        {"eccentric at periapsis", "6771000 0.1 0 0 40 40 51544.5", 0.0,
         _V(rp * std::cos(40 * kRad), 0, rp * std::sin(40 * kRad)),
         _V(-vp * std::sin(40 * kRad), 0, vp * std::cos(40 * kRad))},
    };
    for (const OrbitCase& c : cases) {
        SimDir dir;
        host::World world;
        char mjd[32];
        std::snprintf(mjd, sizeof mjd, "%.10f", 51544.5 + c.days);
        Load(world, Ships(mjd, std::string("Sat:Bare\n  STATUS Orbiting Earth\n  ELEMENTS ") +
                                   c.elements + "\nEND\n"));
        VECTOR3 pos, vel;
        Named(world, "Sat").GetGlobalPos(pos);
        Named(world, "Sat").GetGlobalVel(vel);
        EXPECT_LT(Len(Sub(pos, c.pos)), 1.0) << c.what;
        EXPECT_LT(Len(Sub(vel, c.vel)), 1e-3) << c.what;
        // Saves give the state, as for every vessel.
        const std::string saved = host::FormatWorldScenario(world);
        EXPECT_NE(saved.find("  RPOS "), std::string::npos) << saved;
        EXPECT_EQ(saved.find("ELEMENTS"), std::string::npos) << saved;
    }
}

TEST(Elements, AnOrbitThatIsNoEllipseIsRefusedAndTheStateLinesStand) {
    SimDir dir;
    host::World world;
    Warnings warnings(world);
    Load(world, Ships("51544.5",
                      "Sat:Bare\n  STATUS Orbiting Earth\n  RPOS 7000000 0 0\n  RVEL 0 0 7500\n"
                      "  ELEMENTS 7000000 1.2 0 0 0 0 51544.5\n  ELEMENTS 7000000 0 0 0\nEND\n"));
    VECTOR3 pos;
    Named(world, "Sat").GetGlobalPos(pos);
    EXPECT_EQ(pos.x, 7000000.0);
    ASSERT_EQ(warnings.messages.size(), 2u);
    EXPECT_NE(warnings.messages[0].find("ELEMENTS 7000000 1.2"), std::string::npos);
}

// The numbers after "  KEY " in the saved block of a vessel.
std::vector<double> SavedNumbers(const std::string& scn, const std::string& vessel,
                                 const std::string& key) {
    const size_t block = scn.find("\n" + vessel + ":");
    const size_t end = scn.find("\nEND\n", block);
    const size_t at = scn.find("\n  " + key + " ", block);
    std::vector<double> out;
    if (block == std::string::npos || at == std::string::npos || at > end) return out;
    std::istringstream in(scn.substr(at + 4 + key.size(), scn.find('\n', at + 1) - at));
    for (double d; in >> d;) out.push_back(d);
    return out;
}

TEST(Bases, InTheDistributionsScenariosLandedVesselsStayOnTheirPadsThroughAMinute) {
    SKIP_WITHOUT_REAL_SAMPLE();
    SimhostRun run;
    LayRealSample(run.Path("root"));
    struct Case {
        const char* scenario;
        const char* vessel;
        double lng, lat, south, east;  // the base's place [deg] and the pad's POS [m]
    } cases[] = {
        {"2024_Edition_Cruising_above_Florida", "SH-03", -82.40, 23.00, -60, 180},  // Habana:4
        {"2024_Edition_Cruising_above_Florida", "PB-01", -82.40, 23.00, 60, 0},     // Habana:1
        // BASE Cape Canaveral with a POS line: the POS stands.
        {"Satellites_and_Probes_Hubble_Space_Telescope_HST_Launch", "STS-31R", -80.6208630,
         28.6270927, 0, 0},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(run.Run(std::string("root/Scenarios/") + c.scenario +
                          ".scn --root root --until 60 --no-sound --quiet --save saved.scn"),
                  0)
            << run.err;
        const std::vector<double> pos = SavedNumbers(run.Read("saved.scn"), c.vessel, "POS");
        ASSERT_EQ(pos.size(), 2u) << c.vessel;
        const double lat = c.lat * kRad - c.south / kR;
        const double lng = c.lng * kRad + c.east / (kR * std::cos(c.lat * kRad));
        const double north_m = (pos[1] * kRad - lat) * kR;
        const double east_m = (pos[0] * kRad - lng) * kR * std::cos(lat);
        EXPECT_LT(std::hypot(north_m, east_m), 1.0) << c.vessel;
    }
}

TEST(Elements, AnOrbitByItsElementsIsWhereKeplerPutsItAfterAMinuteOfFlight) {
    SKIP_WITHOUT_REAL_SAMPLE();
    SimhostRun run;
    LayRealSample(run.Path("root"));
    // Written as the distribution writes its scenarios; the epoch is 0.1 day back.
    run.Write("root/Scenarios/Elements.scn",
              "BEGIN_DESC\nA telescope in a circular orbit given by its elements.\nEND_DESC\n\n"
              "BEGIN_ENVIRONMENT\n  System Sol\n  Date MJD 51544.5\nEND_ENVIRONMENT\n\n"
              "BEGIN_FOCUS\n  Ship HST\nEND_FOCUS\n\n"
              "BEGIN_SHIPS\nHST:HST\n  STATUS Orbiting Earth\n"
              "  ELEMENTS 6771000 0 51.6 10 0 120 51544.4\nEND\nEND_SHIPS\n");
    ASSERT_EQ(run.Run("root/Scenarios/Elements.scn --root root --until 60 --no-sound --quiet "
                      "--save saved.scn"),
              0)
        << run.err;
    const std::vector<double> rpos = SavedNumbers(run.Read("saved.scn"), "HST", "RPOS");
    ASSERT_EQ(rpos.size(), 3u);
    // A circle: the angle from the node grows from meanLon - LAN at the mean motion.
    const double i = 51.6 * kRad, node = 10 * kRad;
    const double u = (120 - 10) * kRad + kN * (0.1 * 86400.0 + 60.0);
    // Along the node and a quarter turn on in the orbit's plane, in the right-handed
    // ecliptic frame (x, y, z north) ...
    const VECTOR3 N = _V(std::cos(node), std::sin(node), 0);
    const VECTOR3 Q = _V(-std::sin(node) * std::cos(i), std::cos(node) * std::cos(i), std::sin(i));
    const VECTOR3 r = _V(kA * (std::cos(u) * N.x + std::sin(u) * Q.x),
                         kA * (std::cos(u) * N.y + std::sin(u) * Q.y),
                         kA * (std::cos(u) * N.z + std::sin(u) * Q.z));
    // ... which the global frame holds as (x, z, y).
    EXPECT_LT(Len(Sub(_V(rpos[0], rpos[1], rpos[2]), _V(r.x, r.z, r.y))), 1.0)
        << rpos[0] << " " << rpos[1] << " " << rpos[2];
}

// The place of lng, lat on the turning planet, cog metres up, in the global frame.
VECTOR3 PlaceOnPlanet(double lng, double lat, double up_m) {
    MATRIX3 P;
    oapiGetRotationMatrix(oapiGetObjectByName("Earth"), &P);
    const double r = kR + up_m;
    const VECTOR3 p =
        _V(r * std::cos(lat) * std::cos(lng), r * std::sin(lat), r * std::cos(lat) * std::sin(lng));
    return _V(P.m11 * p.x + P.m12 * p.y + P.m13 * p.z, P.m21 * p.x + P.m22 * p.y + P.m23 * p.z,
              P.m31 * p.x + P.m32 * p.y + P.m33 * p.z);
}

TEST(Bases, VesselsStandOnTheDistributionsBasePadsOrWhereTheirPosLinesSay) {
    SKIP_WITHOUT_REAL_SAMPLE();
    TempSimRoot root;
    LayRealSample(root.Dir());
    host::World world;  // with the distribution's Earth.cfg, which names Earth\Base
    Warnings warnings(world);
    Load(world,
         Ships("54723.6753959915",
               "SH-03:PlainBox\n  STATUS Landed Earth\n  BASE Habana:4\n  HEADING 70.00\nEND\n"
               "Cape:PlainBox\n  STATUS Landed Earth\n  BASE Cape Canaveral\nEND\n"
               "Tower:PlainBox\n  STATUS Landed Earth\n  BASE Cape Canaveral\n"
               "  POS -80.6208630 28.6270927\nEND\n"
               "Lost:PlainBox\n  STATUS Landed Earth\n  POS 10 20\n  BASE Nowhere:1\nEND\n"
               "Far:PlainBox\n  STATUS Landed Earth\n  POS 10 20\n  BASE Habana:9\nEND\n"));
    // Habana lies at -82.40, +23.00, its pad 4 at POS -60 0 180 from it (x south, z east);
    // Cape Canaveral at -80.65165, +28.58438. Placed through the planet's rotation.
    auto pad = [](double lng, double lat, double south, double east) {
        return _V((lng + east / (kR * std::cos(lat * kRad)) / kRad) * kRad,
                  (lat - south / kR / kRad) * kRad, 0);
    };
    struct Expect {
        const char* vessel;
        VECTOR3 place;  // lng, lat [rad]
    } expect[] = {
        {"SH-03", pad(-82.40, 23.00, -60, 180)},
        {"Cape", _V(-80.65165 * kRad, 28.58438 * kRad, 0)},
        {"Tower", _V(-80.6208630 * kRad, 28.6270927 * kRad, 0)},
        {"Lost", _V(10 * kRad, 20 * kRad, 0)},
        {"Far", _V(10 * kRad, 20 * kRad, 0)},
    };
    for (const Expect& e : expect) {
        VESSEL& v = Named(world, e.vessel);
        VECTOR3 pos;
        v.GetGlobalPos(pos);
        EXPECT_LT(Len(Sub(pos, PlaceOnPlanet(e.place.x, e.place.y, v.GetCOG_elev()))), 1.0)
            << e.vessel;
    }
    ASSERT_EQ(warnings.messages.size(), 2u);
    EXPECT_NE(warnings.messages[0].find("no surface base named Nowhere"), std::string::npos);
    EXPECT_NE(warnings.messages[1].find("no landing pad 9 (4 pads)"), std::string::npos);
}

TEST(Bases, TheHostsOwnFieldIsFoundThroughItsOwnEarthConfiguration) {
    TempSimRoot root;
    root.Write("Config/Vessels/PlainBox.cfg", "Mass = 500\n");
    for (const char* file : {"Config/Earth.cfg", "Config/Earth/Base/VexaField.cfg"}) {
        std::ifstream in(std::string(VEXA_SIMROOT) + "/" + file, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        root.Write(file, text.str());
    }
    host::World world;
    Load(world, Ships("51982.5", "H:PlainBox\n  STATUS Landed Earth\n  BASE vexa field:2\nEND\n"));
    VESSELSTATUS2 s{};
    s.version = 2;
    Named(world, "H").GetStatusEx(&s);
    EXPECT_NEAR(s.surf_lat, 28.5227640 * kRad, 1e-12);
    EXPECT_NEAR((s.surf_lng - (-80.6758960 * kRad)) * kR * std::cos(s.surf_lat), 55.0, 1e-6);
}

TEST(Bases, BadNumbersInABaseFileAreNamedWithTheirLine) {
    TempSimRoot root;
    root.Write("Config/Vessels/PlainBox.cfg", "Mass = 500\n");
    root.Write("Config/Earth/Base/Odd.cfg",
               "Name = Odd\nLocation = east north\nBEGIN_OBJECTLIST\nLPAD1\n\tPOS 1 2\nEND\n"
               "LPAD1\n\tPOS 0 0 100\nEND\nEND_OBJECTLIST\n");
    host::World world;  // without Earth.cfg: the built-in folder Earth\Base
    Warnings warnings(world);
    Load(world, Ships("51544.5", "A:PlainBox\n  STATUS Landed Earth\n  BASE Odd:2\nEND\n"));
    ASSERT_EQ(warnings.messages.size(), 2u);
    EXPECT_NE(warnings.messages[0].find("Config\\\\Earth\\\\Base\\\\Odd.cfg:2: a base's Location"),
              std::string::npos)
        << warnings.messages[0];
    EXPECT_NE(warnings.messages[1].find("Odd.cfg:5: a pad's POS"), std::string::npos);
    // The second pad still stands 100 m east of the base's place (0, 0).
    VESSELSTATUS2 s{};
    s.version = 2;
    Named(world, "A").GetStatusEx(&s);
    EXPECT_NEAR(s.surf_lng * kR, 100.0, 1e-6);
}

}  // namespace
}  // namespace scenariotest
