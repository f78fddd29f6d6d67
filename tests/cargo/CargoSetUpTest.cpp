// Set-up of the manager: binding, declaring slots, the settings with their
// ranges, the release grid and the slot meshes' visibility.
#include "CargoFixture.h"

namespace cargotest {
namespace {

TEST_F(CargoTest, BindGivesDefaultsAndDefineSlotDeclares) {
    CargoManager& m = Bound();
    EXPECT_EQ(m.setupState, kCargoStateBound);
    EXPECT_EQ(m.grappleRange, 50.0);
    EXPECT_EQ(m.releaseSpeed, 0.05);
    EXPECT_EQ(m.massLimit, 1000000.0);
    EXPECT_EQ(m.baseEmptyMass, -1.0);
    // Slot 2 is declared first and alone: slots are addressed by index, in no fixed order, and
    // slot 1 stays undeclared below.
    m.DefineSlot(2, _V(1, -2, 3), _V(0, 0, 20));
    EXPECT_EQ(m.setupState, kCargoStateDeclared);
    EXPECT_NE(kCargoStateBound, kCargoStateDeclared);
    const CargoSlot& s = m.slots[2];
    EXPECT_EQ(s.declared, 1);
    EXPECT_EQ(s.open, 1);
    EXPECT_EQ(s.occupied, 0);
    EXPECT_EQ(s.visibilityMode, MESHVIS_EXTERNAL);
    EXPECT_EQ(s.position.z, 3.0);
    EXPECT_EQ(s.rotation.z, 20.0);
    EXPECT_EQ(m.slots[1].declared, 0);
    // The 40 slots have indexes 0 to 39, so 40 and -1 lie just outside. Both calls are ignored and
    // leave the manager on, unlike a declaration before a completed Bind.
    m.DefineSlot(40, _V(0, 0, 0), _V(0, 0, 0));
    m.DefineSlot(-1, _V(0, 0, 0), _V(0, 0, 0));
    EXPECT_EQ(m.enabled, 1);
}

// Declaring before a completed Bind would leave slots without a carrier: the
// whole manager turns off, until a Bind that completes.
TEST_F(CargoTest, DefineSlotBeforeACompletedBindDisablesTheManager) {
    // With a type on disk, the 0 from AddCargo below cannot be put down to an empty type list.
    WriteType("Barrel");
    CargoManager m;
    EXPECT_EQ(m.Bind(nullptr), 0);
    // A failed Bind leaves the manager on; it is the DefineSlot after it that turns it off.
    EXPECT_EQ(m.enabled, 1);
    m.DefineSlot(0, _V(0, -2, 0), _V(0, 0, 0));
    EXPECT_EQ(m.enabled, 0);
    EXPECT_EQ(m.slots[0].declared, 0);
    // 20 lies inside the accepted range, so the unchanged 50 shows that a manager turned off
    // ignores this setter.
    m.SetGrappleRange(20);
    EXPECT_EQ(m.grappleRange, 50.0);
    EXPECT_EQ(m.AddCargo(-1), 0);

    ASSERT_EQ(m.Bind(Carrier().GetHandle()), 1);
    m.DefineSlot(0, _V(0, -2, 0), _V(0, 0, 0));
    EXPECT_EQ(m.slots[0].declared, 1);
}

TEST_F(CargoTest, SettersKeepToTheirRanges) {
    using Setter = void (*)(CargoManager&, double);
    // The cast to int lets one table of doubles drive all three setters.
    const Setter range = [](CargoManager& m, double v) { m.SetGrappleRange(static_cast<int>(v)); };
    const Setter speed = [](CargoManager& m, double v) { m.SetReleaseSpeed(v); };
    const Setter limit = [](CargoManager& m, double v) { m.SetMassLimit(v); };
    struct Case {
        Setter set;
        double CargoManager::*field;
        double value;
        bool taken;
    };
    // The limits are inclusive: 3 to 10000, 0 to 5 and 0 to 1e7. A value outside is dropped, not
    // clamped, so 10001 leaves the default 50. Each accepted value differs from its default, so a
    // setter that did nothing would fail.
    const Case cases[] = {
        {range, &CargoManager::grappleRange, 2, false},
        {range, &CargoManager::grappleRange, 3, true},
        {range, &CargoManager::grappleRange, 10000, true},
        {range, &CargoManager::grappleRange, 10001, false},
        {speed, &CargoManager::releaseSpeed, 5, true},
        {speed, &CargoManager::releaseSpeed, 5.0001, false},
        {speed, &CargoManager::releaseSpeed, -0.1, false},
        {speed, &CargoManager::releaseSpeed, 0, true},
        {limit, &CargoManager::massLimit, 0, true},
        {limit, &CargoManager::massLimit, 1e7, true},
        {limit, &CargoManager::massLimit, 1e7 + 1, false},
        {limit, &CargoManager::massLimit, -1, false},
    };
    for (const Case& c : cases) {
        CargoManager& m = Bound();
        double before = m.*c.field;
        c.set(m, c.value);
        EXPECT_EQ(m.*c.field, c.taken ? c.value : before) << c.value;
    }
}

TEST_F(CargoTest, ReleaseGridRunsFourAcrossAndTenBack) {
    CargoManager& m = Bound();
    m.SetReleaseOrigin(_V(6, 0, 0));
    struct Case {
        int slot;
        VECTOR3 point;
    };
    // The column is slot % 4 and the row slot / 4, 1.4 m apart, with the origin midway across the
    // columns. Slot 39 is column 3, row 9: x = 6 - 2.1 + 3 * 1.4 = 8.1 and z = -9 * 1.4 = -12.6.
    const Case cases[] = {
        {0, _V(3.9, 0, 0)}, {3, _V(8.1, 0, 0)}, {4, _V(3.9, 0, -1.4)}, {39, _V(8.1, 0, -12.6)}};
    for (const Case& c : cases) {
        EXPECT_NEAR(Distance(m.slots[c.slot].releasePoint, c.point), 0.0, 1e-12) << c.slot;
    }
}

TEST_F(CargoTest, SlotVisibilityIsStoredForTheNextLoadAndAppliedAtOnceWhenLoaded) {
    WriteType("Barrel");
    CargoManager& m = Declared(2);
    m.SetSlotMeshVisibility(5, MESHVIS_NEVER);  // undeclared: nothing
    EXPECT_EQ(m.slots[5].visibilityMode, MESHVIS_EXTERNAL);
    // Slot 0 is still empty, so the mode is only stored; AddCargo then hands it to mesh 24, the
    // mesh of slot 0.
    m.SetSlotMeshVisibility(0, MESHVIS_ALWAYS);
    EXPECT_EQ(m.slots[0].visibilityMode, MESHVIS_ALWAYS);
    ASSERT_EQ(m.AddCargo(0), 1);
    EXPECT_EQ(Carrier().GetMeshVisibilityMode(24), MESHVIS_ALWAYS);
    m.SetSlotMeshVisibility(0, MESHVIS_VC);
    EXPECT_EQ(Carrier().GetMeshVisibilityMode(24), MESHVIS_VC);
}

}  // namespace
}  // namespace cargotest
