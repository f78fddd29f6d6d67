// The navigation modes: programmes of the host that fly a vessel's thrusters
// for it, step by step, until they end or are switched off.
//   kill rotation   fires the rotation groups against the turn; it ends by
//                   itself once the vessel is still
//   level horizon   turns the vessel's up axis onto the local vertical and
//                   keeps it there (pitch and bank); the yaw is left to the pilot
//   hold altitude   sets the hover groups to keep an altitude: the one the
//                   vessel had when it started, or one set for it
// Kill rotation and level horizon both fly the attitude: starting one ends the
// other. Hold altitude flies the hover thrusters and runs beside either.
// The orbital attitudes (prograde, retrograde, normal, antinormal) are not
// flown here: starting them is refused.
#pragma once

namespace host {
class World;
class Vessel;
}  // namespace host

namespace host::physics {

// What the navigation modes of one vessel keep between steps.
struct NavmodeState {
    unsigned active = 0;           // bit (1 << mode) of each mode that runs
    double holdAlt_m = 0.0;        // the altitude hold altitude keeps
    bool holdAboveGround = false;  // as given to SetHoverHoldAltitude
    double altErrorSum_ms = 0.0;   // altitude error integrated over time [m s]
};

// Whether this host flies the mode (kill rotation, level horizon, hold altitude).
bool NavmodeFlown(int mode);
// The mode's name in events and on the panel ("hold altitude"); "" for none.
const char* NavmodeName(int mode);
bool NavmodeOn(const Vessel& v, int mode);

// Starts a mode and tells the vessel (clbkNavMode). False when it runs already,
// is not flown here, or the vessel has none of the thrusters it flies.
bool StartNavmode(World& world, Vessel& v, int mode);
// Ends a mode and tells the vessel; false when it was not running. The
// attitude groups go back to 0; the hover keeps its last level.
bool StopNavmode(World& world, Vessel& v, int mode);
// The target of hold altitude, which starts when it is not running.
void SetHoldAltitude(World& world, Vessel& v, double target_m, bool aboveGround);

// Before the forces of a step: the running modes of every vessel set its thrusters.
void RunNavmodes(World& world, double dt);

}  // namespace host::physics
