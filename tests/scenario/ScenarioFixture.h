// A small simulator directory for the scenario tests: vessel classes without a
// module (a bare one, a docking one, a carrier with a child point, a load with a
// parent point) and the helicopter with its module. The test runs inside it and returns to where it
// was afterwards.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/EventLog.h"
#include "core/World.h"
#include "support/TempSimRoot.h"

namespace scenariotest {

namespace fs = std::filesystem;

class SimDir : public TempSimRoot {
  public:
    SimDir() {
        Write("Config/Vessels/Bare.cfg", "; no keys\n");
        Write("Config/Vessels/Dockable.cfg",
              "Size = 4\nMass = 2000\nPropellantResource1 = 500\nPropellantResource2 = 100\n"
              "TouchdownPoints = 0 -2 2  -2 -2 -2  2 -2 -2\n"
              "BEGIN_DOCKLIST\n0 0 2  0 0 1  0 1 0\n0 0 -2  0 0 -1  0 1 0\nEND_DOCKLIST\n");
        Write("Config/Vessels/Carrier.cfg",
              "Size = 6\nMass = 5000\nTouchdownPoints = 0 -2 3  -2 -2 -3  2 -2 -3\n"
              "BEGIN_ATTACHMENT\nC 0 -2 0  0 -1 0  0 0 1  HOLKCG\nEND_ATTACHMENT\n");
        Write("Config/Vessels/Load.cfg",
              "Size = 1\nMass = 500\nTouchdownPoints = 0 -0.5 0.5  -0.5 -0.5 -0.5  0.5 -0.5 -0.5\n"
              "BEGIN_ATTACHMENT\nP 0 0.5 0  0 1 0  0 0 1  HOLKCG\nEND_ATTACHMENT\n");
        // The built modules, meshes and sounds, and the helicopter's class, as installed.
        for (const char* folder : {"Meshes", "Modules", "Sound"}) BringInstalled(folder);
        CopyInstalled("Config/Vessels/VEXA550.cfg");
    }
};

// Collects the world's warnings.
struct Warnings {
    host::EventLog log;
    std::vector<std::string> messages;
    host::World& world;
    explicit Warnings(host::World& w) : world(w) {
        log.SetListener([this](const host::Event& e) {
            if (e.Type() == "warning") messages.push_back(e.Finish());
        });
        w.SetEventLog(&log);
    }
    ~Warnings() { world.SetEventLog(nullptr); }
};

}  // namespace scenariotest
