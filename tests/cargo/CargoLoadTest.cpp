// Loading cargo into slots: grappling free cargo vessels, adding cargo of the
// selected type, the mass limit and the carrier's shared empty mass.
#include <cstring>

#include "CargoFixture.h"
#include "visual/MeshLibrary.h"

namespace cargotest {
namespace {

TEST_F(CargoTest, GrappleTakesTheVesselAboardWithItsOwnMass) {
    WriteType("Barrel", CargoType().Mass("500").Description("Fuel barrel"));
    host::Vessel* barrel = Place("Barrel1", "HOLK\\Cargos\\Barrel", _V(0, 0, 10));
    barrel->Interface()->SetEmptyMass(650);
    CargoManager& m = Declared(2);
    EXPECT_EQ(m.GrappleCargo(-1), 1);
    EXPECT_FALSE(Exists("Barrel1"));
    const CargoSlot& s = m.slots[0];
    EXPECT_EQ(s.occupied, 1);
    EXPECT_EQ(s.mass, 650.0);
    EXPECT_STREQ(s.configName, "Barrel");
    EXPECT_STREQ(s.description, "Fuel barrel");
    EXPECT_EQ(m.CargoCount(), 1);
    EXPECT_EQ(m.TotalCargoMass(), 650.0);
    EXPECT_EQ(EmptyMass(), 6400.0 + 650.0);
    EXPECT_NE(Carrier().GetMeshTemplate(24), nullptr);
    EXPECT_EQ(Carrier().GetMeshTemplate(25), nullptr);
}

// The crew library changes the carrier's empty mass directly; the next cargo
// change takes that into its base instead of undoing it.
TEST_F(CargoTest, CrewWeightAddedBetweenCargoChangesStaysInTheBase) {
    WriteType("Barrel", CargoType().Mass("480"));
    Place("Barrel1", "HOLK\\Cargos\\Barrel", _V(0, 0, 10));
    CargoManager& m = Declared(2);
    ASSERT_EQ(m.AddCargo(0), 1);
    EXPECT_EQ(EmptyMass(), 6880.0);
    Carrier().SetEmptyMass(EmptyMass() + 80);  // a crew member boards
    ASSERT_EQ(m.GrappleCargo(-1), 1);
    EXPECT_EQ(EmptyMass(), 6400.0 + 80 + 480 + 480);
    Carrier().SetEmptyMass(EmptyMass() - 80);  // and leaves again
    ASSERT_EQ(m.ReleaseCargo(0), 1);
    EXPECT_EQ(EmptyMass(), 6400.0 + 480);
    EXPECT_EQ(m.baseEmptyMass, 6400.0);
}

TEST_F(CargoTest, GrappleReachesExactlyItsRange) {
    WriteType("Barrel");
    struct Case {
        double distance;  // [m]
        int result;
    };
    const Case cases[] = {{15.0, 1}, {15.01, 0}, {14.0, 1}};
    int n = 0;
    for (const Case& c : cases) {
        std::string name = "Barrel" + std::to_string(++n);
        Place(name, "HOLK\\Cargos\\Barrel", _V(0, 0, c.distance));
        CargoManager& m = Declared(1);
        EXPECT_EQ(m.GrappleCargo(0), c.result) << c.distance;
        EXPECT_EQ(Exists(name), c.result != 1) << c.distance;
        if (Exists(name)) world_.DeleteVessel(world_.FindByName(name)->Id());
    }
}

// Of two free cargo vessels at exactly the same distance, the later one in the
// host's list is grappled.
TEST_F(CargoTest, OfTwoAtTheSameDistanceTheLaterIsGrappled) {
    WriteType("Barrel");
    Place("First", "HOLK\\Cargos\\Barrel", _V(0, 0, 5));
    Place("Second", "HOLK\\Cargos\\Barrel", _V(0, 0, 5));
    CargoManager& m = Declared(1);
    EXPECT_EQ(m.GrappleCargo(-1), 1);
    EXPECT_TRUE(Exists("First"));
    EXPECT_FALSE(Exists("Second"));
}

// Hanging from another vessel, marked by another point, without parent points,
// or held by its own module's control bits: each is passed over for a free
// cargo vessel farther away.
TEST_F(CargoTest, GrapplePassesOverCargoThatIsNotFree) {
    WriteType("Barrel");
    WriteTypeText("OtherPoint",
                  "MeshName = Triangle\nMass = 10\nHkDescription = d\n"
                  "BEGIN_ATTACHMENT\nP 0 0 0  0 1 0  0 0 1  HOOKED\nEND_ATTACHMENT\n");
    WriteTypeText("NoPoint", "MeshName = Triangle\nMass = 10\nHkDescription = d\n");
    host::Vessel* hook = Place("Hook1", "Hook", _V(0, 0, 4));
    host::Vessel* hanging = Place("Hanging", "HOLK\\Cargos\\Barrel", _V(0, 0, 4));
    ASSERT_TRUE(hook->Interface()->AttachChild(hanging->Handle(),
                                               hook->Interface()->GetAttachmentHandle(false, 0),
                                               hanging->Interface()->GetAttachmentHandle(true, 0)));
    Place("Other", "HOLK\\Cargos\\OtherPoint", _V(0, 0, 3));
    Place("Bare", "HOLK\\Cargos\\NoPoint", _V(0, 0, 3));
    Place("Held", "HOLK\\Cargos\\Barrel", _V(0, 0, 3))->Interface()->SetADCtrlMode(8 | 16);
    Place("HalfHeld", "HOLK\\Cargos\\Barrel", _V(0, 0, 12))->Interface()->SetADCtrlMode(16);
    Place("Far", "HOLK\\Cargos\\Barrel", _V(0, 0, 11));

    CargoManager& m = Declared(3);
    EXPECT_EQ(m.GrappleCargo(-1), 1);
    EXPECT_FALSE(Exists("Far"));
    EXPECT_EQ(m.GrappleCargo(-1), 1);
    EXPECT_FALSE(Exists("HalfHeld"));
    EXPECT_EQ(m.GrappleCargo(-1), 0);
    for (const char* kept : {"Hanging", "Other", "Bare", "Held"}) EXPECT_TRUE(Exists(kept)) << kept;
}

TEST_F(CargoTest, MassLimitCountsTheOtherSlotsAndAcceptsEquality) {
    WriteType("Nine", CargoType().Mass("9000"));
    WriteType("Six", CargoType().Mass("6000"));
    WriteType("Five", CargoType().Mass("5000"));
    CargoManager& m = Declared(6);
    for (int k = 0; k < 5; ++k) ASSERT_EQ(m.LoadCargoIntoSlot("Nine", k), 1);
    ASSERT_EQ(m.TotalCargoMass(), 45000.0);

    Place("SixAway", "HOLK\\Cargos\\Six", _V(0, 0, 5));
    EXPECT_EQ(m.GrappleCargo(5), -1);
    EXPECT_TRUE(Exists("SixAway"));
    EXPECT_EQ(m.LoadCargoIntoSlot("Six", 5), -1);
    EXPECT_EQ(m.slots[5].occupied, 0);
    EXPECT_EQ(m.CargoCount(), 5);
    EXPECT_EQ(EmptyMass(), 6400.0 + 45000);

    EXPECT_EQ(m.LoadCargoIntoSlot("Five", 5), 1);
    EXPECT_EQ(m.TotalCargoMass(), 50000.0);
}

// Config masses of 0 and 10000 kg load but ride uncounted; outside 0..10000
// they are refused as too heavy. A limit of 0 lets only 0 kg aboard.
TEST_F(CargoTest, ConfigMassDecidesLoadingAndCounting) {
    struct Case {
        const char* mass;
        double limit;
        int result;
        int counted;
    };
    const Case cases[] = {
        {"10000", 50000, 1, 0},  {"0", 50000, 1, 0},   {"9999.5", 50000, 1, 1},
        {"10000.5", 1e7, -1, 0}, {"-1", 50000, -1, 0}, {"0", 0, 1, 0},
        {"1", 0, -1, 0},
    };
    for (const Case& c : cases) {
        WriteType("T", CargoType().Mass(c.mass));
        CargoManager& m = Declared(1);
        m.SetMassLimit(c.limit);
        EXPECT_EQ(m.LoadCargoIntoSlot("T", 0), c.result) << c.mass;
        EXPECT_EQ(m.CargoCount(), c.counted) << c.mass;
        EXPECT_EQ(EmptyMass(), 6400.0 + (c.counted ? m.slots[0].mass : 0.0)) << c.mass;
        if (c.result == 1) m.ReleaseCargo(0);
    }
}

TEST_F(CargoTest, GrappleCodesNameWhatStoodInTheWay) {
    WriteType("Barrel");
    WriteTypeText("NoDescription",
                  "MeshName = Triangle\nMass = 10\n"
                  "BEGIN_ATTACHMENT\nP 0 0 0  0 1 0  0 0 1  HOLKCG\nEND_ATTACHMENT\n");
    WriteType("NoMesh", CargoType().Mesh("NoSuchMesh"));
    root_.Write("Config/Vessels/Elsewhere.cfg",
                "Mass = 10\nBEGIN_ATTACHMENT\nP 0 0 0  0 1 0  0 0 1  HOLKCG\nEND_ATTACHMENT\n");
    CargoManager& m = Declared(2);
    EXPECT_EQ(m.GrappleCargo(0), 0);  // nothing in range
    EXPECT_EQ(m.GrappleCargo(-2), -2);
    EXPECT_EQ(m.GrappleCargo(40), -2);
    EXPECT_EQ(m.GrappleCargo(7), -2);  // not declared

    struct Case {
        const char* className;
        int result;
    };
    const Case refused[] = {
        {"HOLK\\Cargos\\NoDescription", -2},
        {"HOLK\\Cargos\\NoMesh", -2},
        {"Elsewhere", 0},  // its config is not in the cargo folder
    };
    for (const Case& c : refused) {
        host::Vessel* v = Place("Refused", c.className, _V(0, 0, 5));
        EXPECT_EQ(m.GrappleCargo(-1), c.result) << c.className;
        EXPECT_TRUE(Exists("Refused"));
        world_.DeleteVessel(v->Id());
    }
    EXPECT_EQ(m.CargoCount(), 0);

    Place("Barrel1", "HOLK\\Cargos\\Barrel", _V(0, 0, 5));
    m.slots[1].open = 0;
    ASSERT_EQ(m.GrappleCargo(-1), 1);  // slot 0, the only open one
    EXPECT_EQ(m.GrappleCargo(0), -3);
    EXPECT_EQ(m.GrappleCargo(1), -4);
    EXPECT_EQ(m.GrappleCargo(-1), -5);
}

TEST_F(CargoTest, AddCargoLoadsTheSelectedTypeIntoAFreeSlot) {
    CargoManager& none = Declared(1);
    EXPECT_EQ(none.AddCargo(-1), 0);  // no type to select

    WriteType("Barrel", CargoType().Mass("480"));
    WriteType("Crate", CargoType().Mass("350").Description("Supply crate").ForceName("Crate"));
    CargoManager& m = Declared(2);
    m.NextCargoType();  // Crate
    m.slots[1].open = 0;
    EXPECT_EQ(m.AddCargo(-1), 1);
    EXPECT_STREQ(m.slots[0].configName, "Crate");
    EXPECT_STREQ(m.slots[0].forceName, "Crate");
    EXPECT_EQ(m.AddCargo(-1), 0);  // no open empty slot left
    EXPECT_EQ(m.AddCargo(0), 0);   // occupied
    EXPECT_EQ(m.AddCargo(1), 1);   // a chosen slot needs no open doors
    m.slots[1].open = 1;
    EXPECT_EQ(m.AddCargo(-1), 0);  // every declared slot full
    EXPECT_EQ(m.GrappleCargo(-1), -5);
    EXPECT_EQ(m.AddCargo(2), 0);  // not declared
    EXPECT_EQ(m.AddCargo(40), 0);
    EXPECT_EQ(m.TotalCargoMass(), 700.0);
}

// The carrier copies the slot's mesh template into every visual it makes later:
// the template is the simulator's global mesh of the file, which nobody frees,
// and loading again leaves no mesh behind.
TEST_F(CargoTest, EveryLoadUsesTheGlobalMeshOfItsFileAndLeavesNoMeshBehind) {
    WriteType("Barrel", CargoType().Mass("480"));
    CargoManager& m = Declared(1);
    const size_t owned = host::visual::OwnedMeshCount();
    char line[] = "HOLK @@0,1,1,480,Barrel,";
    for (int i = 0; i < 3; ++i) {
        char copy[sizeof line];
        std::memcpy(copy, line, sizeof line);
        ASSERT_EQ(m.ReadCargoStateLine(copy), 1);  // unloads the slot, then loads it again
        ASSERT_EQ(m.slots[0].occupied, 1);
        EXPECT_EQ(host::visual::OwnedMeshCount(), owned) << "after load " << i + 1;
        EXPECT_EQ(Carrier().GetMeshTemplate(kCargoMeshIndexBase), oapiLoadMeshGlobal("Triangle"));
    }
    EXPECT_EQ(Carrier().GetMeshCount(), static_cast<UINT>(kCargoMeshIndexBase + 1));
    // The carrier's template stays readable through its handle.
    EXPECT_EQ(oapiMeshGroupCount(Carrier().GetMeshTemplate(kCargoMeshIndexBase)), 1u);
}

// "Crate.v2.cfg" is its own type: the slot keeps its whole stem.
TEST_F(CargoTest, AFullStopInsideTheStemStaysInTheSlotsName) {
    WriteType("Crate", CargoType().Mass("350"));
    WriteType("Crate.v2", CargoType().Mass("420"));
    CargoManager& m = Declared(1);
    m.NextCargoType();  // the list is Crate.cfg, Crate.v2.cfg
    ASSERT_EQ(m.AddCargo(0), 1);
    EXPECT_STREQ(m.slots[0].configName, "Crate.v2");
    EXPECT_STREQ(m.typeText, "1-Fuel barrel mass:420kg [Crate.v2]");
}

TEST_F(CargoTest, ConfigWithoutItsAttachmentLineIsIncomplete) {
    WriteType("Loose", CargoType().Attachment(false));
    CargoManager& m = Declared(1);
    EXPECT_STREQ(m.typeText, "0-Fuel barrel mass:480kg [Loose]");
    EXPECT_EQ(m.AddCargo(0), -2);
    EXPECT_EQ(m.slots[0].occupied, 0);
}

}  // namespace
}  // namespace cargotest
