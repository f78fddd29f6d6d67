// Gravity, integration, ground contact and determinism of the flight world.
#include <cstring>

#include "FlightFixture.h"
#include "support/EventRecorder.h"
#include "physics/Integrator.h"

namespace flighttest {
namespace {

TEST_F(FlightWorld, FreeFallFromRestGainsGTimesT) {
    const double alt = 500e3;  // far above the atmosphere
    VESSEL& v = FreeBox("Faller", alt);
    Run(5.0);
    const double g = kGM / ((kR + alt) * (kR + alt));  // 8.4426 m/s^2
    VECTOR3 vel;
    v.GetGlobalVel(vel);
    EXPECT_NEAR(Len(vel), g * 5.0, g * 5.0 * 1e-3);
    EXPECT_LT(InPlanetFrame(vel).x, 0.0);  // straight down toward the centre
    EXPECT_NEAR(v.GetAltitude(), alt - 0.5 * g * 25.0, 0.5 * g * 25.0 * 1e-3);
}

TEST_F(FlightWorld, LandedVesselStaysPutForTenMinutes) {
    VESSEL& v = Box("Parked");
    VESSELSTATUS2 s{};
    s.version = 2;
    s.status = 1;
    s.surf_lng = -80.675896 * RAD;
    s.surf_lat = 28.522764 * RAD;
    s.surf_hdg = 90.0 * RAD;
    v.DefSetStateEx(&s);
    VECTOR3 start;
    v.GetGlobalPos(start);
    start = InPlanetFrame(start);
    Run(600.0);
    // It rides the turning ground: the same point of the planet, ten minutes on.
    VECTOR3 end;
    v.GetGlobalPos(end);
    EXPECT_LT(Len(Sub(InPlanetFrame(end), start)), 1e-6);
    EXPECT_TRUE(v.GroundContact());
    EXPECT_DOUBLE_EQ(v.GetAltitude(), 1.0);  // the box's touchdown plane is 1 m below its centre
    VESSELSTATUS2 out{};
    out.version = 2;
    v.GetStatusEx(&out);
    EXPECT_EQ(out.status, 1);
    EXPECT_DOUBLE_EQ(out.surf_lng, s.surf_lng);
    EXPECT_DOUBLE_EQ(out.surf_lat, s.surf_lat);
}

TEST_F(FlightWorld, DroppedVesselTouchesDownLandsAndLiftsOffUnderForce) {
    VESSEL& v = FlyingBox("Drop", 5.0);  // touchdown points 4 m above the ground
    Run(3.0);
    EXPECT_TRUE(v.GroundContact());
    VESSELSTATUS2 s{};
    s.version = 2;
    v.GetStatusEx(&s);
    EXPECT_EQ(s.status, 1);
    EXPECT_EQ(v.GetFlightStatus(), 1u);  // landed, and the flight status says so
    EXPECT_NEAR(v.GetAltitude(), 1.0, 1e-9);
    EXPECT_NEAR(s.surf_lng, 0.0, 1e-9);
    EXPECT_NEAR(s.surf_lat, 0.0, 1e-9);

    // A push below its weight (500 kg x 9.82 m/s^2) leaves it on the ground; one above lifts it.
    const double g0 = kGM / (kR * kR);
    v.AddForce(_V(0, 500.0 * g0 * 0.9, 0), _V(0, 0, 0));
    Run(1.0 / 60.0);
    EXPECT_DOUBLE_EQ(v.GetAltitude(), 1.0);
    for (int i = 0; i < 30; ++i) {
        v.AddForce(_V(0, 500.0 * g0 * 2.0, 0), _V(0, 0, 0));
        world.Step();
    }
    EXPECT_FALSE(v.GroundContact());
    EXPECT_EQ(v.GetFlightStatus(), 0u);
    // Net upward acceleration g0 for 0.5 s: about g0/8 m of climb.
    EXPECT_NEAR(v.GetAltitude(), 1.0 + 0.5 * g0 * 0.25, 0.1);
}

// A vessel rising under its own force with a touchdown point in the ground is
// lifted out of it at once, not left to climb out through the ground.
TEST_F(FlightWorld, AClimbingVesselWithAPointBelowTheGroundIsLiftedOutOfIt) {
    VESSEL& v = FlyingBox("Climb", 0.5, _V(3, 0, 0));  // points 0.5 m deep, rising 3 m/s
    const double g0 = kGM / (kR * kR);
    v.AddForce(_V(0, 500.0 * g0 * 2.0, 0), _V(0, 0, 0));
    world.Step();
    // The centre stands 1 m above the points: the points on the ground, plus a
    // step's climb at most.
    EXPECT_GE(v.GetAltitude(), 1.0 - 1e-6);
    EXPECT_LT(v.GetAltitude(), 1.0 + 3.5 / 60.0);
}

TEST_F(FlightWorld, AVesselBalancedOnItsThrustDoesNotFlickerBetweenGroundAndAir) {
    VESSEL& v = Box("Balanced");
    EventRecorder events(world);
    // An upward push that swings a hair above and below the weight, step by step,
    // as a pilot's throttle at the balance point would: the box hops by far less
    // than a millimetre and stays in contact, with no lift-off to report.
    const double g0 = kGM / (kR * kR);
    for (int i = 0; i < 120; ++i) {
        v.AddForce(_V(0, 500.0 * g0 * (i % 2 ? 0.999 : 1.001), 0), _V(0, 0, 0));
        world.Step();
    }
    EXPECT_TRUE(events.OfType("liftoff").empty());
    EXPECT_TRUE(events.OfType("touchdown").empty());
    EXPECT_TRUE(v.GroundContact());
}

TEST_F(FlightWorld, TiltedTouchdownPointsAllRestOnTheGroundWithTheCentreAtCogElev) {
    // Nose point lower than the two rear points: the plane is tilted about x.
    const VECTOR3 pts[3] = {_V(0, -2.0, 3.0), _V(-2.0, -1.0, -1.0), _V(2.0, -1.0, -1.0)};
    // The plane's distance from the centre: normal (0, 4, 1)/sqrt(17), offset through pts[1].
    const double elev = (4.0 * 1.0 + 1.0 * 1.0) / std::sqrt(17.0);
    struct Case {
        const char* name;
        bool landed;
    } cases[] = {{"placed landed", true}, {"dropped from 6 m", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VESSEL& v = c.landed ? Box(std::string("Tilted") + c.name) : FlyingBox("Dropped", 6.0);
        v.SetTouchdownPoints(pts[0], pts[1], pts[2]);
        EXPECT_NEAR(v.GetCOG_elev(), elev, 1e-12);
        if (!c.landed) Run(3.0);
        VESSELSTATUS2 s{};
        s.version = 2;
        v.GetStatusEx(&s);
        EXPECT_EQ(s.status, 1);
        EXPECT_NEAR(v.GetAltitude(), elev, 1e-9);
        VECTOR3 pos;
        v.GetGlobalPos(pos);
        EXPECT_NEAR(Len(pos) - kR, elev, 1e-6);
        for (const VECTOR3& p : pts) {
            VECTOR3 g;
            v.Local2Global(p, g);
            EXPECT_NEAR(Len(g) - kR, 0.0, 1e-6);
        }
    }
}

TEST_F(FlightWorld, VesselSlidingOnItsPointsStopsUnderFrictionAndBrakes) {
    VESSEL& v = FlyingBox("Slider", 1.0, _V(0, 0, 10.0));  // points on the ground, 10 m/s east
    v.SetMaxWheelbrakeForce(2000.0);
    Run(0.5);
    EXPECT_TRUE(v.GroundContact());
    // Brakes 2000 N and sliding friction 0.5 x 500 kg x g on 500 kg.
    const double g0 = kGM / ((kR + 1.0) * (kR + 1.0));
    const double decel = (2000.0 + 0.5 * 500.0 * g0) / 500.0;
    Run(2.0);
    VESSELSTATUS2 s{};
    s.version = 2;
    v.GetStatusEx(&s);
    EXPECT_EQ(s.status, 1);
    const double stop_m = 10.0 * 10.0 / (2.0 * decel);  // about 5.6 m
    EXPECT_NEAR(s.surf_lng * kR, stop_m, 10.0 / 60.0);
    EXPECT_NEAR(v.GetAltitude(), 1.0, 1e-9);
}

// Touchdown points with their own friction along the vessel and across it: a
// slide forward stops on the first, a slide sideways on the second.
TEST_F(FlightWorld, TouchdownPointsFrictionAlongAndAcrossStopsEachSlideInItsDistance) {
    struct Slide {
        const char* what;
        VECTOR3 vel;  // over the ground, planet frame (x up, y north, z east); the box heads north
        double mu;    // the friction that should stop it
    };
    const Slide slides[] = {
        {"forward, on the rolling wheels", _V(0, 8.0, 0), 0.1},
        {"sideways, across the wheels", _V(0, 0, 8.0), 0.8},
    };
    VESSEL* sliders[2];
    for (int i = 0; i < 2; ++i) {
        sliders[i] = &FlyingBox("Slider" + std::to_string(i), 1.0, slides[i].vel);
        TOUCHDOWNVTX pts[4] = {
            {_V(0, -1, 1), 1e5, 1e4, 0.8, 0.1},
            {_V(-1, -1, -1), 1e5, 1e4, 0.8, 0.1},
            {_V(1, -1, -1), 1e5, 1e4, 0.8, 0.1},
            {_V(0, 1, 0), 1e5, 1e4, 3.0, 3.0},  // a hull point: not on the ground
        };
        sliders[i]->SetTouchdownPoints(pts, 4);
    }
    Run(10.0);  // the forward slide takes about 8 s
    const double g0 = kGM / ((kR + 1.0) * (kR + 1.0));
    for (int i = 0; i < 2; ++i) {
        VESSELSTATUS2 s{};
        s.version = 2;
        sliders[i]->GetStatusEx(&s);
        EXPECT_EQ(s.status, 1) << slides[i].what;
        const double moved_m = std::hypot(s.surf_lng, s.surf_lat) * kR;
        const double stop_m = 8.0 * 8.0 / (2.0 * slides[i].mu * g0);  // about 33 m forward, 4 m sideways
        EXPECT_NEAR(moved_m, stop_m, 8.0 / 60.0 + 0.02 * stop_m) << slides[i].what;
    }
}

TEST_F(FlightWorld, HangingChildWeighsOnItsParent) {
    VESSEL& parent = FlyingBox("Lifter", 100.0);
    VESSEL& child = Box("Sling");
    ASSERT_TRUE(parent.AttachChild(
        child.GetHandle(),
        parent.CreateAttachment(false, _V(0, -3, 0), _V(0, -1, 0), _V(0, 0, 1), "H"),
        child.CreateAttachment(true, _V(0, 1, 0), _V(0, -1, 0), _V(0, 0, 1), "E")));
    PROPELLANT_HANDLE p = parent.CreatePropellantResource(10.0);
    THRUSTER_HANDLE t = parent.CreateThruster(_V(0, 0, 0), _V(0, 1, 0), 20000.0, p, 0.0);
    const double g = ApparentGravity(100.0);
    parent.SetThrusterLevel(t, (510.0 + 500.0) * g / 20000.0);  // both boxes and the tank
    Run(10.0);
    EXPECT_NEAR(parent.GetAltitude(), 100.0, 1e-3);
    parent.SetThrusterLevel(t, 510.0 * g / 20000.0);  // only its own weight: the load pulls it down
    Run(2.0);
    EXPECT_NEAR(parent.GetAltitude(), 100.0 - 0.5 * g * 500.0 / 1010.0 * 4.0, 0.05);
}

TEST_F(FlightWorld, ForceAddedOnceActsForOneStepOnly) {
    VESSEL& a = FreeBox("Pushed", 400e3);
    VESSEL& b = FreeBox("Free", 400e3);
    a.AddForce(_V(0, 0, 600.0), _V(0, 0, 0));  // 600 N along z (north) on 500 kg
    Run(1.0);
    VECTOR3 va, vb;
    a.GetGlobalVel(va);
    b.GetGlobalVel(vb);
    // 1.2 m/s^2 for one step of 1/60 s.
    EXPECT_NEAR(InPlanetFrame(Sub(va, vb)).y, 1.2 / 60.0, 1e-6);
    // A second push acts once again, beside a pushed vessel deleted before its step.
    VESSEL& gone = FreeBox("Gone", 400e3);
    gone.AddForce(_V(0, 0, 600.0), _V(0, 0, 0));
    a.AddForce(_V(0, 0, 600.0), _V(0, 0, 0));
    oapiDeleteVessel(gone.GetHandle());
    Run(1.0);
    a.GetGlobalVel(va);
    b.GetGlobalVel(vb);
    EXPECT_NEAR(InPlanetFrame(Sub(va, vb)).y, 2 * 1.2 / 60.0, 1e-6);
}

TEST_F(FlightWorld, CircularOrbitKeepsItsEnergy) {
    const double r = kR + 400e3;
    const double vCirc = std::sqrt(kGM / r);
    VESSEL& v = FreeBox("Orbiter", 400e3, _V(0, 0, vCirc));
    auto energy = [&] {
        VECTOR3 p, w;
        v.GetGlobalPos(p);
        v.GetGlobalVel(w);
        return 0.5 * Len(w) * Len(w) - kGM / Len(p);
    };
    const double e0 = energy();
    world.SetStepLength(1.0);
    const double period = 2.0 * PI * std::sqrt(r * r * r / kGM);  // about 5554 s
    Run(period);
    EXPECT_NEAR(energy(), e0, std::fabs(e0) * 1e-7);
    VECTOR3 p;
    v.GetGlobalPos(p);
    EXPECT_NEAR(Len(p), r, 50.0);  // still circular
}

TEST_F(FlightWorld, TorqueFreeSpinKeepsRotationalEnergy) {
    VESSEL& v = FreeBox("Spinner", 400e3);
    v.SetPMI(_V(1.0, 2.0, 3.0));
    v.SetAngularVel(_V(0.3, 0.05, 0.2));  // near the stable major and minor axes mixed
    auto energy = [&] {
        VECTOR3 w;
        v.GetAngularVel(w);
        return 1.0 * w.x * w.x + 2.0 * w.y * w.y + 3.0 * w.z * w.z;
    };
    auto momentum = [&] {
        VECTOR3 w;
        v.GetAngularVel(w);
        MATRIX3 R;
        v.GetRotationMatrix(R);
        VECTOR3 L = _V(1.0 * w.x, 2.0 * w.y, 3.0 * w.z), g;
        g = _V(R.m11 * L.x + R.m12 * L.y + R.m13 * L.z, R.m21 * L.x + R.m22 * L.y + R.m23 * L.z,
               R.m31 * L.x + R.m32 * L.y + R.m33 * L.z);
        return g;
    };
    const double e0 = energy();
    VECTOR3 l0 = momentum();
    Run(60.0);
    EXPECT_NEAR(energy(), e0, e0 * 1e-3);
    EXPECT_VEC_NEAR(momentum(), l0, Len(l0) * 1e-3);
}

TEST_F(FlightWorld, SameStartGivesIdenticalStates) {
    auto fly = [](uint64_t seed) {
        host::World w(seed);
        host::VesselCreation how;
        how.name = "Twin";
        how.className = "PlainBox";
        std::string error;
        host::Vessel* hv = w.CreateVessel(how, error);
        VESSEL& v = *hv->Interface();
        PROPELLANT_HANDLE p = v.CreatePropellantResource(100.0);
        THRUSTER_HANDLE t = v.CreateThruster(_V(0.2, 0, 0), _V(0, 1, 0), 8000.0, p, 3000.0);
        v.SetThrusterLevel(t, 0.9);
        for (int i = 0; i < 600; ++i) w.Step();
        const host::FlightState& s = hv->state;
        std::string bytes;
        for (const double* d : {s.pos_m.data, s.vel_mps.data, s.omega_radps.data})
            bytes.append(reinterpret_cast<const char*>(d), 3 * sizeof(double));
        bytes.append(reinterpret_cast<const char*>(s.R.data), sizeof s.R.data);
        return bytes;
    };
    EXPECT_EQ(fly(1), fly(1));
}

}  // namespace
}  // namespace flighttest
