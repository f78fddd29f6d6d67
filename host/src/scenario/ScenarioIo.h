// Loading a world from a scenario and saving a world as a scenario.
#pragma once

#include <string>

namespace host {

class World;
struct Scenario;

// Creates the scenario's vessels (set-up, their lines, then every post-creation),
// sets the focus and the date. False with a "file:line: message" on failure.
bool LoadScenario(World& world, const Scenario& scenario, std::string& error);
bool LoadScenarioFile(World& world, const std::string& path, std::string& error);

// The whole world as scenario text, every vessel's block by its clbkSaveState.
std::string FormatWorldScenario(World& world);
bool SaveScenarioFile(World& world, const std::string& path, std::string& error);

}  // namespace host
