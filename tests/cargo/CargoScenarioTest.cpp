// The cargo lines of the carrier's scenario block: what is written, and what
// each kind of line does to the slots when read back.
#include <vector>

#include "CargoFixture.h"

namespace cargotest {
namespace {

std::vector<std::string> Written(CargoManager& m) {
    host::ScenarioBlockWriter writer;
    m.WriteCargoState(&writer);
    return writer.lines;
}

int Read(CargoManager& m, const std::string& text) {
    std::vector<char> line(text.begin(), text.end());
    line.push_back('\0');
    return m.ReadCargoStateLine(line.data());
}

TEST_F(CargoTest, SavedCargoComesBackWithItsSavedMass) {
    WriteType("Barrel", CargoType().Mass("480"));
    CargoManager& m = Declared(1);
    ASSERT_EQ(Read(m, "HOLK @@0,1,1,500,Barrel,"), 1);
    EXPECT_EQ(m.slots[0].mass, 500.0);
    EXPECT_EQ(EmptyMass(), 6900.0);
    EXPECT_EQ(Written(m), std::vector<std::string>{"  HOLK @@0,1,1,500,Barrel,"});

    m.slots[0].mass = 499.9;
    ASSERT_EQ(Written(m), std::vector<std::string>{"  HOLK @@0,1,1,499,Barrel,"});
    CargoManager& again = Declared(1);
    ASSERT_EQ(Read(again, "HOLK @@0,1,1,499,Barrel,"), 1);
    EXPECT_EQ(again.slots[0].mass, 499.0);
    EXPECT_EQ(again.TotalCargoMass(), 499.0);
}

TEST_F(CargoTest, FortyEmptySlotsMakeSixLinesOfWholeItems) {
    CargoManager& m = Declared(40);
    std::vector<std::string> lines = Written(m);
    ASSERT_EQ(lines.size(), 6u);
    auto items = [](int first, int last) {
        std::string text = "  HOLK ";
        for (int k = first; k <= last; ++k) text += "@@" + std::to_string(k) + ",1,0,0,";
        return text;
    };
    EXPECT_EQ(lines[0], items(0, 7));
    EXPECT_EQ(lines[0].size(), 7u + 80u);
    EXPECT_EQ(lines[1], items(8, 14));
    EXPECT_EQ(lines[2], items(15, 21));
    EXPECT_EQ(lines[3], items(22, 28));
    EXPECT_EQ(lines[4], items(29, 35));
    EXPECT_EQ(lines[5], items(36, 39));
}

TEST_F(CargoTest, OnlyADeclaredManagerWritesOrReads) {
    WriteType("Barrel");
    CargoManager& m = Bound();
    EXPECT_TRUE(Written(m).empty());
    EXPECT_EQ(Read(m, "HOLK @@0,1,1,480,Barrel,"), 0);
    EXPECT_EQ(m.slots[0].occupied, 0);
}

// Each case reads its lines into three fresh declared slots and looks at them.
TEST_F(CargoTest, CargoLinesLoadEachGoodItemAndSkipEachBadOne) {
    WriteType("Barrel", CargoType().Mass("480"));
    const std::string longName(60, 'L');
    WriteType(longName, CargoType().Mass("70"));
    struct Slot {
        int open, occupied;
        double mass;
    };
    struct Case {
        std::vector<std::string> lines;
        int result;  // of the last line
        Slot slot[3];
    };
    const Slot empty = {1, 0, 0}, barrel = {1, 1, 480};
    const Case cases[] = {
        {{"HOLK  @@0,1,1,480,Barrel,"}, 0, {empty, empty, empty}},
        {{"GEAR 0 0.0000"}, 0, {empty, empty, empty}},
        {{"HOLK @@0,0,0,0,@@1,1,1,480,Barrel,"}, 1, {{0, 0, 0}, barrel, empty}},
        // A config deleted since: that slot stays empty, the next item loads.
        {{"HOLK @@0,1,1,480,Gone,@@1,1,1,300,Barrel,"}, 1, {empty, {1, 1, 300}, empty}},
        {{"HOLK @@0,1,1,480,Gone,", "HOLK @@1,1,1,480,Barrel,"}, 1, {empty, barrel, empty}},
        // A stored open flag that is neither 0 nor 1 leaves the flag as it was.
        {{"HOLK @@0,0,0,0,", "HOLK @@0,2,1,480,Barrel,@@1,1,1,480,Barrel,"},
         1,
         {{0, 0, 0}, barrel, empty}},
        {{"HOLK @@45,1,1,480,Barrel,@@2,1,1,480,Barrel,"}, 1, {empty, empty, barrel}},
        {{"HOLK @@0,1,7,0,@@1,1,1,480,Barrel,"}, 1, {empty, barrel, empty}},
        // A mass above 10000 kg comes from a grappled vessel: kept, not counted.
        {{"HOLK @@0,1,1,10000001,Barrel,@@1,1,1,-1,Barrel,@@2,1,1,10000,Barrel,"},
         1,
         {empty, empty, {1, 1, 10000}}},
        {{"HOLK @@0,1,1,12500,Barrel,"}, 1, {{1, 1, 12500}, empty, empty}},
        // A mass that is no number is not 0 kg: the type's own mass; one past
        // 64 bits is refused, not cut.
        {{"HOLK @@0,1,1,nan,Barrel,@@1,1,1,inf,Barrel,"}, 1, {barrel, barrel, empty}},
        {{"HOLK @@0,1,1,99999999999999999999,Barrel,"}, 1, {empty, empty, empty}},
        {{"HOLK @@0,1,1,480@@1,1,1,480,Barrel,"}, 1, {empty, barrel, empty}},
        {{"HOLK @@0,1,1,480,Barrel"}, 1, {empty, empty, empty}},
        {{"HOLK @@0,1,1,70," + longName + ",@@1,1,1,480,Barrel,"}, 1, {{1, 1, 70}, barrel, empty}},
        // A slot read twice gives up what the first item loaded.
        {{"HOLK @@0,1,1,480,Barrel,@@0,1,1,300,Barrel,"}, 1, {{1, 1, 300}, empty, empty}},
        {{"HOLK @@0,1,1,480,Barrel,", "HOLK @@0,1,0,0,"}, 1, {empty, empty, empty}},
    };
    for (const Case& c : cases) {
        std::string what = c.lines.front();
        CargoManager& m = Declared(3);
        Carrier().SetEmptyMass(6400);  // the carrier back to its base
        int result = -1;
        for (const std::string& line : c.lines) result = Read(m, line);
        EXPECT_EQ(result, c.result) << what;
        double counted = 0;
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(m.slots[k].open, c.slot[k].open) << what << " slot " << k;
            EXPECT_EQ(m.slots[k].occupied, c.slot[k].occupied) << what << " slot " << k;
            EXPECT_EQ(m.slots[k].mass, c.slot[k].mass) << what << " slot " << k;
            EXPECT_EQ(Carrier().GetMeshTemplate(24 + k) != nullptr, c.slot[k].occupied == 1)
                << what << " slot " << k;
            if (c.slot[k].mass < 10000) counted += c.slot[k].mass;
        }
        EXPECT_EQ(EmptyMass(), 6400.0 + counted) << what;
        for (int k = 0; k < 3; ++k) Carrier().DelMesh(24 + k);
    }
}

// A slot's mass is saved up to the largest saved mass: a heavier vessel stays
// outside, one of exactly that mass comes aboard and back from a save.
TEST_F(CargoTest, AVesselHeavierThanASaveCarriesStaysOutside) {
    WriteType("Barrel", CargoType().Mass("500"));
    struct Case {
        double mass;
        int result;
    } cases[] = {{1e7 + 1, -1}, {1e9, -1}, {1e7, 1}};
    for (const Case& c : cases) {
        const std::string name = "Heavy" + std::to_string(static_cast<long long>(c.mass));
        host::Vessel* barrel = Place(name, "HOLK\\Cargos\\Barrel", _V(0, 0, 10));
        barrel->Interface()->SetEmptyMass(c.mass);
        CargoManager& m = Declared(1);
        EXPECT_EQ(m.GrappleCargo(-1), c.result) << c.mass;
        EXPECT_EQ(Exists(name), c.result != 1) << c.mass;
        if (c.result != 1) continue;
        const std::vector<std::string> saved = Written(m);
        ASSERT_EQ(saved.size(), 1u);
        CargoManager& again = Declared(1);
        ASSERT_EQ(Read(again, saved[0].substr(2)), 1);
        EXPECT_EQ(again.slots[0].mass, c.mass);
    }
}

TEST_F(CargoTest, TheLongestNameWrittenIsReadBack) {
    // A class name leads to the longest config name a slot keeps.
    const std::string name(kCargoNameLength, 'N');
    WriteType(name, CargoType().Mass("90"));
    CargoManager& m = Declared(1);
    ASSERT_EQ(m.LoadCargoIntoSlot(("HOLK\\Cargos\\" + name).c_str(), 0), 1);
    std::vector<std::string> lines = Written(m);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], "  HOLK @@0,1,1,90," + name + ",");

    CargoManager& again = Declared(1);
    ASSERT_EQ(Read(again, lines[0].substr(2)), 1);
    EXPECT_STREQ(again.slots[0].configName, name.c_str());
    EXPECT_EQ(again.slots[0].mass, 90.0);
}

}  // namespace
}  // namespace cargotest
