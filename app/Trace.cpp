// The run's trace: one CSV row per vessel on every N-th step, in the vessels'
// order. Angles in degrees, everything else SI; numbers in fixed formats so
// that two runs of one scenario give the same bytes.
#include "Trace.h"

#include <cmath>

#include "core/World.h"
#include "physics/Ground.h"
#include "physics/Integrator.h"
#include "physics/Planet.h"
#include "physics/VectorMath.h"

namespace simhost {
namespace {

constexpr const char* kHeader =
    "t,vessel,status,alt,lng,lat,heading,pitch,bank,speed,vspeed,airspeed,mass,empty_mass,"
    "propellant,groundspeed\n";

// Vessel names go in quotes when they hold a comma or a quote.
void WriteName(std::FILE* f, const std::string& name) {
    if (name.find_first_of(",\"") == std::string::npos) {
        std::fputs(name.c_str(), f);
        return;
    }
    std::fputc('"', f);
    for (char c : name) {
        if (c == '"') std::fputc('"', f);
        std::fputc(c, f);
    }
    std::fputc('"', f);
}

// speed is relative to the planet's centre in the global frame; groundspeed and
// airspeed are over the turning ground, which the air turns with (there is no wind).
void WriteRow(std::FILE* f, double t, const host::physics::Planet& planet, const host::Vessel& v) {
    using namespace host::physics;
    const host::FlightState& s = v.state;
    Surface sf = planet.SurfaceOf(s.pos_m);
    double lng = s.landed ? s.lng_rad : sf.lng_rad;
    double lat = s.landed ? s.lat_rad : sf.lat_rad;
    HorizonAngles a = planet.AnglesOf(s.R, lng, lat);
    double heading = s.landed ? s.hdg_rad : a.heading_rad;
    double speed = Length(s.vel_mps);
    double groundspeed = Length(s.vel_mps - planet.SurfaceVelocity(s.pos_m));
    double vspeed = Dot(s.vel_mps, Unit(s.pos_m));
    double propellant = 0.0;
    for (const auto& p : v.propulsion.propellants) propellant += p->mass_kg;
    std::fprintf(f, "%.4f,", t);
    WriteName(f, v.Name());
    std::fprintf(f, ",%d,%.3f,%.7f,%.7f,%.2f,%.2f,%.2f,%.4f,%.4f,%.4f,%.3f,%.3f,%.3f,%.4f\n",
                 s.landed ? 1 : 0, VesselAltitude(planet, v), lng * DEG, lat * DEG, heading * DEG,
                 a.pitch_rad * DEG, a.bank_rad * DEG, speed, vspeed, groundspeed, MassOf(v),
                 v.params.emptyMass_kg, propellant, groundspeed);
}

}  // namespace

bool Trace::Open(const std::string& path, int every, std::string& error) {
    Close();
    file_ = std::fopen(path.c_str(), "w");
    if (!file_) {
        error = "cannot write trace file " + path;
        return false;
    }
    every_ = every < 1 ? 1 : every;
    std::fputs(kHeader, file_);
    return true;
}

void Trace::Sample(const host::World& world) {
    if (!file_ || world.StepCount() % static_cast<uint64_t>(every_) != 0) return;
    for (const host::Vessel* v : world.Vessels())
        WriteRow(file_, world.SimTime(), world.Earth(), *v);
}

void Trace::Close() {
    if (file_) std::fclose(file_);
    file_ = nullptr;
}

}  // namespace simhost
