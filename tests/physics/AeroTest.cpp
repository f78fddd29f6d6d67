// The atmosphere, airfoils, control surfaces, drag and the aerodynamic helpers.
#include "FlightFixture.h"
#include "api/VesselRecord.h"
#include "core/Vessel.h"
#include "physics/Atmosphere.h"
#include "physics/Forces.h"

namespace flighttest {
namespace {

TEST(Atmosphere, MatchesTheStandardTables) {
    struct Case {
        double alt_m, density, pressure, temperature;
    } cases[] = {
        {0.0, 1.2250, 101325.0, 288.15},        {5000.0, 0.73643, 54048.3, 255.676},
        {11000.0, 0.36480, 22699.9, 216.774},  // geometric 11 km is a little below the tropopause
        {20000.0, 0.088910, 5529.30, 216.650},  {50000.0, 1.0269e-3, 79.779, 270.650},
        {80000.0, 1.8458e-5, 1.05247, 198.639},
    };
    for (const Case& c : cases) {
        host::physics::AtmosphereSample s = host::physics::AtmosphereAt(c.alt_m);
        EXPECT_NEAR(s.density_kgpm3, c.density, c.density * 2e-4) << c.alt_m;
        EXPECT_NEAR(s.pressure_Pa, c.pressure, c.pressure * 2e-4) << c.alt_m;
        EXPECT_NEAR(s.temperature_K, c.temperature, 0.01) << c.alt_m;
    }
    EXPECT_NEAR(host::physics::AtmosphereAt(0.0).speedOfSound_mps, 340.294, 0.01);
    host::physics::AtmosphereSample vac = host::physics::AtmosphereAt(2500001.0);
    EXPECT_EQ(vac.density_kgpm3, 0.0);
    EXPECT_EQ(vac.pressure_Pa, 0.0);
}

// Above 86 km the thermosphere goes on, as the simulator's Earth has it, to
// 2500 km: against the 1976 standard's tables of the high atmosphere (an
// exospheric temperature of 1000 K, near the host's mean one), within what the
// two models' differing temperatures leave, and falling off without a step.
TEST(Atmosphere, TheThermosphereGoesOnTo2500Km) {
    struct Case {
        double alt_m, density;
    } cases[] = {
        {100e3, 5.604e-7},  {150e3, 2.076e-9},  {200e3, 2.541e-10}, {300e3, 1.916e-11},
        {400e3, 2.803e-12}, {500e3, 5.215e-13}, {800e3, 1.136e-14}, {1000e3, 3.561e-15},
    };
    for (const Case& c : cases) {
        const double rho = host::physics::AtmosphereAt(c.alt_m).density_kgpm3;
        EXPECT_GT(rho, c.density * 0.7) << c.alt_m;
        EXPECT_LT(rho, c.density * 1.4) << c.alt_m;
    }
    double last = host::physics::AtmosphereAt(85000.0).density_kgpm3;
    for (double h = 85500.0; h <= 2500e3; h += 500.0) {
        const host::physics::AtmosphereSample s = host::physics::AtmosphereAt(h);
        ASSERT_GT(s.density_kgpm3, 0.0) << h;
        ASSERT_LT(s.density_kgpm3, last) << h;
        ASSERT_GT(s.density_kgpm3, last * 0.8) << h;  // no step anywhere
        ASSERT_GT(s.speedOfSound_mps, 0.0) << h;
        last = s.density_kgpm3;
    }
    const double top = host::physics::AtmosphereAt(1200e3).temperature_K;
    EXPECT_NEAR(top, host::physics::ExosphericTemperature(), 5.0);
}

// What the airfoil's coefficient function was asked and what it answers.
struct Probe {
    double angle = -99.0, mach = -1.0, re = -1.0;
    double cl = 0.0, cm = 0.0, cd = 0.0;
    VESSEL* vessel = nullptr;
};

void ProbeCoeffs(VESSEL* v, double aoa, double M, double Re, void* ctx, double* cl, double* cm,
                 double* cd) {
    auto* p = static_cast<Probe*>(ctx);
    p->vessel = v;
    p->angle = aoa;
    p->mach = M;
    p->re = Re;
    *cl = p->cl;
    *cm = p->cm;
    *cd = p->cd;
}

class AeroWorld : public FlightWorld {
  protected:
    // A level box 1 m up (density 1.2249 kg/m^3) whose air velocity in its own frame is air.
    VESSEL& Glider(const VECTOR3& air) {
        VESSEL& v = FlyingBox("Glider", 1.0);
        MATRIX3 R;
        v.GetRotationMatrix(R);
        VECTOR3 g = _V(R.m11 * air.x + R.m12 * air.y + R.m13 * air.z,
                       R.m21 * air.x + R.m22 * air.y + R.m23 * air.z,
                       R.m31 * air.x + R.m32 * air.y + R.m33 * air.z);
        VECTOR3 ground = GroundVelocity(host::RecordOf(v).state.pos_m);
        host::RecordOf(v).state.vel_mps = _V(ground.x + g.x, ground.y + g.y, ground.z + g.z);
        return v;
    }
    host::physics::Loads LoadsOf(VESSEL& v) {
        return host::physics::StepLoads(world.Earth(), host::RecordOf(v), 0.0);
    }
    double Q(VESSEL& v, double speed) { return 0.5 * v.GetAtmDensity() * speed * speed; }
};

TEST_F(AeroWorld, VerticalAirfoilLiftAndDragAtAngleOfAttack) {
    const double alpha = 8.0 * RAD, speed = 60.0;
    // Descending through the air: it comes from below, at +8 degrees.
    VESSEL& v = Glider(_V(0, -speed * std::sin(alpha), speed * std::cos(alpha)));
    Probe probe{};
    probe.cl = 0.9;
    probe.cd = 0.05;
    v.CreateAirfoil3(LIFT_VERTICAL, _V(0, 0, 0), ProbeCoeffs, &probe, 2.0, 10.0, 6.0);
    host::physics::Loads l = LoadsOf(v);
    EXPECT_NEAR(probe.angle, alpha, 1e-12);
    EXPECT_EQ(probe.vessel, &v);
    EXPECT_NEAR(probe.mach, speed / 340.29, 1e-4);
    EXPECT_NEAR(probe.re, v.GetAtmDensity() * speed * 2.0 / 1.7894e-5, 1.0);
    const double q = Q(v, speed);
    EXPECT_NEAR(q, 0.5 * 1.22488 * 3600.0, 0.5);
    // Lift perpendicular to the airflow, tilted forward; drag against it.
    const double lift = q * 10.0 * 0.9, drag = q * 10.0 * 0.05;
    EXPECT_VEC_NEAR(l.force_N,
                    _V(0, lift * std::cos(alpha) + drag * std::sin(alpha),
                       lift * std::sin(alpha) - drag * std::cos(alpha)),
                    1e-6);
    EXPECT_VEC_NEAR(l.torque_Nm, _V(0, 0, 0), 1e-9);
}

TEST_F(AeroWorld, AirfoilForceActsAtItsPointAndItsMomentTurnsTheNoseToTheLift) {
    VESSEL& v = Glider(_V(0, 0, 50.0));
    Probe probe{};
    probe.cl = 1.0;
    probe.cm = 0.1;
    v.CreateAirfoil3(LIFT_VERTICAL, _V(0, 0, -4.0), ProbeCoeffs, &probe, 1.5, 2.0, 1.0);
    host::physics::Loads l = LoadsOf(v);
    const double q = Q(v, 50.0);
    EXPECT_NEAR(probe.angle, 0.0, 1e-15);
    // Lift q S up at 4 m behind the centre: r x F = (0, 0, -4) x (0, qS, 0) = (4 qS, 0, 0),
    // a nose-down turn; the moment q S c cm turns the nose up: -x.
    EXPECT_NEAR(l.torque_Nm.x, 4.0 * q * 2.0 - q * 2.0 * 1.5 * 0.1, 1e-6);
}

TEST_F(AeroWorld, HorizontalAirfoilWorksWithSideslip) {
    const double beta = 5.0 * RAD, speed = 40.0;
    VESSEL& v =
        Glider(_V(-speed * std::sin(beta), 0, speed * std::cos(beta)));  // air from the left
    Probe probe{};
    probe.cl = 0.4;
    v.CreateAirfoil3(LIFT_HORIZONTAL, _V(0, 0, 0), ProbeCoeffs, &probe, 0.0, 3.0, 1.0);
    host::physics::Loads l = LoadsOf(v);
    EXPECT_NEAR(probe.angle, beta, 1e-12);
    EXPECT_EQ(probe.re, 0.0);  // chord 0
    const double lift = Q(v, speed) * 3.0 * 0.4;
    EXPECT_VEC_NEAR(l.force_N, _V(lift * std::cos(beta), 0, lift * std::sin(beta)), 1e-6);
}

TEST_F(AeroWorld, ControlSurfacesFollowTheirLevelsAndTheAttitudeControls) {
    const double speed = 30.0;
    VESSEL& v = Glider(_V(0, 0, speed));
    v.CreateControlSurface2(AIRCTRL_ELEVATOR, 2.0, 1.5, _V(0, 0, -5.0));
    v.CreateControlSurface2(AIRCTRL_AILERON, 1.0, 1.0, _V(-3.0, 0, 0));   // left: negative x axis
    v.CreateControlSurface2(AIRCTRL_RUDDER, 1.5, 2.0, _V(0, 1.0, -6.0));  // automatic: y axis
    const double q = Q(v, speed);
    struct Case {
        double elevator, aileron, rudder;
        VECTOR3 force;
    } cases[] = {
        {0.5, 0.0, 0.0, _V(0, -0.5 * 2.0 * q * 1.5, -0.5 * 2.0 * q)},
        {-1.0, 0.0, 0.0, _V(0, 2.0 * q * 1.5, -2.0 * q)},
        {0.0, 1.0, 0.0, _V(0, q, -q)},  // the left aileron lifts its side: bank right
        {0.0, 0.0, 0.5, _V(-0.5 * 1.5 * q * 2.0, 0, -0.5 * 1.5 * q)},  // pushes the tail left
        {0.0, 0.0, -1.0, _V(1.5 * q * 2.0, 0, -1.5 * q)},
    };
    for (const Case& c : cases) {
        v.SetControlSurfaceLevel(AIRCTRL_ELEVATOR, c.elevator);
        v.SetControlSurfaceLevel(AIRCTRL_AILERON, c.aileron);
        v.SetControlSurfaceLevel(AIRCTRL_RUDDER, c.rudder);
        SCOPED_TRACE(c.elevator + 10.0 * c.aileron + 100.0 * c.rudder);
        EXPECT_VEC_NEAR(LoadsOf(v).force_N, c.force, 1e-6);
    }
    // Pitch-up on the attitude controls drives the elevator up, unless the control mode leaves it.
    v.SetControlSurfaceLevel(AIRCTRL_AILERON, 0.0);
    v.SetControlSurfaceLevel(AIRCTRL_RUDDER, 0.0);
    v.SetControlSurfaceLevel(AIRCTRL_ELEVATOR, 0.0);
    PROPELLANT_HANDLE p = v.CreatePropellantResource(1.0);
    THRUSTER_HANDLE t = v.CreateThruster(_V(0, 0, 1), _V(0, 0, 0), 0.0, p);
    v.CreateThrusterGroup(&t, 1, THGROUP_ATT_PITCHUP);
    v.SetThrusterGroupLevel(THGROUP_ATT_PITCHUP, 1.0);
    EXPECT_VEC_NEAR(LoadsOf(v).force_N, _V(0, -2.0 * q * 1.5, -2.0 * q), 1e-6);
    v.SetADCtrlMode(0);
    EXPECT_VEC_NEAR(LoadsOf(v).force_N, _V(0, 0, 0), 1e-9);
}

TEST_F(AeroWorld, BodyDragFromCoefficientsAndCrossSections) {
    VESSEL& v = Glider(_V(3.0, -4.0, -12.0));  // |v| = 13 m/s
    v.SetCW(0.3, 0.5, 0.6, 0.9);
    v.SetCrossSections(_V(10.0, 20.0, 5.0));
    const double k = 0.5 * v.GetAtmDensity() * 13.0;
    EXPECT_VEC_NEAR(LoadsOf(v).force_N,
                    _V(-k * 3.0 * 0.6 * 10.0, k * 4.0 * 0.9 * 20.0, k * 12.0 * 0.5 * 5.0), 1e-9);
}

TEST_F(AeroWorld, MomentScalesTurnTheNoseIntoTheAirflowAndRollAwayFromASlip) {
    // Flying nose up by 10 degrees and slipping left by 5: the pitch moment turns
    // the nose down (+x), the bank moment rolls right (-z).
    const double alpha = 10.0 * RAD, beta = 5.0 * RAD, speed = 50.0;
    VESSEL& v = Glider(_V(-speed * std::sin(beta), -speed * std::sin(alpha), speed));
    const double sa = speed * std::sin(alpha), sb = speed * std::sin(beta);
    const double q = Q(v, std::sqrt(sa * sa + sb * sb + speed * speed));
    const double a = std::atan2(sa, speed), b = std::atan2(sb, speed);
    EXPECT_VEC_NEAR(LoadsOf(v).torque_Nm, _V(0, 0, 0), 1e-9);  // both scales 0 by default
    v.SetPitchMomentScale(0.0001);
    v.SetBankMomentScale(0.0002);
    EXPECT_VEC_NEAR(LoadsOf(v).torque_Nm, _V(0.0001 * q * a, 0, -0.0002 * q * b), 1e-9);
}

TEST_F(AeroWorld, AirspeedVectorsInTheVesselAndHorizonFrames) {
    VESSEL& v = Glider(_V(1.0, 2.0, 3.0));
    VECTOR3 ship, hor;
    EXPECT_TRUE(v.GetShipAirspeedVector(ship));
    EXPECT_VEC_NEAR(ship, _V(1, 2, 3), 1e-12);
    // Level and heading north at (0, 0): right is east, up is up, forward is north.
    EXPECT_TRUE(v.GetHorizonAirspeedVector(hor));
    EXPECT_VEC_NEAR(hor, _V(1, 2, 3), 1e-12);
    EXPECT_NEAR(v.GetAirspeed(), std::sqrt(14.0), 1e-12);
    VECTOR3 focus;
    oapiSetFocusObject(v.GetHandle());
    EXPECT_TRUE(oapiGetFocusShipAirspeedVector(&focus));
    EXPECT_VEC_NEAR(focus, ship, 0.0);
}

TEST(AeroHelpers, InducedAndWaveDrag) {
    EXPECT_NEAR(oapiGetInducedDrag(0.8, 6.0, 0.9), 0.64 / (PI * 5.4), 1e-15);
    struct Case {
        double M, cd;
    } cases[] = {{0.5, 0.0}, {0.75, 0.0}, {0.9, 0.06},
                 {1.0, 0.1}, {1.5, 0.1},  {3.0, 0.1 * std::sqrt((2.25 - 1.0) / (9.0 - 1.0))}};
    for (const Case& c : cases)
        EXPECT_NEAR(oapiGetWaveDrag(c.M, 0.75, 1.0, 1.5, 0.1), c.cd, 1e-15) << c.M;
}

}  // namespace
}  // namespace flighttest
