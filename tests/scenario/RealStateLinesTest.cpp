// Every scenario of the simulator's own distribution, loaded and saved at once,
// gives back each vessel's state lines as the simulator wrote them, to the
// precision they were printed with: STATUS, RPOS, RVEL, AROT, POS, HEADING,
// VROT and BASE; every scenario keeps its focus line and its FLIGHTDATA lines,
// and flies at least one vessel. Every .scn of the sample's Scenarios folder is
// taken, so a fuller distribution laid there is checked the same way.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "core/TextUtil.h"
#include "core/World.h"
#include "scenario/ScenarioFile.h"
#include "scenario/ScenarioIo.h"
#include "support/RealSample.h"

namespace {

namespace fs = std::filesystem;

std::vector<std::string> Words(const std::string& s) {
    std::istringstream in(s);
    std::vector<std::string> out;
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

// The value of a vessel's line of a key ("" when the block has none).
std::string LineOf(const host::ScenarioVessel& v, const std::string& key) {
    for (const host::ScenarioLine& l : v.lines) {
        const std::vector<std::string> w = Words(l.text);
        if (!w.empty() && host::EqualNoCase(w[0], key)) return l.text.substr(key.size());
    }
    return {};
}

// The number of decimals a number was printed with.
int Decimals(const std::string& word) {
    const size_t dot = word.find('.');
    return dot == std::string::npos ? 0 : static_cast<int>(word.size() - dot - 1);
}

// Whether the saved numbers, rounded as the read ones were printed, are the
// read ones; angles (turn > 0) compare round the circle. Missing numbers are 0.
bool SameToPrintedPrecision(const std::string& read, const std::string& saved, double turn,
                            std::string& why) {
    const std::vector<std::string> r = Words(read), s = Words(saved);
    for (size_t i = 0; i < r.size(); ++i) {
        const double want = std::stod(r[i]);
        const double got = i < s.size() ? std::stod(s[i]) : 0.0;
        double diff = std::fabs(got - want);
        if (turn > 0.0) diff = std::fmin(diff, std::fabs(turn - diff));
        // Half a unit of the last printed place, and a hair for the binary rounding.
        const double half = 0.5 * std::pow(10.0, -Decimals(r[i])) * (1.0 + 1e-9) + 1e-9;
        if (diff > half) {
            why = "number " + std::to_string(i) + ": read " + r[i] + ", saved " +
                  (i < s.size() ? s[i] : std::string("none"));
            return false;
        }
    }
    return true;
}

int CountOf(const std::string& text, const std::string& what) {
    int n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

std::string Read(const fs::path& p) {
    std::string text;
    EXPECT_TRUE(host::ReadTextFile(p.string(), text)) << p;
    return text;
}

TEST(RealStateLines, EveryVesselOfEveryScenarioComesBackAsTheSimulatorWroteIt) {
    SKIP_WITHOUT_REAL_SAMPLE();
    TempSimRoot root;
    LayRealSample(root.Dir());
    std::vector<fs::path> files;
    for (const auto& e : fs::directory_iterator(root.Dir() / "Scenarios"))
        if (e.path().extension() == ".scn" &&
            fs::exists(RealSampleDir() / "Scenarios" / e.path().filename()))
            files.push_back(e.path());
    std::sort(files.begin(), files.end());
    ASSERT_FALSE(files.empty());
    // The keys compared, and the turn their numbers go round (0: none).
    const std::pair<const char*, double> keys[] = {{"RPOS", 0},  {"RVEL", 0},      {"AROT", 360},
                                                   {"POS", 360}, {"HEADING", 360}, {"VROT", 0}};
    int vessels = 0;
    for (const fs::path& file : files) {
        SCOPED_TRACE(file.filename().string());
        const std::string text = Read(file);
        host::Scenario read;
        std::string error;
        ASSERT_TRUE(host::ParseScenario(text, file.string(), read, error)) << error;

        host::World world;
        ASSERT_TRUE(host::LoadScenarioFile(world, file.string(), error)) << error;
        EXPECT_GT(world.VesselCount(), 0u) << "flies nothing";
        const std::string savedText = host::FormatWorldScenario(world);
        host::Scenario saved;
        ASSERT_TRUE(host::ParseScenario(savedText, "saved", saved, error)) << error;

        EXPECT_EQ(saved.focus, read.focus);
        EXPECT_EQ(CountOf(savedText, "FLIGHTDATA"), CountOf(text, "FLIGHTDATA"));

        std::map<std::string, const host::ScenarioVessel*> byName;
        for (const host::ScenarioVessel& v : saved.vessels) byName[v.name] = &v;
        for (const host::ScenarioVessel& v : read.vessels) {
            SCOPED_TRACE(v.name);
            ++vessels;
            auto found = byName.find(v.name);
            ASSERT_NE(found, byName.end());
            const host::ScenarioVessel& back = *found->second;
            for (const char* key : {"STATUS", "BASE"}) {
                const std::string want = LineOf(v, key);
                if (!want.empty()) {
                    EXPECT_EQ(Words(LineOf(back, key)), Words(want)) << key;
                }
            }
            for (const auto& [key, turn] : keys) {
                const std::string want = LineOf(v, key);
                if (want.empty()) continue;
                std::string why;
                EXPECT_TRUE(SameToPrintedPrecision(want, LineOf(back, key), turn, why))
                    << key << " " << why;
            }
        }
    }
    EXPECT_GT(vessels, 0);
}

// A landed vessel's AROT is its attitude in its body's own frame: the
// distribution's quadcopter at the Cape and glider at Edwards stand upright
// where their POS lines put them (the glider tilted by its nose gear).
TEST(RealStateLines, LandedAttitudesAreInTheBodysFrame) {
    SKIP_WITHOUT_REAL_SAMPLE();
    TempSimRoot root;
    LayRealSample(root.Dir());
    struct Case {
        const char* file;
        const char* vessel;
        double lng_deg, lat_deg, tilt_deg;
    } cases[] = {
        {"Quadcopter_Quadcopter_at_KSC.scn", "QC-01", -80.6451872, 28.5818434, 0.1},
        {"Antelope_Valley_scenery_DG_at_Edwards_AFB.scn", "GL-01S", -117.9037093, 34.8952132, 1.0},
    };
    for (const Case& c : cases) {
        host::World world;
        std::string error;
        ASSERT_TRUE(host::LoadScenarioFile(world, std::string("Scenarios/") + c.file, error))
            << error;
        host::Vessel* v = world.FindByName(c.vessel);
        ASSERT_NE(v, nullptr) << c.vessel;
        EXPECT_TRUE(v->state.landed);
        const double lng = c.lng_deg * PI / 180, lat = c.lat_deg * PI / 180;
        const VECTOR3 upInPlanet =
            _V(std::cos(lat) * std::cos(lng), std::sin(lat), std::cos(lat) * std::sin(lng));
        const MATRIX3& P = world.Earth().Rotation();
        const VECTOR3 up = _V(P.m11 * upInPlanet.x + P.m12 * upInPlanet.y + P.m13 * upInPlanet.z,
                              P.m21 * upInPlanet.x + P.m22 * upInPlanet.y + P.m23 * upInPlanet.z,
                              P.m31 * upInPlanet.x + P.m32 * upInPlanet.y + P.m33 * upInPlanet.z);
        const MATRIX3& R = v->state.R;
        const double cosTilt = R.m12 * up.x + R.m22 * up.y + R.m32 * up.z;  // the y axis
        EXPECT_LT(std::acos(std::fmin(1.0, cosTilt)) * 180 / PI, c.tilt_deg) << c.vessel;
    }
}

}  // namespace
