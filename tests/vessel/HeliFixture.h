// A world in a temporary simulator directory, with helicopters built straight
// from the vessel library over bare host records, so that one test can drive a
// helicopter's callbacks itself and look at what it handed to the host.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "VEXA550.h"
#include "api/VesselRecord.h"
#include "core/World.h"
#include "support/TempSimRoot.h"

class HeliTest : public ::testing::Test {
  protected:
    HeliTest() { root_.Write("Config/Vessels/HeliProbe.cfg", "; a bare vessel record\n"); }

    // A helicopter over a new host record named name.
    VEXA550& Make(const std::string& name, int flightModel = 1) {
        host::VesselCreation how;
        how.name = name;
        how.className = "HeliProbe";
        std::string error;
        host::Vessel* v = world_.CreateVessel(how, error);
        EXPECT_NE(v, nullptr) << error;
        helis_.push_back(std::make_unique<VEXA550>(v->Handle(), flightModel));
        return *helis_.back();
    }

    // A helicopter after its class set-up, with the four meshes it loads.
    VEXA550& MakeSetUp(const std::string& name, int flightModel = 1) {
        CopyMeshes();
        VEXA550& h = Make(name, flightModel);
        h.clbkSetClassCaps(nullptr);
        return h;
    }

    void CopyMeshes() {
        namespace fs = std::filesystem;
        fs::create_directories(root_.Dir() / "Meshes");
        for (const char* m : {"VEXA550C", "VEXA550VC", "VEXA550BLADE", "VEXA550DISC"}) {
            const std::string file = std::string(m) + ".msh";
            // Copied once: the meshes never change, and MinGW's copy_file cannot overwrite.
            const fs::path to = root_.Dir() / "Meshes" / file;
            if (!fs::exists(to))
                fs::copy_file(fs::path(VEXA_SOURCE_DIR) / "simroot" / "Meshes" / file, to);
        }
    }

    static host::Vessel& Record(const VEXA550& heli) { return host::RecordOf(heli); }

    TempSimRoot root_;
    host::World world_;
    std::vector<std::unique_ptr<VEXA550>> helis_;  // destroyed before the world
};
