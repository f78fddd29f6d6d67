// Releasing cargo as a new vessel: landed at the slot's release point, or in
// free flight at the slot with the carrier's motion and a push away.
#include "CargoFixture.h"

namespace cargotest {
namespace {

// The point's longitude and latitude on the planet (the planet frame is the
// global frame here: it does not rotate and sits at the origin).
void LngLat(VECTOR3 p, double& lng, double& lat) {
    lng = std::atan2(p.z, p.x);
    lat = std::asin(p.y / std::sqrt(p.x * p.x + p.y * p.y + p.z * p.z));
}

TEST_F(CargoTest, GroundReleaseStandsTheCargoAtItsReleasePoint) {
    WriteType("Barrel", CargoType().Mass("480"));
    CargoManager& m = Declared(2);
    ASSERT_EQ(m.AddCargo(1), 1);
    ASSERT_EQ(m.ReleaseCargo(-1), 1);

    host::Vessel* cargo = world_.FindByName("CARG01");
    ASSERT_NE(cargo, nullptr);
    EXPECT_EQ(cargo->ClassName(), "HOLK\\Cargos\\Barrel");
    EXPECT_TRUE(cargo->state.landed);
    VECTOR3 point;
    Carrier().Local2Global(m.slots[1].releasePoint, point);  // slot 1: (5.3, 0, 0)
    double lng, lat;
    LngLat(point, lng, lat);
    const double kOneCentimetre = 0.01 / 6371010.0;  // [rad]
    EXPECT_NEAR(cargo->state.lng_rad, lng, kOneCentimetre);
    EXPECT_NEAR(cargo->state.lat_rad, lat, kOneCentimetre);
    EXPECT_NEAR(cargo->state.hdg_rad, carrier_->state.hdg_rad, 1e-12);
    EXPECT_EQ(cargo->Interface()->GetEmptyMass(), 480.0);

    EXPECT_EQ(m.slots[1].occupied, 0);
    EXPECT_EQ(m.slots[1].mass, 0.0);
    EXPECT_STREQ(m.slots[1].configName, "");
    EXPECT_EQ(Carrier().GetMeshTemplate(25), nullptr);
    EXPECT_EQ(EmptyMass(), 6400.0);
    EXPECT_EQ(m.ReleaseCargo(-1), 0);  // nothing left aboard

    ASSERT_EQ(m.AddCargo(0), 1);
    ASSERT_EQ(m.ReleaseCargo(0), 1);
    EXPECT_TRUE(Exists("CARG02"));
}

TEST_F(CargoTest, ReleasedVesselsAreNamedByTheirStem) {
    WriteType("Crate", CargoType().ForceName("Crate"));
    CargoManager& m = Declared(1);
    for (const char* name : {"Crate01", "Crate02"}) {
        ASSERT_EQ(m.AddCargo(0), 1);
        ASSERT_EQ(m.ReleaseCargo(0), 1);
        EXPECT_TRUE(Exists(name)) << name;
    }
}

TEST_F(CargoTest, CargoStaysAboardWhenEveryNameIsTaken) {
    WriteType("Barrel");
    for (int n = 1; n <= 399; ++n) {
        char name[16];
        std::snprintf(name, sizeof name, "CARG%02i", n);
        Make(name, "Carrier");
    }
    CargoManager& m = Declared(1);
    ASSERT_EQ(m.AddCargo(0), 1);
    EXPECT_EQ(m.ReleaseCargo(0), 0);
    EXPECT_EQ(m.slots[0].occupied, 1);
    EXPECT_EQ(EmptyMass(), 6400.0 + 480);
    world_.DeleteVessel(world_.FindByName("CARG250")->Id());
    EXPECT_EQ(m.ReleaseCargo(0), 1);
    EXPECT_EQ(world_.FindByName("CARG250")->ClassName(), "HOLK\\Cargos\\Barrel");
}

TEST_F(CargoTest, CargoStaysAboardWhenTheHostCreatesNoVessel) {
    WriteType("Barrel");
    CargoManager& m = Declared(1);
    ASSERT_EQ(m.AddCargo(0), 1);
    RemoveType("Barrel");  // the host no longer finds the class
    EXPECT_EQ(m.ReleaseCargo(0), 0);
    EXPECT_EQ(m.slots[0].occupied, 1);
    EXPECT_EQ(m.CargoCount(), 1);
    EXPECT_NE(Carrier().GetMeshTemplate(24), nullptr);
}

// In flight the cargo leaves from its slot with the carrier's velocity, no
// propellant, the slot's mesh turn as its own attitude, and one step's push
// of 20 N per kg along its own y axis.
TEST_F(CargoTest, FlightReleaseLeavesFromTheSlotPushedAlongItsOwnY) {
    // Out of the air's way (no drag), so that the step's change is the push alone.
    WriteTypeText("Barrel",
                  "MeshName = Triangle\nMass = 480\nHkDescription = Fuel barrel\n"
                  "PropellantResource1 = 50\nCW = 0 0 0 0\n"
                  "BEGIN_ATTACHMENT\nP 0 0.5 0  0 1 0  0 0 1  HOLKCG\nEND_ATTACHMENT\n");
    VESSELSTATUS flying = {};
    flying.rpos = _V(6371010.0 + 500, 0, 0);
    flying.rvel = _V(0, 3, 30);
    flying.rbody = oapiGetObjectByName("Earth");
    carrier_ = Make("Carrier", "Carrier", &flying);
    CargoManager& m = Declared(1, _V(0, 0, 20));
    ASSERT_EQ(m.AddCargo(0), 1);
    ASSERT_EQ(m.ReleaseCargo(0), 1);
    EXPECT_EQ(EmptyMass(), 6400.0);

    host::Vessel* cargo = world_.FindByName("CARG01");
    ASSERT_NE(cargo, nullptr);
    VESSEL& c = *cargo->Interface();
    EXPECT_FALSE(cargo->state.landed);
    VECTOR3 slotPoint, at;
    Carrier().Local2Global(m.slots[0].position, slotPoint);
    c.GetGlobalPos(at);
    EXPECT_LT(Distance(at, slotPoint), 1e-6);
    VECTOR3 carrierVel, vel;
    Carrier().GetGlobalVel(carrierVel);
    c.GetGlobalVel(vel);
    EXPECT_LT(Distance(vel, carrierVel), 1e-9);
    EXPECT_EQ(c.GetTotalPropellantMass(), 0.0);
    EXPECT_EQ(c.GetEmptyMass(), 480.0);

    // Its x axis, seen from the carrier, is the mesh's x turned 20 degrees about z.
    VECTOR3 xAxis, xInCarrier, origin, originInCarrier;
    c.Local2Global(_V(1, 0, 0), xAxis);
    c.Local2Global(_V(0, 0, 0), origin);
    Carrier().Global2Local(xAxis, xInCarrier);
    Carrier().Global2Local(origin, originInCarrier);
    const double a = 20 * PI / 180;
    EXPECT_NEAR(xInCarrier.x - originInCarrier.x, std::cos(a), 1e-6);
    EXPECT_NEAR(xInCarrier.y - originInCarrier.y, std::sin(a), 1e-6);
    EXPECT_NEAR(xInCarrier.z - originInCarrier.z, 0.0, 1e-6);

    // One step: both fall alike, the cargo alone gains the push along its y.
    VECTOR3 yAxis;
    c.GlobalRot(_V(0, 1, 0), yAxis);
    world_.Step();
    VECTOR3 carrierVel1, vel1;
    Carrier().GetGlobalVel(carrierVel1);
    c.GetGlobalVel(vel1);
    const double push = 200 * 0.1 * world_.SimStep();  // [m/s]
    VECTOR3 gained = _V(vel1.x - vel.x - (carrierVel1.x - carrierVel.x),
                        vel1.y - vel.y - (carrierVel1.y - carrierVel.y),
                        vel1.z - vel.z - (carrierVel1.z - carrierVel.z));
    EXPECT_NEAR(Distance(gained, _V(push * yAxis.x, push * yAxis.y, push * yAxis.z)), 0.0,
                0.05 * push);
}

TEST_F(CargoTest, CartesianToPolarGivesLongitudeAndLatitude) {
    struct Case {
        VECTOR3 p;
        double radius, lng, lat;
    };
    const Case cases[] = {
        {_V(2, 0, 0), 2, 0, 0},
        {_V(0, 0, 3), 3, PI / 2, 0},
        {_V(0, 5, 0), 5, 0, PI / 2},
        {_V(-1, -1, 0), std::sqrt(2.0), PI, -PI / 4},
    };
    for (const Case& c : cases) {
        double r, lng, lat;
        CartesianToPolar(c.p, r, lng, lat);
        EXPECT_NEAR(r, c.radius, 1e-12);
        EXPECT_NEAR(lng, c.lng, 1e-12);
        EXPECT_NEAR(lat, c.lat, 1e-12);
    }
}

}  // namespace
}  // namespace cargotest

namespace cargotest {
namespace {

// A cargo class in a subfolder of the cargo folder is a cargo type like any
// other: grappled, saved with its folder, loaded and released as that class. A
// class that leads out of the cargo folder loads nothing (simhost makes no
// vessel of such a class, so the grapple's load is asked directly).
TEST_F(CargoTest, ACargoClassInASubfolderIsGrappledSavedAndReleased) {
    WriteType("Sub/Drum", CargoType().Mass("300").Description("Drum"));
    root_.Write("Config/Vessels/HOLK/Drum.cfg",
                "MeshName = Triangle\nMass = 300\nHkDescription = Outside\n"
                "BEGIN_ATTACHMENT\nP 0 0.5 0  0 1 0  0 0 1  HOLKCG\nEND_ATTACHMENT\n");
    CargoManager& m = Declared(1);
    for (const char* outside : {"HOLK\\Cargos\\..\\Drum", "HOLK\\Cargos\\Sub\\..\\..\\Drum"}) {
        EXPECT_EQ(m.LoadCargoIntoSlot(outside, 0), 0) << outside;
        EXPECT_EQ(m.slots[0].occupied, 0) << outside;
    }

    Place("Drum1", "HOLK\\Cargos\\Sub\\Drum", _V(0, 0, 4));
    ASSERT_EQ(m.GrappleCargo(-1), 1);
    EXPECT_FALSE(Exists("Drum1"));
    EXPECT_STREQ(m.slots[0].configName, "Sub\\Drum");
    EXPECT_STREQ(m.slots[0].description, "Drum");

    host::ScenarioBlockWriter writer;
    m.WriteCargoState(&writer);
    ASSERT_EQ(writer.lines, std::vector<std::string>{"  HOLK @@0,1,1,300,Sub\\Drum,"});
    CargoManager& loaded = Declared(1);  // a new manager on the same carrier
    char line[] = "HOLK @@0,1,1,300,Sub\\Drum,";
    ASSERT_EQ(loaded.ReadCargoStateLine(line), 1);
    ASSERT_EQ(loaded.slots[0].occupied, 1);
    EXPECT_STREQ(loaded.slots[0].configName, "Sub\\Drum");

    ASSERT_EQ(loaded.ReleaseCargo(0), 1);
    host::Vessel* released = world_.FindByName("CARG01");
    ASSERT_NE(released, nullptr);
    EXPECT_EQ(released->ClassName(), "HOLK\\Cargos\\Sub\\Drum");
}

}  // namespace
}  // namespace cargotest
