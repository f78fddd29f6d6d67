// The standard lines of a vessel's scenario block, written by SaveDefaultState
// and read by ParseScenarioLineEx:
//
//   STATUS Landed Earth | STATUS Orbiting Earth
//   POS lng lat (deg, 7 decimals), HEADING deg (2), ALT m (3)   landed
//   RPOS x y z (m, 3), RVEL x y z (m/s, 4)                      in flight
//   AROT a b c (deg, 3), VROT x y z (deg/s, 4; left out when zero)
//   PRPLEVEL i:level ... (6 decimals; empty tanks left out), FUEL level (input only)
//   THLEVEL i:level ... (thrusters with a held level)
//   DOCKINFO i:j,vessel ..., ATTACHED ci:pi,parent
//   AFCMODE n (when not the default); NAVFREQ ..., XPDR n, IDS ..., RCSMODE n (kept as read)
//
// Position, velocity and attitude go through the vessel status that the loader
// hands on to DefSetStateEx; propellant and thruster levels act on the vessel at
// once; DOCKINFO and ATTACHED wait until every vessel of the scenario exists.
// ALT is written for people and checked when read: a landed vessel's height
// follows from its touchdown points.
#pragma once

#include <vector>

#include "core/Handles.h"

namespace host {
class World;

// Docks and attaches the vessels whose blocks named each other (after loading).
// A link that a stand-in for an absent module cannot make, or that names a
// vessel kept but not flown, is kept as read and reported as an event; the
// children left unattached that way are returned.
std::vector<ObjectId> ResolveScenarioLinks(World& world);

// One warning for each vessel whose block had lines the host does not know,
// naming their keywords (after loading). A module may pass the host lines it
// read itself; the host cannot tell, so it names what it passed over.
void ReportPassedOverLines(World& world);

}  // namespace host
