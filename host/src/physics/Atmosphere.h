// The 1976 standard atmosphere from the ground up to 86 km geometric height,
// vacuum above it.
#pragma once

namespace host::physics {

struct AtmosphereSample {
    double density_kgpm3 = 0.0;
    double pressure_Pa = 0.0;
    double temperature_K = 0.0;
    double speedOfSound_mps = 0.0;  // 0 in vacuum
};

constexpr double kSeaLevelDensity_kgpm3 = 1.225;
constexpr double kAtmosphereTop_m = 86000.0;

// Below the ground the sea-level layer is extended downwards.
AtmosphereSample AtmosphereAt(double altitude_m);

}  // namespace host::physics
