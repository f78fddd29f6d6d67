// Frames, attitudes and vessel status in and out.
#include "FlightFixture.h"

namespace flighttest {
namespace {

VECTOR3 Rot(const MATRIX3& R, const VECTOR3& v) {
    return _V(R.m11 * v.x + R.m12 * v.y + R.m13 * v.z, R.m21 * v.x + R.m22 * v.y + R.m23 * v.z,
              R.m31 * v.x + R.m32 * v.y + R.m33 * v.z);
}

// A free-flying vessel turned to an arbitrary attitude.
class FramesWorld : public FlightWorld {
  protected:
    VESSEL& Tumbler(const std::string& name, const VECTOR3& arot) {
        VESSEL& v = Box(name);
        VESSELSTATUS s{};
        s.status = 0;
        s.rpos = _V(1200.0, kR + 3000.0, -700.0);
        s.rvel = _V(10.0, -2.0, 55.0);
        s.arot = arot;
        s.vrot = _V(0.01, -0.02, 0.03);
        v.DefSetState(&s);
        return v;
    }
};

TEST_F(FramesWorld, VesselMadeAtLocal2RelStandsAtThatPointOfTheFirstFrame) {
    VESSEL& a = Tumbler("A", _V(0.4, -1.1, 2.5));
    const VECTOR3 p = _V(3.0, -1.5, 7.25);
    VESSELSTATUS s;
    a.GetStatus(s);
    a.Local2Rel(p, s.rpos);
    s.status = 0;
    OBJHANDLE hb = oapiCreateVessel("B", "PlainBox", s);
    ASSERT_NE(hb, nullptr);
    VECTOR3 gb, inA;
    oapiGetGlobalPos(hb, &gb);
    a.Global2Local(gb, inA);
    EXPECT_VEC_NEAR(inA, p, 1e-6);
    // The new vessel has the first one's attitude, velocity and spin.
    MATRIX3 ra, rb;
    a.GetRotationMatrix(ra);
    oapiGetRotationMatrix(hb, &rb);
    for (int i = 0; i < 9; ++i) EXPECT_NEAR(ra.data[i], rb.data[i], 1e-12);
    VECTOR3 va, vb;
    a.GetGlobalVel(va);
    oapiGetGlobalVel(hb, &vb);
    EXPECT_VEC_NEAR(va, vb, 0.0);
}

TEST_F(FramesWorld, GlobalRotAndGlobal2LocalInvertEachOther) {
    VESSEL& v = Tumbler("T", _V(-2.0, 0.7, 1.3));
    VECTOR3 pos, g, back;
    v.GetGlobalPos(pos);
    for (VECTOR3 d : {_V(1, 0, 0), _V(0, 1, 0), _V(-3.5, 2.0, 9.0)}) {
        v.GlobalRot(d, g);
        EXPECT_NEAR(Len(g), Len(d), 1e-12);
        v.Global2Local(_V(pos.x + g.x, pos.y + g.y, pos.z + g.z), back);
        EXPECT_VEC_NEAR(back, d, 1e-6);
        v.Local2Global(d, g);
        v.Global2Local(g, back);
        EXPECT_VEC_NEAR(back, d, 1e-6);
    }
    VECTOR3 rel;
    v.GetRelativePos(oapiGetObjectByName("Earth"), rel);
    EXPECT_VEC_NEAR(rel, pos, 0.0);
}

TEST_F(FramesWorld, StatusAttitudeRoundTripsThroughDefSetState) {
    // Ordinary attitudes and both gimbal-lock cases.
    const VECTOR3 arots[] = {_V(0.3, -0.2, 0.1), _V(-3.0, 1.2, 2.9), _V(0.5, PI / 2, 0.0),
                             _V(1.0, -PI / 2, 0.4)};
    for (const VECTOR3& arot : arots) {
        VESSEL& a = Tumbler("Src", arot);
        VESSELSTATUS s;
        a.GetStatus(s);
        VESSEL& b = Box("Dst");
        b.DefSetState(&s);
        MATRIX3 ra, rb;
        a.GetRotationMatrix(ra);
        b.GetRotationMatrix(rb);
        for (int i = 0; i < 9; ++i) EXPECT_NEAR(ra.data[i], rb.data[i], 1e-12) << arot.y;
        oapiDeleteVessel(a.GetHandle());
        oapiDeleteVessel(b.GetHandle());
        world.CollectGarbage();
    }
}

TEST_F(FramesWorld, ArotTurnsAboutXThenYThenZ) {
    // arot (0, 0, c): R = Rz(c), whose first row is (cos c, sin c, 0).
    VESSEL& v = Tumbler("Z", _V(0, 0, 0.5));
    MATRIX3 R;
    v.GetRotationMatrix(R);
    EXPECT_NEAR(R.m11, std::cos(0.5), 1e-15);
    EXPECT_NEAR(R.m12, std::sin(0.5), 1e-15);
    EXPECT_NEAR(R.m33, 1.0, 1e-15);
}

// The simulator's angles: m11 = cos b cos c, m12 = cos b sin c, m13 = -sin b,
// m23 = sin a cos b, m33 = cos a cos b; and read back as it writes them.
TEST_F(FramesWorld, ArotIsTheSimulatorsRotation) {
    const double a = 10 * RAD, b = 20 * RAD, c = -30 * RAD;
    VESSEL& v = Tumbler("Abc", _V(a, b, c));
    MATRIX3 R;
    v.GetRotationMatrix(R);
    EXPECT_NEAR(R.m11, std::cos(b) * std::cos(c), 1e-15);
    EXPECT_NEAR(R.m12, std::cos(b) * std::sin(c), 1e-15);
    EXPECT_NEAR(R.m13, -std::sin(b), 1e-15);
    EXPECT_NEAR(R.m23, std::sin(a) * std::cos(b), 1e-15);
    EXPECT_NEAR(R.m33, std::cos(a) * std::cos(b), 1e-15);
    VESSELSTATUS s;
    v.GetStatus(s);
    EXPECT_NEAR(s.arot.x, a, 1e-14);
    EXPECT_NEAR(s.arot.y, b, 1e-14);
    EXPECT_NEAR(s.arot.z, c, 1e-14);
}

TEST_F(FramesWorld, LandedPlaceAndHeadingComeBackThroughStatusEx) {
    struct Place {
        double lng, lat, hdg;
    } places[] = {
        {-80.675896, 28.522764, 90.0}, {0.0, 0.0, 0.0}, {179.9, -45.0, 359.5}, {12.5, 71.0, 180.0}};
    for (const Place& p : places) {
        VESSELSTATUS2 s{};
        s.version = 2;
        s.status = 1;
        s.surf_lng = p.lng * RAD;
        s.surf_lat = p.lat * RAD;
        s.surf_hdg = p.hdg * RAD;
        OBJHANDLE h = oapiCreateVesselEx("Lander", "PlainBox", &s);
        ASSERT_NE(h, nullptr);
        VESSEL* v = oapiGetVesselInterface(h);
        VESSELSTATUS2 out{};
        out.version = 2;
        v->GetStatusEx(&out);
        EXPECT_EQ(out.status, 1);
        EXPECT_NEAR(out.surf_lng, s.surf_lng, 1e-9);
        EXPECT_NEAR(out.surf_lat, s.surf_lat, 1e-9);
        EXPECT_NEAR(out.surf_hdg, s.surf_hdg, 1e-9);
        // The centre stands 1 m above the ground, straight above the place.
        VECTOR3 pos;
        v->GetGlobalPos(pos);
        pos = InPlanetFrame(pos);
        EXPECT_NEAR(Len(pos), kR + 1.0, 1e-6);
        EXPECT_NEAR(std::atan2(pos.z, pos.x), s.surf_lng, 1e-12);
        EXPECT_NEAR(std::asin(pos.y / Len(pos)), s.surf_lat, 1e-12);
        // Forward points along the heading: at heading h its north part is cos h.
        MATRIX3 R;
        v->GetRotationMatrix(R);
        VECTOR3 fwd = InPlanetFrame(Rot(R, _V(0, 0, 1)));
        VECTOR3 north = _V(-std::sin(s.surf_lat) * std::cos(s.surf_lng), std::cos(s.surf_lat),
                           -std::sin(s.surf_lat) * std::sin(s.surf_lng));
        EXPECT_NEAR(fwd.x * north.x + fwd.y * north.y + fwd.z * north.z, std::cos(s.surf_hdg),
                    1e-12);
        oapiDeleteVessel(h);
        world.CollectGarbage();
    }
}

// The compass heading is in [0, 360) however the heading was given: west is
// 270 degrees, landed or flying, and a full turn is north again.
TEST_F(FramesWorld, TheHeadingIsACompassHeadingFromZeroToUnder360) {
    struct Given {
        double hdg_deg, expected_deg;
    } given[] = {{-90.0, 270.0}, {270.0, 270.0}, {360.0, 0.0},
                 {-360.0, 0.0},  {359.5, 359.5}, {450.0, 90.0}};
    for (const Given& g : given) {
        VESSELSTATUS2 s{};
        s.version = 2;
        s.status = 1;
        s.surf_hdg = g.hdg_deg * RAD;
        OBJHANDLE h = oapiCreateVesselEx("Lander", "PlainBox", &s);
        ASSERT_NE(h, nullptr);
        double hdg = -1.0;
        ASSERT_TRUE(oapiGetHeading(h, &hdg));
        EXPECT_GE(hdg, 0.0) << g.hdg_deg;
        EXPECT_LT(hdg, 2.0 * PI) << g.hdg_deg;
        EXPECT_NEAR(hdg, g.expected_deg * RAD, 1e-9) << g.hdg_deg;
        oapiDeleteVessel(h);
        world.CollectGarbage();
    }
    // Flying west: forward along -z of the planet frame at (0, 0).
    VESSEL& v = FlyingBox("West", 500.0);
    MATRIX3 R;
    v.GetRotationMatrix(R);
    const MATRIX3 turn =
        _M(0, 0, -1, 0, 1, 0, 1, 0, 0);  // a quarter turn left about the vessel's y
    v.SetRotationMatrix(Mul(R, turn));
    double hdg = -1.0;
    ASSERT_TRUE(oapiGetHeading(v.GetHandle(), &hdg));
    EXPECT_NEAR(hdg, 270.0 * RAD, 1e-9);
}

TEST_F(FramesWorld, VersionOneLandedStatusAndTheHeadingOfATurnedVessel) {
    VESSEL& v = Box("V1");
    VESSELSTATUS s{};
    s.status = 1;
    s.vdata[0] = _V(0.2, -0.3, 1.0);
    v.DefSetState(&s);
    VESSELSTATUS out;
    v.GetStatus(out);
    EXPECT_EQ(out.status, 1);
    EXPECT_VEC_NEAR(out.vdata[0], s.vdata[0], 1e-12);
    // A landed vessel given a new matrix stays where it is, turned to its heading.
    MATRIX3 R;
    v.GetRotationMatrix(R);
    const double c = std::cos(0.5), sn = std::sin(0.5);
    MATRIX3 turn = _M(c, 0, sn, 0, 1, 0, -sn, 0, c);  // about the vessel's y axis
    MATRIX3 RT;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            RT.data[i * 3 + j] = 0;
            for (int k = 0; k < 3; ++k)
                RT.data[i * 3 + j] += R.data[i * 3 + k] * turn.data[k * 3 + j];
        }
    v.SetRotationMatrix(RT);
    v.GetStatus(out);
    EXPECT_EQ(out.status, 1);
    EXPECT_NEAR(out.vdata[0].x, 0.2, 1e-12);
    EXPECT_NEAR(std::fabs(out.vdata[0].z - 1.0), 0.5, 1e-9);
}

TEST_F(FramesWorld, PlanetObjectAndStatusRefusals) {
    OBJHANDLE earth = oapiGetObjectByName("Earth");
    // The planet's rotation matrix is a rotation, and its pole (its y axis) is tilted
    // from the ecliptic's by the obliquity.
    MATRIX3 R;
    oapiGetRotationMatrix(earth, &R);
    for (int i = 0; i < 3; ++i) {
        const VECTOR3 col = _V(R.data[i], R.data[3 + i], R.data[6 + i]);
        EXPECT_NEAR(Len(col), 1.0, 1e-12);
    }
    EXPECT_NEAR(std::acos(R.m22), 0.4090928023, 1e-12);
    VECTOR3 p = _V(1, 1, 1);
    oapiGetGlobalPos(earth, &p);
    EXPECT_VEC_NEAR(p, _V(0, 0, 0), 0.0);
    EXPECT_DOUBLE_EQ(oapiGetSize(earth), kR);

    VESSEL& v = Box("Keeper");
    VECTOR3 before;
    v.GetGlobalPos(before);
    VESSELSTATUS2 bad{};
    bad.version = 1;  // only version 2 is understood
    v.DefSetStateEx(&bad);
    bad.version = 2;
    bad.status = 0;  // free flight at the planet's centre
    v.DefSetStateEx(&bad);
    VECTOR3 after;
    v.GetGlobalPos(after);
    EXPECT_VEC_NEAR(after, before, 0.0);
    VESSELSTATUS2 out{};
    out.version = 1;
    out.status = 7;
    v.GetStatusEx(&out);
    EXPECT_EQ(out.status, 7);  // untouched
}

TEST_F(FramesWorld, StatusListsCarryTanksThrustersAndDocks) {
    VESSEL& a = Tumbler("Tanker", _V(0.1, 0.2, 0.3));
    VESSEL& b = Tumbler("Port", _V(0, 0, 0));
    PROPELLANT_HANDLE tanks[3] = {a.CreatePropellantResource(100.0, 25.0),
                                  a.CreatePropellantResource(50.0, 0.0),
                                  a.CreatePropellantResource(10.0)};
    THRUSTER_HANDLE t = a.CreateThruster(_V(0, 0, 0), _V(0, 0, 1), 1.0, tanks[0]);
    a.CreateThruster(_V(0, 0, 0), _V(0, 0, 1), 1.0, tanks[0]);
    a.SetThrusterLevel(t, 0.25);
    a.CreateDock(_V(0, 0, 1), _V(0, 0, 1), _V(0, 1, 0));
    b.CreateDock(_V(0, 0, -1), _V(0, 0, -1), _V(0, 1, 0));
    ASSERT_EQ(a.Dock(b.GetHandle(), 0, 0, 1), 0);

    VESSELSTATUS2 s{};
    s.version = 2;
    s.flag = VS_FUELLIST | VS_THRUSTLIST | VS_DOCKINFOLIST;
    a.GetStatusEx(&s);
    ASSERT_EQ(s.nfuel, 2u);  // the empty tank is left out
    EXPECT_EQ(s.fuel[0].idx, 0u);
    EXPECT_DOUBLE_EQ(s.fuel[0].level, 0.25);
    EXPECT_EQ(s.fuel[1].idx, 2u);
    EXPECT_DOUBLE_EQ(s.fuel[1].level, 1.0);
    ASSERT_EQ(s.nthruster, 1u);
    EXPECT_EQ(s.thruster[0].idx, 0u);
    EXPECT_DOUBLE_EQ(s.thruster[0].level, 0.25);
    ASSERT_EQ(s.ndockinfo, 1u);
    EXPECT_EQ(s.dockinfo[0].rvessel, b.GetHandle());

    // The lists set a fresh vessel of the same make-up, after the reset flags.
    a.Undock(0);
    VESSEL& c = Box("Copy");
    for (double max : {100.0, 50.0, 10.0}) c.CreatePropellantResource(max, 3.0);
    c.CreateThruster(_V(0, 0, 0), _V(0, 0, 1), 1.0, c.GetPropellantHandleByIndex(0));
    c.CreateThruster(_V(0, 0, 0), _V(0, 0, 1), 1.0, c.GetPropellantHandleByIndex(0));
    c.SetThrusterLevel(c.GetThrusterHandleByIndex(1), 0.5);
    c.CreateDock(_V(0, 0, 1), _V(0, 0, 1), _V(0, 1, 0));
    s.flag = VS_FUELRESET | VS_THRUSTRESET;
    c.DefSetStateEx(&s);
    EXPECT_DOUBLE_EQ(c.GetPropellantMass(c.GetPropellantHandleByIndex(0)), 25.0);
    EXPECT_DOUBLE_EQ(c.GetPropellantMass(c.GetPropellantHandleByIndex(1)), 0.0);
    EXPECT_DOUBLE_EQ(c.GetPropellantMass(c.GetPropellantHandleByIndex(2)), 10.0);
    EXPECT_DOUBLE_EQ(c.GetThrusterLevel(c.GetThrusterHandleByIndex(0)), 0.25);
    EXPECT_DOUBLE_EQ(c.GetThrusterLevel(c.GetThrusterHandleByIndex(1)), 0.0);
    EXPECT_EQ(c.GetDockStatus(c.GetDockHandle(0)), b.GetHandle());
    delete[] s.fuel;
    delete[] s.thruster;
    delete[] s.dockinfo;
}

TEST_F(FramesWorld, EmptyMassThroughTheObjectHandle) {
    VESSEL& v = Box("Mass");
    EXPECT_DOUBLE_EQ(oapiGetEmptyMass(v.GetHandle()), 500.0);  // from the class's Mass key
    oapiSetEmptyMass(v.GetHandle(), 6480.5);
    EXPECT_DOUBLE_EQ(v.GetEmptyMass(), 6480.5);
    v.CreatePropellantResource(100.0, 40.0);
    EXPECT_DOUBLE_EQ(v.GetMass(), 6520.5);
    v.SetEmptyMass(-1.0);  // no body has it: refused
    EXPECT_DOUBLE_EQ(v.GetEmptyMass(), 6480.5);
}

TEST_F(FramesWorld, EveryVesselKeepsItsClassNameWhenOthersOfItsClassGo) {
    VESSEL& first = Box("First");
    VESSELSTATUS s;
    first.GetStatus(s);
    OBJHANDLE other = oapiCreateVessel("Carrier", "CargoCarrier", s);
    ASSERT_NE(other, nullptr);
    VESSEL& second = Box("Second");
    EXPECT_STREQ(oapiGetVesselInterface(other)->GetClassName(), "CargoCarrier");
    // The class name outlives the vessel of its class that came first.
    oapiDeleteVessel(first.GetHandle());
    world.Step();
    EXPECT_STREQ(second.GetClassName(), "PlainBox");
    EXPECT_STREQ(Box("Third").GetClassName(), "PlainBox");
    EXPECT_STREQ(oapiGetVesselInterface(other)->GetClassName(), "CargoCarrier");
}

}  // namespace
}  // namespace flighttest
