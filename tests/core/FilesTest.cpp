// The host's readers of text files: scenario blocks, class configurations,
// simhost scripts, and the event log's form.
#include <gtest/gtest.h>

#include "CommandTable.h"
#include "OrbiterAPI.h"
#include "Script.h"
#include "core/ClassConfig.h"
#include "core/World.h"
#include "core/EventLog.h"
#include "scenario/ScenarioFile.h"

namespace {

// The text mixes CRLF and LF line ends, block names in both letter cases, and comments after ';',
// so one parse covers all of these forms.
TEST(ScenarioFile, ReadsBlocksAndVesselLines) {
    const char* text =
        "BEGIN_DESC\r\nA pad\r\n  with two lines\r\nEND_DESC\r\n"
        "begin_environment\n  System Sol ; the system\n  Date MJD 51981.5\nEND_ENVIRONMENT\n"
        "BEGIN_FOCUS\n  Ship H1\nEND_FOCUS\n"
        "BEGIN_SHIPS\nH1:VEXA550\n  STATUS Landed Earth\n  GEAR 0 0.0000 ; comment\nEND\n"
        "Box\n  FUEL 1\nEND\nEND_SHIPS\n";
    host::Scenario s;
    std::string error;
    ASSERT_TRUE(host::ParseScenario(text, "t.scn", s, error)) << error;
    // CRLF comes out as a plain newline and the second line keeps its indent, but no newline
    // follows the last line.
    EXPECT_EQ(s.description, "A pad\n  with two lines");
    EXPECT_EQ(s.system, "Sol");
    ASSERT_TRUE(s.mjd.has_value());
    EXPECT_DOUBLE_EQ(*s.mjd, 51981.5);
    EXPECT_EQ(s.focus, "H1");
    ASSERT_EQ(s.vessels.size(), 2u);
    EXPECT_EQ(s.vessels[0].name, "H1");
    EXPECT_EQ(s.vessels[0].className, "VEXA550");
    ASSERT_EQ(s.vessels[0].lines.size(), 2u);
    EXPECT_EQ(s.vessels[0].lines[1].text, "GEAR 0 0.0000");
    // Lines are counted from 1 through the whole file, not within the block: description 1-4,
    // environment 5-8, focus 9-11, BEGIN_SHIPS 12, H1 13, STATUS 14, GEAR 15.
    EXPECT_EQ(s.vessels[0].lines[1].line, 15);
    EXPECT_EQ(s.vessels[1].className, "Box");  // without a class the class is the name
}

TEST(ScenarioFile, ReportsFileAndLineOfBadInput) {
    struct Case {
        const char* text;
        const char* error;
    } cases[] = {
        {"BEGIN_SHIPS\nH1:VEXA550\n  GEAR 0\nEND_SHIPS\n", "t.scn:2: vessel block has no END line"},
        {"BEGIN_SHIPS\n:VEXA550\nEND\nEND_SHIPS\n", "t.scn:2: a vessel starts with 'name:class'"},
        {"\nBEGIN_FOCUS\n  Ship H1\n", "t.scn:2: block is not closed"},
        {"BEGIN_ENVIRONMENT\n Date MJD soon\nEND_ENVIRONMENT\n",
         "t.scn:2: Date needs an MJD number"},
        {"BEGIN_ENVIRONMENT\n Date MJD 1e308\nEND_ENVIRONMENT\n",
         "t.scn:2: Date needs an MJD number"},
        {"BEGIN_ENVIRONMENT\n Date MJD nan\nEND_ENVIRONMENT\n",
         "t.scn:2: Date needs an MJD number"},
        // A vessel without its END would swallow the next vessel or the end of the ships.
        {"BEGIN_SHIPS\nA:Bare\n  STATUS Landed Earth\nB:Bare\n  STATUS Landed Earth\nEND\n"
         "END_SHIPS\n",
         "t.scn:2: vessel block has no END line"},
        {"BEGIN_SHIPS\nA:Bare\n  STATUS Landed Earth\nEND_SHIPS\nBEGIN_FOCUS\n  Ship A\n"
         "END_FOCUS\n",
         "t.scn:2: vessel block has no END line"},
    };
    for (const Case& c : cases) {
        host::Scenario s;
        std::string error;
        EXPECT_FALSE(host::ParseScenario(c.text, "t.scn", s, error)) << c.text;
        EXPECT_EQ(error, c.error);
    }
    // A NUL or another control character in a name would be written back raw.
    for (std::string name : {std::string("A\0B", 3), std::string("A\x01"), std::string("A\x7f")}) {
        // Joining std::string objects keeps the NUL inside the name; a plain C string would end at
        // it, and the parser would never see the rest.
        const std::string text = "BEGIN_SHIPS\n" + name + ":Bare\nEND\nEND_SHIPS\n";
        host::Scenario s;
        std::string error;
        EXPECT_FALSE(host::ParseScenario(text, "t.scn", s, error));
        EXPECT_EQ(error, "t.scn:2: a vessel name or class holds no control characters");
    }
}

// Both mass lines are well formed, so 480 instead of 999 shows that the earlier one wins, whatever
// the letter case of the key.
TEST(ClassConfig, KeysIgnoreCaseFirstMatchWinsAndBlocksAreRead) {
    const char* text =
        "; a cargo\nMeshName = HOLK\\Barrel\nmass = 480 ; kg\nMASS = 999\nHkDescription = Fuel "
        "barrel\n"
        "BEGIN_ATTACHMENT\nP 0 0.5 0  0 1 0  0 0 1  HOLKCG\nC 0 0 0 0 -1 0 1 0 0 "
        "HOOK\nEND_ATTACHMENT\n"
        "BEGIN_DOCKLIST\n0 0 5  0 0 1  0 1 0\nEND_DOCKLIST\n";
    host::ClassConfig c;
    std::string error;
    ASSERT_TRUE(c.Parse(text, "Barrel.cfg", error)) << error;
    EXPECT_EQ(c.Value("meshname").value(), "HOLK\\Barrel");
    EXPECT_DOUBLE_EQ(c.Number("Mass").value(), 480.0);
    EXPECT_EQ(c.Value("hkdescription").value(), "Fuel barrel");
    EXPECT_FALSE(c.Value("Module").has_value());
    ASSERT_EQ(c.Attachments().size(), 2u);
    // The leading letter of an attachment line sets the direction: P gives toParent true, C gives
    // false. Then come nine numbers for three vectors, and the id last.
    EXPECT_TRUE(c.Attachments()[0].toParent);
    EXPECT_EQ(c.Attachments()[0].id, "HOLKCG");
    EXPECT_DOUBLE_EQ(c.Attachments()[0].pos.y, 0.5);
    EXPECT_FALSE(c.Attachments()[1].toParent);
    ASSERT_EQ(c.Docks().size(), 1u);
    EXPECT_DOUBLE_EQ(c.Docks()[0].pos.z, 5.0);

    EXPECT_FALSE(c.Parse("Size = 3\nBEGIN_DOCKLIST\n0 0 1\nEND_DOCKLIST\n", "X.cfg", error));
    EXPECT_EQ(error, "X.cfg:3: a docking port needs nine numbers and an optional channel");
    // The tenth word is the channel. 58.5 lies within 0 to 639 but is not whole, so it is refused
    // rather than rounded.
    EXPECT_FALSE(c.Parse("BEGIN_DOCKLIST\n0 0 1 0 0 1 0 1 0 58.5\nEND_DOCKLIST\n", "X.cfg", error));
    EXPECT_EQ(error, "X.cfg:2: a docking port's channel is a whole number from 0 to 639");
    // Numbers that cannot mean anything are passed over: the vessel keeps its default.
    ASSERT_TRUE(c.Parse("Mass = nan\nSize = inf\nIsp = 1e308\nMaxFuel = 500 kg\n", "N.cfg", error));
    EXPECT_FALSE(c.Number("Mass").has_value());
    EXPECT_FALSE(c.Number("Size").has_value());
    // 1e308 is a finite double, yet it is refused as well: being finite is not enough for a value
    // to be used.
    EXPECT_FALSE(c.Number("Isp").has_value());
    // The unit after the number does not spoil it: 500 is taken and kg is passed over.
    EXPECT_EQ(c.Number("MaxFuel"), 500.0);
    // A line without '=' is an error of form and fails the parse, whereas a bad number in a proper
    // line only leaves that key without a value.
    EXPECT_FALSE(c.Parse("Size 3\n", "X.cfg", error));
    EXPECT_EQ(error, "X.cfg:1: expected 'key = value'");
}

// The forms of the simulator's own configurations: keys in any letter case,
// TRUE/FALSE flags, comments after values, a docking port with its channel.
TEST(ClassConfig, ReadsTheDistributionsForms) {
    const char* text =
        "; === Configuration file for a station ===\r\n"
        "Meshname = ISS\r\nMass = 450e3\r\nEnableFocus = FALSE\r\nEnableXPDR = true\r\n"
        "Help = Station,Station; a trailing note\r\nScramjet = maybe\r\n"
        "BEGIN_DOCKLIST\r\n13.67 5.56 0   1 0 0   0 1 0    588\r\n-36 4.21 0 -1 0 0 0 -1 0\r\n"
        "END_DOCKLIST\r\n";
    host::ClassConfig c;
    std::string error;
    ASSERT_TRUE(c.Parse(text, "ISS.cfg", error)) << error;
    EXPECT_EQ(c.Value("MeshName").value(), "ISS");
    EXPECT_DOUBLE_EQ(c.Number("mass").value(), 450e3);
    EXPECT_EQ(c.Flag("EnableFocus"), std::optional<bool>(false));
    EXPECT_EQ(c.Flag("EnableXPDR"), std::optional<bool>(true));
    // A word that is neither TRUE nor FALSE gives no value, the same answer as for the absent
    // RenderCockpit below. A caller cannot tell the two apart from Flag alone.
    EXPECT_FALSE(c.Flag("Scramjet").has_value());
    EXPECT_FALSE(c.Flag("RenderCockpit").has_value());
    // Only ';' starts a comment; the comma stays part of the value.
    EXPECT_EQ(c.Value("Help").value(), "Station,Station");
    ASSERT_EQ(c.Docks().size(), 2u);
    EXPECT_EQ(c.Docks()[0].channel, 588);
    // The third group of three numbers, 0 1 0, is rot; the 588 after it is the channel.
    EXPECT_DOUBLE_EQ(c.Docks()[0].rot.y, 1.0);
    // A port line of nine numbers has no channel, which reads as -1. Zero could not mark this,
    // being a valid channel itself.
    EXPECT_EQ(c.Docks()[1].channel, -1);

    // A script vessel's configuration: its keys inside the script's comment,
    // the script after END_PARSE.
    ASSERT_TRUE(
        c.Parse("--[[\nClassName = ScriptPB\nModule = ScriptVessel\nEND_PARSE\n--]]\n"
                "vprm = {\n  emass = 500,\n}\n",
                "ScriptPB.cfg", error))
        << error;
    EXPECT_EQ(c.Value("Module").value(), "ScriptVessel");
    // The line 'vprm = {' has the form of a key and a value, so only stopping at END_PARSE keeps
    // the script's own tables out of the configuration.
    EXPECT_FALSE(c.Value("vprm").has_value());
    EXPECT_FALSE(c.Value("emass").has_value());
}

// ParseScript drops blank lines and everything from '#', checks each command against the table,
// and hands the lines back ordered by time. The input is out of order on purpose: 2, 1.5, 2 comes
// back as 1.5, 2, 2.
TEST(Script, ChecksEveryLineBeforeTheRun) {
    simhost::CommandTable table = simhost::StandardCommands();
    std::vector<simhost::ScriptLine> lines;
    std::string error;
    ASSERT_TRUE(simhost::ParseScript(
        "# start\nat 2 key K\n\nat 1.5 key 9 ctrl shift # add\nat 2 save x.scn\n", "s.txt", table,
        lines, error))
        << error;
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].t, 1.5);  // in time order
    EXPECT_EQ(lines[0].args, (std::vector<std::string>{"9", "ctrl", "shift"}));
    // The two lines at 2 s must keep their order in the file, key before save, so the ordering by
    // time has to be stable.
    EXPECT_EQ(lines[1].command, "key");  // same time: file order
    EXPECT_EQ(lines[2].command, "save");

    struct Case {
        const char* text;
        const char* error;
    } cases[] = {
        {"at 1 key K\nat x key K\n", "s.txt:2: bad time 'x'"},
        {"key K\n", "s.txt:1: a line starts with 'at T COMMAND'"},
        {"at 1 fly away\n", "s.txt:1: unknown command 'fly'"},
        {"at 1 focus\n", "s.txt:1: usage: at T focus VESSEL"},
        {"at -1 key K\n", "s.txt:1: bad time '-1'"},
        {"at 0x10 key K\n", "s.txt:1: bad time '0x10'"},  // a plain decimal, not 16 s
        {"at 1e308 key K\n", "s.txt:1: bad time '1e308': a run lasts up to 1e+09 s"},
        {"at 1e9 key K\nat 1e10 key K\n", "s.txt:2: bad time '1e10': a run lasts up to 1e+09 s"},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(simhost::ParseScript(c.text, "s.txt", table, lines, error)) << c.text;
        EXPECT_EQ(error, c.error);
    }
}

// Fields follow t and type in the order of the calls. Quotes and newlines in text are escaped,
// which keeps an event on one line, and -0.0 is written as 0.
TEST(EventLog, WritesOneJsonObjectWithExactNumbers) {
    host::Event e(0.1, "hud");
    e.Str("text", "Slot 1 \"Bob\"\n")
        .Num("x", 5)
        .Num("y", -0.0)
        .Int("consumed", 1)
        .Bool("open", true);
    EXPECT_EQ(e.Finish(),
              "{\"t\":0.1,\"type\":\"hud\",\"text\":\"Slot 1 \\\"Bob\\\"\\n\",\"x\":5,\"y\":0,"
              "\"consumed\":1,\"open\":true}");
    // Sixteen digits are enough for 1/3 to read back as the same double.
    EXPECT_EQ(host::FormatNumber(1.0 / 3.0), "0.3333333333333333");
    // Written out in full, although 1e+05 would be shorter.
    EXPECT_EQ(host::FormatNumber(100000), "100000");
    EXPECT_EQ(host::FormatNumber(-669375.5), "-669375.5");
    EXPECT_EQ(host::FormatNumber(2.5e-9), "2.5e-09");
    // The product overflows to infinity, for which JSON has no number; null keeps the line valid
    // JSON.
    EXPECT_EQ(host::FormatNumber(1e300 * 1e300), "null");
}

// The result is year * 10000 + month * 100 + day with a two-digit year: Aug 30 2010 gives 10 *
// 10000 + 8 * 100 + 30 = 100830. Dates therefore do not compare across the century, as 1999 gives
// 990101. An unknown month or a null pointer gives 0.
TEST(Date2Int, GivesTheDateAsAnInteger) {
    EXPECT_EQ(Date2Int("Aug 30 2010"), 100830);
    EXPECT_EQ(Date2Int("Dec 18 2012"), 121218);
    EXPECT_EQ(Date2Int("Jan  1 1999"), 990101);
    EXPECT_EQ(Date2Int("Foo 1 2010"), 0);
    EXPECT_EQ(Date2Int(nullptr), 0);
}

}  // namespace

namespace {

TEST(World, SystemTimeOfAScriptedRunFollowsTheTimeAcceleration) {
    host::World world(7);
    world.SetStepLength(0.5);
    world.Step();
    EXPECT_DOUBLE_EQ(world.SysTime(), 0.5);
    world.SetTimeWarp(10);
    world.Step();
    EXPECT_DOUBLE_EQ(world.SimTime(), 1.0);
    EXPECT_DOUBLE_EQ(world.SysTime(), 0.55);
    // The acceleration is held between 0.1 and 100000; a value outside is moved to the nearer end,
    // not refused.
    world.SetTimeWarp(1e9);
    EXPECT_EQ(world.TimeWarp(), 100000.0);
    world.SetTimeWarp(0.001);
    EXPECT_EQ(world.TimeWarp(), 0.1);
}

}  // namespace
