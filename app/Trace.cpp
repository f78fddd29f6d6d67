// The run's trace: one CSV row per vessel on every N-th step, in the vessels'
// order. Angles in degrees, everything else SI; numbers in fixed formats so
// that two runs of one scenario give the same bytes.
#include "Trace.h"

#include <cmath>
#include <cstdio>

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
void AppendName(std::string& out, const std::string& name) {
    if (name.find_first_of(",\"") == std::string::npos) {
        out += name;
        return;
    }
    out.push_back('"');
    for (char c : name) {
        if (c == '"') out.push_back('"');
        out.push_back(c);
    }
    out.push_back('"');
}

// speed is relative to the planet's centre in the global frame; groundspeed and
// airspeed are over the turning ground, which the air turns with (there is no wind).
void AppendRow(std::string& out, double t, const host::physics::Planet& planet,
               const host::Vessel& v) {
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
    char text[512];
    std::snprintf(text, sizeof text, "%.4f,", t);
    out += text;
    AppendName(out, v.Name());
    std::snprintf(text, sizeof text,
                  ",%d,%.3f,%.7f,%.7f,%.2f,%.2f,%.2f,%.4f,%.4f,%.4f,%.3f,%.3f,%.3f,%.4f\n",
                  s.landed ? 1 : 0, VesselAltitude(planet, v), lng * DEG, lat * DEG, heading * DEG,
                  a.pitch_rad * DEG, a.bank_rad * DEG, speed, vspeed, groundspeed, MassOf(v),
                  v.params.emptyMass_kg, propellant, groundspeed);
    out += text;
}

}  // namespace

bool Trace::Open(const std::string& path, int every, std::string& error) {
    platform::AtomicFile::Options o;
    o.text = true;
    o.followable = true;
    std::string why;
    path_ = path;
    if (!file_.Open(path, o, why)) {
        error = "cannot write trace file " + path + ": " + why;
        return false;
    }
    every_ = every < 1 ? 1 : every;
    if (!file_.Write(kHeader)) return Failure(error);
    return true;
}

bool Trace::Sample(const host::World& world, std::string& error) {
    if (!file_.IsOpen() || world.StepCount() % static_cast<uint64_t>(every_) != 0) return true;
    rows_.clear();
    for (const host::Vessel* v : world.Vessels())
        AppendRow(rows_, world.SimTime(), world.Earth(), *v);
    return file_.Write(rows_) || Failure(error);
}

bool Trace::Close(std::string& error) {
    if (file_.Failed()) {
        file_.Abandon();  // its failure ended the run, and was said then
        return true;
    }
    if (!file_.IsOpen()) return true;
    std::string why;
    if (file_.Commit(why)) return true;
    error = "cannot write trace file " + path_ + ": " + why;
    return false;
}

bool Trace::Failure(std::string& error) const {
    error = "cannot write trace file " + path_ + ": " + file_.Failure();
    return false;
}

}  // namespace simhost
