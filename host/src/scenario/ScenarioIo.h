// Loading a world from a scenario and saving a world as a scenario.
#pragma once

#include <optional>
#include <string>

namespace host {

class World;
struct Scenario;

// The date of a run: a given MJD (--mjd) wins over the scenario's; a scenario
// whose Date has no number takes the fallback, and the event log says so.
struct ScenarioDate {
    std::optional<double> given;
    double fallback = 51544.5;           // 2000 Jan 1 12:00: scripted runs stay byte-identical
    std::string fallbackName = "fixed";  // what the event calls it ("fixed", "today")
};

// Creates the scenario's vessels (set-up, their lines, then every post-creation),
// sets the focus and the date. False with a "file:line: message" on failure.
bool LoadScenario(World& world, const Scenario& scenario, std::string& error,
                  const ScenarioDate& date = {});
bool LoadScenarioFile(World& world, const std::string& path, std::string& error,
                      const ScenarioDate& date = {});

// The whole world as scenario text, every vessel's block by its clbkSaveState.
std::string FormatWorldScenario(World& world);
// Saves the world at path (a path of this system), whole or not at all: the
// earlier file stays until the new one is complete on the disk.
bool SaveScenarioFile(World& world, const std::string& path, std::string& error);

}  // namespace host
