// What the flight panel of "simhost fly" shows of the focus vessel, read the
// way a pilot's instruments would: flight state from the VESSEL calls, the
// vessel's own items (gear, doors, ignition, crew, cargo) from the state it
// saves, and the rotor from its visuals (the full-turn animation and whether
// the disc mesh shows). Kept apart from the terminal so tests can read it.
#pragma once

#include <string>
#include <vector>

namespace host {
class World;
class Vessel;
}  // namespace host

namespace simhost::fly {

struct Nearby {
    std::string name;
    double distance_m = 0.0;
    double bearing_deg = 0.0;  // compass bearing from the focus vessel, 0 to 360
};

struct Panel {
    bool hasFocus = false;
    std::string vessel, className;
    double alt_m = 0, vspeed_mps = 0, airspeed_mps = 0, groundspeed_mps = 0;
    double heading_deg = 0, pitch_deg = 0, bank_deg = 0;
    // The direction of motion over the ground, when it moves: the compass track
    // and the drift, how far the track lies right (+) or left (-) of the nose.
    bool moving = false;
    double track_deg = 0, drift_deg = 0;
    // The navigation modes running ("hold altitude 25.3 m", "kill rotation").
    std::vector<std::string> navmodes;
    bool onGround = false;
    std::string engine;  // "running", "stopped"; empty when the vessel does not say
    std::string rotor;   // "stopped", "starting", "spinning", "slowing", "disc shown"; empty: none
    bool hasHover = false;
    double hoverLevel = 0, hoverMax_N = 0;
    std::string gear;                // "down", "up", "raising 40 %", ...; empty: none
    std::vector<std::string> doors;  // "closed", "open", "opening 25 %", ... for door 1, 2, ...
    double fuel_kg = 0, fuelMax_kg = 0, mass_kg = 0;
    std::vector<std::string> crew;   // "Capt John Smith (41)"
    std::vector<std::string> cargo;  // "slot 0: Crate 350 kg"
    std::vector<Nearby> nearby;      // nearest first
};

class PanelReader {
  public:
    // Slower over the ground than this, the vessel has no track to show.
    static constexpr double kMoving_mps = 0.2;
    // Vessels farther than this are not listed as nearby.
    static constexpr double kNearby_m = 5000.0;
    static constexpr size_t kMaxNearby = 8;

    Panel Read(host::World& world);

  private:
    std::string RotorState(host::World& world, host::Vessel& v, const std::string& engine);

    // The rotor animation as last seen, to tell a turning rotor from a still one.
    std::string lastVessel_;
    double lastRotorState_ = -1.0;
    double lastRotorTime_ = -1.0;
    bool rotorTurning_ = false;
};

}  // namespace simhost::fly
