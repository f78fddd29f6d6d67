#include "physics/Atmosphere.h"

#include <cmath>

namespace host::physics {
namespace {

constexpr double kG0_mps2 = 9.80665;
constexpr double kRAir_JpkgK = 287.05287;  // gas constant of dry air
constexpr double kGamma = 1.4;
constexpr double kEarthRadiusForGeopotential_m = 6356766.0;

struct Layer {
    double base_m;  // geopotential height of the layer's base
    double baseT_K;
    double lapse_Kpm;  // temperature gradient
    double baseP_Pa;
};

// Base pressures follow from integrating the layers below; the table keeps them
// to the figures the standard publishes.
constexpr Layer kLayers[] = {
    {0.0, 288.15, -0.0065, 101325.0},    {11000.0, 216.65, 0.0, 22632.06},
    {20000.0, 216.65, 0.001, 5474.889},  {32000.0, 228.65, 0.0028, 868.0187},
    {47000.0, 270.65, 0.0, 110.9063},    {51000.0, 270.65, -0.0028, 66.93887},
    {71000.0, 214.65, -0.002, 3.956420},
};

AtmosphereSample Compute(double alt) {
    AtmosphereSample s;
    if (alt > kAtmosphereTop_m) return s;
    double h = kEarthRadiusForGeopotential_m * alt / (kEarthRadiusForGeopotential_m + alt);
    const Layer* layer = &kLayers[0];
    for (const Layer& l : kLayers)
        if (h >= l.base_m) layer = &l;
    double dh = h - layer->base_m;
    double T = layer->baseT_K + layer->lapse_Kpm * dh;
    double p;
    if (layer->lapse_Kpm == 0.0) {
        p = layer->baseP_Pa * std::exp(-kG0_mps2 * dh / (kRAir_JpkgK * layer->baseT_K));
    } else {
        p = layer->baseP_Pa *
            std::pow(layer->baseT_K / T, kG0_mps2 / (kRAir_JpkgK * layer->lapse_Kpm));
    }
    s.temperature_K = T;
    s.pressure_Pa = p;
    s.density_kgpm3 = p / (kRAir_JpkgK * T);
    s.speedOfSound_mps = std::sqrt(kGamma * kRAir_JpkgK * T);
    return s;
}

}  // namespace

AtmosphereSample AtmosphereAt(double alt) {
    // The physics and the modules ask again and again at a few heights (landed
    // vessels of a few classes, a vessel's step and its callbacks): the answers
    // for the last few heights are kept.
    constexpr int kKept = 8;
    static double keptAlt[kKept] = {};
    static AtmosphereSample kept[kKept];
    static int keptCount = 0, nextSlot = 0;
    for (int k = 0; k < keptCount; ++k)
        if (keptAlt[k] == alt) return kept[k];
    const AtmosphereSample s = Compute(alt);
    if (alt == alt) {  // NaN is never kept: it would never be found again
        keptAlt[nextSlot] = alt;
        kept[nextSlot] = s;
        nextSlot = (nextSlot + 1) % kKept;
        if (keptCount < kKept) ++keptCount;
    }
    return s;
}

}  // namespace host::physics
