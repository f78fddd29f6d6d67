// Vessels of a scenario that the host keeps without flying them as written:
// vessels of another body and children that no parent here can hold are held
// (their blocks written back as read), and a stand-in for an absent module keeps
// the lines it does not take.
#pragma once

#include <string>
#include <vector>

#include "scenario/ScenarioFile.h"

namespace host {

class World;
class Vessel;

// The body a vessel's STATUS line names when the world has no such body; empty otherwise.
std::string OtherBody(const World& world, const ScenarioVessel& sv);
// Whether the block places the vessel itself, not only through its parent.
bool HasOwnPlace(const ScenarioVessel& sv);
// A child whose only place is its parent, hung by a point that it or its parent
// lacks because that one stands in for an absent module: it cannot be placed.
bool CannotBeHung(World& world, const Scenario& scenario, const ScenarioVessel& sv);
// The vessel is not flown; its block is kept to be written back as it was.
void HoldVessel(World& world, const ScenarioVessel& sv, const std::string& why);
// Each held vessel is written after the flown vessel it followed in the file.
void PlaceHeldVessels(World& world, const Scenario& scenario,
                      const std::vector<const ScenarioVessel*>& held);
// A stand-in for an absent module keeps the lines the host did not take, as
// they stood in the file, so that a save loses none of them.
void KeepUnreadLines(Vessel& v, const ScenarioVessel& sv);

}  // namespace host
