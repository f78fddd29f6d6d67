// Earth's atmosphere as the simulator has it: the 1976 standard atmosphere from
// the ground up to 86 km geometric height, then Jacchia's 1971 thermosphere
// (temperature from 183 K at 90 km toward the exospheric temperature, mixed air
// up to 100 km, each gas in diffusive equilibrium above) up to 2500 km, the
// top of the simulator's model (its Jacchia-71 with Gill's extension); vacuum
// above it. Between 86 and 90 km the two are joined log-linearly. And a simple
// isothermal exponential atmosphere for other bodies, from their configuration.
#pragma once

namespace host::physics {

struct AtmosphereSample {
    double density_kgpm3 = 0.0;
    double pressure_Pa = 0.0;
    double temperature_K = 0.0;
    double speedOfSound_mps = 0.0;  // 0 in vacuum
};

constexpr double kSeaLevelDensity_kgpm3 = 1.225;
constexpr double kStandardAtmosphereTop_m = 86000.0;  // where the 1976 tables end
constexpr double kThermosphereBase_m = 90000.0;       // where Jacchia's model starts
constexpr double kAtmosphereTop_m = 2500e3;           // vacuum above

// The thermosphere's exospheric temperature [K]: Jacchia's night-time minimum
// 379 + 3.24 F10.7 for a mean solar flux (F10.7 = 140), its day-night mean, and
// the heating of a quiet geomagnetic field (Kp = 2): a global mean, the same at
// every place and time.
double ExosphericTemperature();

// Below the ground the sea-level layer is extended downwards.
AtmosphereSample AtmosphereAt(double altitude_m);

// Isothermal air of a body: temperature p0 / (rho0 R), scale height R T / g,
// density and pressure falling off exponentially up to altLimit, vacuum above.
AtmosphereSample ExponentialAtmosphereAt(double altitude_m, double p0_Pa, double rho0_kgpm3,
                                         double gasConstant, double gamma, double g0_mps2,
                                         double altLimit_m);

}  // namespace host::physics
