#include "physics/Atmosphere.h"

#include <cmath>
#include <functional>
#include <vector>

#include "OrbiterAPI.h"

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

AtmosphereSample Standard1976(double alt) {
    AtmosphereSample s;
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

// ---------------------------------------------------------------------------
// Jacchia 1971 above 90 km.

constexpr double kGasConstant_JpmolK = 8.31432;
constexpr double kAvogadro = 6.022169e26;            // [1/kmol]
constexpr double kEarthRadiusJacchia_km = 6356.766;  // for g(z)
constexpr double kT90_K = 183.0;                     // at the model's base
constexpr double kRho90_kgpm3 = 3.46e-6;
constexpr double kZx_km = 125.0;  // the temperature profile's inflection height
constexpr double kSeaLevelMolarMass = 28.960;

struct Gas {
    double molarMass;         // [kg/kmol]
    double seaLevelShare;     // by volume
    double thermalDiffusion;  // alpha
};
enum { kN2, kO2, kO, kAr, kHe, kH, kGases };
constexpr Gas kGas[kGases] = {
    {28.0134, 0.78110, 0.0},  {31.9988, 0.20955, 0.0},    {15.9994, 0.0, 0.0},
    {39.948, 9.3432e-3, 0.0}, {4.0026, 6.1471e-6, -0.38}, {1.00797, 0.0, 0.0},
};

double Gravity(double z_km) {
    const double r = 1.0 + z_km / kEarthRadiusJacchia_km;
    return kG0_mps2 / (r * r);
}

// The temperature at z km for the exospheric temperature tInf: a polynomial
// from 90 km to the inflection at 125 km, then an arctangent approach.
double Temperature(double z, double tInf) {
    const double tx = 371.6678 + 0.0518806 * tInf - 294.3505 * std::exp(-0.00216222 * tInf);
    if (z <= kZx_km) {
        constexpr double c[5] = {-89284375.0, 3542400.0, -52687.5, 340.5, -0.8};
        const double poly = c[0] + z * (c[1] + z * (c[2] + z * (c[3] + z * c[4])));
        return tx + (tx - kT90_K) / 1500625.0 * poly;  // 35^4
    }
    const double gx = 1.9 * (tx - kT90_K) / (kZx_km - 90.0);
    const double a = 2.0 / PI * (tInf - tx);
    const double d = z - kZx_km;
    return tx + a * std::atan(gx / a * d * (1.0 + 4.5e-6 * std::pow(d, 2.5)));
}

// The mean molar mass of the mixed air from 90 to 100 km, as oxygen dissociates.
double MixedMolarMass(double z) {
    constexpr double a[7] = {28.82678,    -7.40066e-2, -1.19407e-2, 4.51103e-4,
                             -8.21895e-6, 1.07561e-5,  -6.97444e-8};
    const double u = z - 90.0;
    double m = 0.0;
    for (int n = 6; n >= 0; --n) m = m * u + a[n];
    return m;
}

// The thermosphere worked out once, on a 1 km grid from 90 to 2500 km: the
// logarithm of the density, the temperature and the mean molar mass.
struct Thermosphere {
    static constexpr double kStep_km = 1.0;
    std::vector<double> logRho, temperature, molarMass;

    Thermosphere() {
        const double tInf = ExosphericTemperature();
        const int n = static_cast<int>((kAtmosphereTop_m - kThermosphereBase_m) / 1000.0) + 1;
        logRho.resize(n);
        temperature.resize(n);
        molarMass.resize(n);
        // Simpson's rule on a finer grid between the nodes.
        constexpr int kSub = 10;
        const double h = kStep_km / kSub;
        // 90 to 100 km: the barometric equation with the mixed air's molar mass.
        auto mixedIntegrand = [&](double z) {
            return MixedMolarMass(z) * Gravity(z) * 1000.0 /
                   (kGasConstant_JpmolK * 1000.0 * Temperature(z, tInf));
        };
        // Above 100 km: the integral of g / (R T), which each gas takes times its molar mass.
        auto diffusiveIntegrand = [&](double z) {
            return Gravity(z) * 1000.0 / (kGasConstant_JpmolK * 1000.0 * Temperature(z, tInf));
        };
        double integral = 0.0;  // of the integrand in use, from its region's base
        double n100[kGases] = {};
        double t100 = 0.0, t500 = 0.0;
        double integral500 = 0.0;
        const double m90 = MixedMolarMass(90.0);
        for (int i = 0; i < n; ++i) {
            const double z = 90.0 + i * kStep_km;
            const double t = Temperature(z, tInf);
            temperature[i] = t;
            if (i > 0) {
                const double z0 = z - kStep_km;
                auto f = z <= 100.0 ? std::function<double(double)>(mixedIntegrand)
                                    : std::function<double(double)>(diffusiveIntegrand);
                double sum = f(z0) + f(z);
                for (int k = 1; k < kSub; ++k) sum += f(z0 + k * h) * (k % 2 ? 4.0 : 2.0);
                integral += sum * h / 3.0;
            }
            if (z <= 100.0) {
                const double m = MixedMolarMass(z);
                const double rho = kRho90_kgpm3 * (m / m90) * (kT90_K / t) * std::exp(-integral);
                logRho[i] = std::log(rho);
                molarMass[i] = m;
                if (z == 100.0) {
                    // The gases at 100 km: oxygen partly dissociated, the rest as mixed.
                    const double n0 = rho * kAvogadro / kSeaLevelMolarMass;
                    for (int g : {kN2, kAr, kHe}) n100[g] = kGas[g].seaLevelShare * n0;
                    n100[kO] = 2.0 * n0 * (kSeaLevelMolarMass / m - 1.0);
                    n100[kO2] = n0 * (1.0 + kGas[kO2].seaLevelShare - kSeaLevelMolarMass / m);
                    t100 = t;
                    integral = 0.0;
                }
                continue;
            }
            double rho = 0.0, count = 0.0;
            for (int g = 0; g < kGases; ++g) {
                double ng = 0.0;
                if (g == kH) {
                    if (z < 500.0) continue;
                    if (z == 500.0) {
                        t500 = t;
                        integral500 = integral;
                    }
                    // Hydrogen from 500 km, its density there a function of the temperature.
                    const double lt = std::log10(t500);
                    const double nH500 = std::pow(10.0, 73.13 - 39.4 * lt + 5.5 * lt * lt) * 1e6;
                    ng = nH500 * (t500 / t) *
                         std::exp(-kGas[kH].molarMass * (integral - integral500));
                } else {
                    ng = n100[g] * std::pow(t100 / t, 1.0 + kGas[g].thermalDiffusion) *
                         std::exp(-kGas[g].molarMass * integral);
                }
                rho += ng * kGas[g].molarMass / kAvogadro;
                count += ng;
            }
            logRho[i] = std::log(rho);
            molarMass[i] = count > 0.0 ? rho * kAvogadro / count : kGas[kH].molarMass;
        }
    }
};

const Thermosphere& TheThermosphere() {
    static const Thermosphere t;
    return t;
}

AtmosphereSample Jacchia(double alt) {
    const Thermosphere& th = TheThermosphere();
    const double x = (alt - kThermosphereBase_m) / 1000.0 / Thermosphere::kStep_km;
    const size_t last = th.logRho.size() - 1;
    size_t i = static_cast<size_t>(x);
    if (i >= last) i = last - 1;
    const double f = x - static_cast<double>(i);
    AtmosphereSample s;
    s.density_kgpm3 = std::exp(th.logRho[i] + f * (th.logRho[i + 1] - th.logRho[i]));
    s.temperature_K = th.temperature[i] + f * (th.temperature[i + 1] - th.temperature[i]);
    const double m = th.molarMass[i] + f * (th.molarMass[i + 1] - th.molarMass[i]);
    const double r = kGasConstant_JpmolK * 1000.0 / m;  // [J/(kg K)]
    s.pressure_Pa = s.density_kgpm3 * r * s.temperature_K;
    s.speedOfSound_mps = std::sqrt(kGamma * r * s.temperature_K);
    return s;
}

AtmosphereSample Compute(double alt) {
    if (alt > kAtmosphereTop_m) return {};
    if (alt <= kStandardAtmosphereTop_m) return Standard1976(alt);
    if (alt >= kThermosphereBase_m) return Jacchia(alt);
    // Between the two models: density and pressure log-linear, temperature linear.
    const AtmosphereSample a = Standard1976(kStandardAtmosphereTop_m);
    const AtmosphereSample b = Jacchia(kThermosphereBase_m);
    const double f =
        (alt - kStandardAtmosphereTop_m) / (kThermosphereBase_m - kStandardAtmosphereTop_m);
    AtmosphereSample s;
    s.density_kgpm3 = std::exp(std::log(a.density_kgpm3) * (1 - f) + std::log(b.density_kgpm3) * f);
    s.pressure_Pa = std::exp(std::log(a.pressure_Pa) * (1 - f) + std::log(b.pressure_Pa) * f);
    s.temperature_K = a.temperature_K * (1 - f) + b.temperature_K * f;
    s.speedOfSound_mps = a.speedOfSound_mps * (1 - f) + b.speedOfSound_mps * f;
    return s;
}

}  // namespace

double ExosphericTemperature() {
    constexpr double kFlux = 140.0;         // F10.7, mean activity
    constexpr double kKp = 2.0;             // quiet geomagnetic field
    constexpr double kDayNightMean = 1.15;  // the diurnal bulge's mean over the globe
    const double nightMinimum = 379.0 + 3.24 * kFlux;
    return nightMinimum * kDayNightMean + 28.0 * kKp + 0.03 * std::exp(kKp);
}

AtmosphereSample ExponentialAtmosphereAt(double alt, double p0, double rho0, double gasConstant,
                                         double gamma, double g0, double altLimit) {
    AtmosphereSample s;
    if (!(alt <= altLimit) || p0 <= 0.0 || rho0 <= 0.0 || gasConstant <= 0.0 || g0 <= 0.0) return s;
    const double t = p0 / (rho0 * gasConstant);
    const double fall = std::exp(-std::fmax(alt, 0.0) * g0 / (gasConstant * t));
    s.temperature_K = t;
    s.density_kgpm3 = rho0 * fall;
    s.pressure_Pa = p0 * fall;
    s.speedOfSound_mps = std::sqrt(gamma * gasConstant * t);
    return s;
}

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
