// The planet's configuration file: its numbers, its base folders, and bad values.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/PlanetConfig.h"
#include "support/RealSample.h"

namespace {

using host::physics::PlanetParams;

// Binary mode hands the parser the line ends exactly as they stand in the file.
std::string ReadFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A default-constructed PlanetParams holds the built-in numbers. The comparison is exact, so a
// value read from a file must convert to the very same double. It serves both the files that agree
// with these numbers and the bad input that must not change them.
void ExpectBuiltIn(const PlanetParams& p) {
    const PlanetParams b;
    EXPECT_EQ(p.mass_kg, b.mass_kg);
    EXPECT_EQ(p.radius_m, b.radius_m);
    EXPECT_EQ(p.sidRotPeriod_s, b.sidRotPeriod_s);
    EXPECT_EQ(p.sidRotOffset_rad, b.sidRotOffset_rad);
    EXPECT_EQ(p.lanMjd, b.lanMjd);
    EXPECT_EQ(p.obliquity_rad, b.obliquity_rad);
    EXPECT_EQ(p.lan_rad, b.lan_rad);
    EXPECT_EQ(p.baseDirs, b.baseDirs);
}

TEST(PlanetConfig, TheHostsOwnAndTheDistributionsEarthGiveTheBuiltInNumbers) {
    std::vector<std::filesystem::path> files = {std::filesystem::path(VEXA_SIMROOT) /
                                                "Config/Earth.cfg"};
    // The host's own file is tested on every machine; the distribution's joins it only where the
    // sample is present, so this test is not skipped without it.
    if (HaveRealSample()) files.push_back(RealSampleDir() / "Config/Earth.cfg");
    for (const auto& file : files) {
        PlanetParams p;
        std::vector<std::string> warnings;
        host::ParsePlanetConfig(ReadFile(file), file.string(), p, warnings);
        // The message is evaluated only when the check fails, so front() is not called on an empty
        // list.
        EXPECT_TRUE(warnings.empty()) << file << ": " << warnings.front();
        ExpectBuiltIn(p);
    }
}

TEST(PlanetConfig, KeysInAnyCaseAndTheBaseFoldersAreRead) {
    PlanetParams p;
    std::vector<std::string> warnings;
    host::ParsePlanetConfig(
        "size = 3.3895e6 ; Mars\nSIDROTPERIOD = -88642.7\nobliquity=0.44\n"
        "BEGIN_OBSERVER\nSize = 1\nEND_OBSERVER\n"
        "BEGIN_SURFBASE\nDIR Mars\\Base\nDIR Mars\\More Bases\nEND_SURFBASE\n",
        "Mars.cfg", p, warnings);
    EXPECT_TRUE(warnings.empty());
    EXPECT_EQ(p.radius_m, 3.3895e6);  // the observer block's Size is not the planet's
    // A negative period is a valid value for a planet that turns the other way; only zero is
    // refused, as the test of bad values shows.
    EXPECT_EQ(p.sidRotPeriod_s, -88642.7);
    EXPECT_EQ(p.obliquity_rad, 0.44);
    // A folder is the rest of the line after DIR, so the space in 'More Bases' does not split it.
    EXPECT_EQ(p.baseDirs, (std::vector<std::string>{"Mars\\Base", "Mars\\More Bases"}));
}

// Bad input does not stop the parse: it adds one warning with file and line, and the field keeps
// what it held. Size must be above zero, SidRotPeriod must not be zero, and 1e999 is too large for
// a double.
TEST(PlanetConfig, AValueThatIsNoUsableNumberIsNamedAndTheBuiltInOneStays) {
    struct Case {
        const char* text;
        const char* warning;
    } cases[] = {
        {"; planet\nMass = heavy\n", "e.cfg:2: Mass is not a usable number (heavy)"},
        {"Size = 0\n", "e.cfg:1: Size is not a usable number (0)"},
        {"Size = -6e6\n", "e.cfg:1: Size is not a usable number (-6e6)"},
        {"SidRotPeriod = 0\n", "e.cfg:1: SidRotPeriod is not a usable number (0)"},
        {"Obliquity = nan\n", "e.cfg:1: Obliquity is not a usable number (nan)"},
        {"LAN = 1e999\n", "e.cfg:1: LAN is not a usable number (1e999)"},
        {"BEGIN_SURFBASE\nDIR Earth\\Base\n", "e.cfg: block BEGIN_SURFBASE has no END_SURFBASE"},
    };
    for (const Case& c : cases) {
        PlanetParams p;
        std::vector<std::string> warnings;
        host::ParsePlanetConfig(c.text, "e.cfg", p, warnings);
        ASSERT_EQ(warnings.size(), 1u) << c.text;
        // rfind from position 0 finds the text only at the start, so this compares a prefix and
        // the warning may say more after it.
        EXPECT_EQ(warnings[0].rfind(c.warning, 0), 0u) << warnings[0];
        ExpectBuiltIn(p);
    }
}

}  // namespace
