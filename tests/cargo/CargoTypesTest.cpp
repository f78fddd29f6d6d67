// Cargo type files: the type list and its cyclic choice with the short reader's
// text, the full reader, and which names lead to a file at all.
#include <cstring>

#include "CargoFixture.h"

namespace cargotest {
namespace {

TEST_F(CargoTest, TypeChoiceCyclesThroughTheListStartingAtTypeZero) {
    WriteType("Barrel", CargoType().Mass("480").Description("Fuel barrel"));
    WriteType("Crate", CargoType().Mass("350").Description("Supply crate"));
    WriteType("Tank", CargoType().Mass("1500").Description("Fuel tank"));
    CargoManager& m = Bound();
    EXPECT_EQ(m.typeCount, 3);
    EXPECT_EQ(m.typeIndex, 0);
    EXPECT_STREQ(m.typeText, "0-Fuel barrel mass:480kg [Barrel]");
    // NextCargoType steps first and then returns the text, so the first call gives type 1: Bind
    // has already chosen type 0. Past the last type it wraps, from 2 to 0.
    EXPECT_STREQ(m.NextCargoType(), "1-Supply crate mass:350kg [Crate]");
    EXPECT_STREQ(m.NextCargoType(), "2-Fuel tank mass:1500kg [Tank]");
    EXPECT_STREQ(m.NextCargoType(), "0-Fuel barrel mass:480kg [Barrel]");
    EXPECT_STREQ(m.NextCargoType(), "1-Supply crate mass:350kg [Crate]");
}

// The short reader on one file each: what the type text shows.
TEST_F(CargoTest, ShortReaderShowsDescriptionAndWholeMass) {
    struct Case {
        const char* text;
        const char* shown;
    };
    // The mass is cut to whole kilograms and held to 0 to 10000: 500.9 shows 500, 25000 shows
    // 10000, -5 shows 0. A description containing the word mass sets the mass too: after Mass = 40
    // it brings the figure to 0, while a later Mass = 70 wins. The description ends at a semicolon
    // but keeps the space before it, hence the two spaces in the first case, and it is cut after
    // 29 characters.
    const Case cases[] = {
        {"HkDescription = Fuel barrel ;red\nMass = 500.9\n", "0-Fuel barrel  mass:500kg [T]"},
        {"Mass = 40\nHkDescription = mass driver part\n", "0-mass driver part mass:0kg [T]"},
        {"HkDescription = mass driver part\nMass = 70\n", "0-mass driver part mass:70kg [T]"},
        {"mass = 25000\n", "0-unknow mass:10000kg [T]"},
        {"Mass = -5\n", "0-unknow mass:0kg [T]"},
        {"; Mass = 99\nHkDescription\nHkDescription = A description far longer than 29\n",
         "0-A description far longer than mass:0kg [T]"},
        {"HkDescription =   Tabbed\tpart\r\nEmptyMass=12\r\n", "0-Tabbed mass:12kg [T]"},
        // Only spaces lead to the text; a tab is a byte below 14 and ends it at once.
        {"HkDescription =\tTabbed part\nMass = 5\n", "0- mass:5kg [T]"},
    };
    for (const Case& c : cases) {
        // Each case overwrites the same file, and the new Bind reads it again while choosing type
        // 0.
        WriteTypeText("T", c.text);
        EXPECT_STREQ(Bound().typeText, c.shown) << c.text;
    }
}

TEST_F(CargoTest, UnopenableTypeShowsNoneAndTheChoiceMovesOn) {
    WriteType("A");
    WriteType("B", CargoType().Description("Second"));
    CargoManager& m = Bound();
    // B goes after Bind has listed it, so the list still counts two types. The choice moves to
    // index 1 although its file cannot be opened, which lets the next call wrap to 0 instead of
    // sticking.
    RemoveType("B");
    EXPECT_STREQ(m.NextCargoType(), "none");
    EXPECT_EQ(m.typeIndex, 1);
    EXPECT_STREQ(m.NextCargoType(), "0-Fuel barrel mass:480kg [A]");
}

TEST_F(CargoTest, WithoutTypeFilesNothingIsSelected) {
    CargoManager& m = Bound();
    EXPECT_EQ(m.typeCount, 0);
    // -1 stands for no choice; with a count of 0 there is no index to step or wrap.
    EXPECT_EQ(m.typeIndex, -1);
    EXPECT_STREQ(m.NextCargoType(), "none");
}

TEST_F(CargoTest, FullReaderTakesEachKeyItsOwnWay) {
    // The mesh name ends at the first blank, the stem is cut to 7 characters, and the description
    // keeps its inner blanks up to the semicolon. The mass keeps its fraction here, unlike in the
    // short reader. The commented MeshName and the bare Mass line must not disturb the values of
    // the proper lines.
    WriteTypeText("Crate",
                  "; MeshName = Wrong\n"
                  "MeshName = HOLK\\Crate  trailing words\r\n"
                  "hkForceName = LongStemName more\n"
                  "HkDescription = Supply crate ; with a comment\n"
                  "Mass = 350.5\n"
                  "Mass\n"
                  "BEGIN_ATTACHMENT\n"
                  "P 0 0.6 0  0 1 0  0 0 1  HOLKCG\n"
                  "END_ATTACHMENT\n");
    CargoManager& m = Bound();
    CargoConfig c;
    ASSERT_EQ(m.ReadCargoConfig("Crate", c), 1);
    EXPECT_STREQ(c.meshName, "HOLK\\Crate");
    EXPECT_STREQ(c.forceName, "LongSte");
    EXPECT_STREQ(c.description, "Supply crate ");
    EXPECT_DOUBLE_EQ(c.mass, 350.5);
    EXPECT_EQ(c.found, kCargoConfigComplete);

    // Only spaces lead to the description; a tab is a byte below 14 and ends it.
    WriteTypeText("Tabbed", "HkDescription =\tTabbed part\n");
    // The same record is read into again: the empty description and the single flag show that
    // nothing of Crate is left in it. The key counts as found even though its text is empty.
    ASSERT_EQ(m.ReadCargoConfig("Tabbed", c), 1);
    EXPECT_STREQ(c.description, "");
    EXPECT_EQ(c.found, kCargoFoundDescription);
}

TEST_F(CargoTest, FullReaderMarksWhatIsMissing) {
    WriteType("Loose", CargoType().Attachment(false));
    // An attachment line alone is not enough: this one carries HOOK, not HOLKCG. The reader still
    // returns 1, so a caller must look at the found flags to learn whether a type is complete.
    WriteTypeText("Other", "MeshName = X\nMass = 1\nHkDescription = d\nP 0 0 0 0 1 0 0 0 1 HOOK\n");
    CargoManager& m = Bound();
    CargoConfig c;
    ASSERT_EQ(m.ReadCargoConfig("Loose", c), 1);
    EXPECT_EQ(c.found, kCargoFoundMesh | kCargoFoundDescription | kCargoFoundMass);
    ASSERT_EQ(m.ReadCargoConfig("Other", c), 1);
    EXPECT_EQ(c.found & kCargoFoundAttachment, 0);
}

// Class names, file names and config names lead to one file of the cargo folder
// or of a subfolder; names that would leave the cargo folder, or that a cargo
// line cannot carry back, lead nowhere.
TEST_F(CargoTest, NamesLeadToTheCargoFolderOnly) {
    WriteType("Crate", CargoType().Description("Supply crate"));
    WriteType("Crate.v2", CargoType().Description("Crate two"));
    WriteType("Sub/Crate", CargoType().Description("Crate below"));
    // This file exists and has the entries the reader looks for, so the zeros for the names
    // leading to it come from the refused path and not from a missing or incomplete file.
    root_.Write("Config/Vessels/Carrier2.cfg",
                "MeshName = Triangle\nMass = 1\n"
                "HkDescription = d\nP HOLKCG\n");
    CargoManager& m = Bound();
    struct Case {
        const char* name;
        const char* description;  // null: not readable
    };
    // The folder prefix matches in any case and may be absent, and only a .cfg ending is dropped,
    // so Crate.v2 stays whole. Sub\..\Crate is refused even though it would end inside the folder.
    // A comma would end the name in a cargo line, and @@ would start the next item.
    const Case cases[] = {
        {"HOLK\\Cargos\\Crate", "Supply crate"},
        {"holk\\cargos\\Crate", "Supply crate"},
        {"Crate.cfg", "Supply crate"},
        {"Crate", "Supply crate"},
        {"Crate.v2", "Crate two"},
        {"HOLK\\Cargos\\Crate.v2.cfg", "Crate two"},
        {"none", nullptr},
        {"", nullptr},
        {"Missing", nullptr},
        {"..\\..\\Carrier2", nullptr},
        {"HOLK\\Cargos\\..\\..\\Carrier2", nullptr},
        {"HOLK\\Cargos\\sub\\Crate", "Crate below"},
        {"Sub/Crate.cfg", "Crate below"},
        {"Sub\\..\\Crate", nullptr},
        {"\\Crate", nullptr},
        {"/Crate", nullptr},
        {"HOLK\\Cargos\\\\Crate", nullptr},
        {"../../Carrier2", nullptr},
        {"C:Crate", nullptr},
        {"C:\\Crate", nullptr},
        {"Crate,x", nullptr},
        {"Cr;ate", nullptr},
        {"Cr@@ate", nullptr},
    };
    for (const Case& c : cases) {
        // A new record for each case keeps an earlier description from passing for this one's.
        CargoConfig config;
        int r = m.ReadCargoConfig(c.name, config);
        if (!c.description) {
            EXPECT_EQ(r, 0) << c.name;
            continue;
        }
        ASSERT_EQ(r, 1) << c.name;
        EXPECT_STREQ(config.description, c.description) << c.name;
    }
}

TEST_F(CargoTest, FindNoCaseMatchesWithoutRegardToCase) {
    const char* text = "config\\Vessels\\holk\\cargos\\Barrel";
    EXPECT_EQ(FindNoCase(text, "HOLK\\Cargos\\"), text + 15);
    EXPECT_EQ(FindNoCase(text, "barrel"), text + 27);
    // Six letters match before the text runs out, which must not count as a find. An empty search
    // text finds nothing either, where strstr would return the start.
    EXPECT_EQ(FindNoCase(text, "barrels"), nullptr);
    EXPECT_EQ(FindNoCase(text, ""), nullptr);
    EXPECT_EQ(FindNoCase("", "a"), nullptr);
}

TEST_F(CargoTest, WithoutThePresenceFileTheLibraryIsInertAndSilent) {
    WriteType("Barrel");
    std::filesystem::remove(root_.Dir() / "Meshes/Drovak/bin/ConfigDarkScreen.msh");
    // The barrel is well within the default range of 50, so distance is not what keeps it from
    // being grappled below.
    Place("Barrel1", "HOLK\\Cargos\\Barrel", _V(0, 0, 5));
    CargoManager m;
    EXPECT_EQ(m.Bind(Carrier().GetHandle()), 0);
    m.DefineSlot(0, _V(0, -2, 0), _V(0, 0, 0));
    EXPECT_EQ(m.CargoCount(), 0);
    EXPECT_STREQ(m.NextCargoType(), "none");
    EXPECT_EQ(m.GrappleCargo(-1), -2);
    EXPECT_EQ(m.AddCargo(-1), 0);
    EXPECT_EQ(m.ReleaseCargo(-1), 0);
    char line[] = "HOLK @@0,1,1,480,Barrel,";
    EXPECT_EQ(m.ReadCargoStateLine(line), 0);
    host::ScenarioBlockWriter writer;
    m.WriteCargoState(&writer);
    EXPECT_TRUE(writer.lines.empty());
    EXPECT_TRUE(Exists("Barrel1"));
    EXPECT_EQ(world_.DebugString()[0], '\0');
}

}  // namespace
}  // namespace cargotest
