// A world in a temporary simulator directory with the cargo system installed:
// the presence file, a small mesh, cargo type files written by each test, and
// a plain carrier vessel (a class of its own configuration, 6400 kg) standing
// at longitude 0, latitude 0, heading north. Cargo vessels are placed in free
// flight at exact offsets in the carrier's frame, without stepping the world, on
// a planet that holds still so that the offsets stay exact.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "CargoManager.h"
#include "core/World.h"
#include "support/StillPlanet.h"
#include "support/TempSimRoot.h"
#include "scenario/ScenarioStream.h"

namespace cargotest {

// A one-triangle mesh; vertex 0 at (1, 0, 0) shows how a visual's copy turned.
constexpr const char* kTriangleMesh = "MSHX1\nGROUPS 1\nGEOM 3 1\n1 0 0\n0 1 0\n0 0 1\n0 1 2\n";

struct CargoType {
    std::string mass = "480";
    std::string description = "Fuel barrel";
    std::string forceName;   // empty: no hkForceName line
    bool attachment = true;  // the "P ... HOLKCG" line
    std::string mesh = "Triangle";

    CargoType& Mass(const std::string& v) { return mass = v, *this; }
    CargoType& Description(const std::string& v) { return description = v, *this; }
    CargoType& ForceName(const std::string& v) { return forceName = v, *this; }
    CargoType& Attachment(bool v) { return attachment = v, *this; }
    CargoType& Mesh(const std::string& v) { return mesh = v, *this; }
};

class CargoTest : public ::testing::Test {
  protected:
    CargoTest() {
        world_.SetPlanet(testsupport::StillPlanet());
        root_.Write("Meshes/Drovak/bin/ConfigDarkScreen.msh", "MSHX1\nGROUPS 0\n");
        root_.Write("Meshes/Triangle.msh", kTriangleMesh);
        root_.Write("Config/Vessels/Carrier.cfg", "; a plain carrier\nMass = 6400\n");
        root_.Write("Config/Vessels/Hook.cfg",
                    "Mass = 100\nBEGIN_ATTACHMENT\nC 0 -1 0  0 -1 0  0 0 1  HOOK\n"
                    "END_ATTACHMENT\n");
    }

    // Config\Vessels\HOLK\Cargos\<file>.cfg with the keys of type.
    void WriteType(const std::string& file, const CargoType& type = CargoType()) {
        std::string text = "; cargo type\nMeshName = " + type.mesh + "\nMass = " + type.mass +
                           "\nHkDescription = " + type.description + "\n";
        if (!type.forceName.empty()) text += "hkForceName = " + type.forceName + "\n";
        text += "BEGIN_ATTACHMENT\n";
        if (type.attachment) text += "P 0 0.5 0  0 1 0  0 0 1  HOLKCG\n";
        text += "END_ATTACHMENT\n";
        WriteTypeText(file, text);
    }
    void WriteTypeText(const std::string& file, const std::string& text) {
        root_.Write("Config/Vessels/HOLK/Cargos/" + file + ".cfg", text);
    }
    void RemoveType(const std::string& file) {
        std::filesystem::remove(root_.Dir() / "Config/Vessels/HOLK/Cargos" / (file + ".cfg"));
    }

    host::Vessel* Make(const std::string& name, const std::string& className,
                       const VESSELSTATUS* status = nullptr) {
        host::VesselCreation how;
        how.name = name;
        how.className = className;
        how.status1 = status;
        std::string error;
        host::Vessel* v = world_.CreateVessel(how, error);
        EXPECT_NE(v, nullptr) << error;
        return v;
    }

    // The carrier, standing landed at its default pose.
    VESSEL& Carrier() {
        if (!carrier_) carrier_ = Make("Carrier", "Carrier");
        return *carrier_->Interface();
    }

    // A vessel in free flight at offset (carrier frame, m) from the carrier.
    host::Vessel* Place(const std::string& name, const std::string& className, VECTOR3 offset) {
        VESSELSTATUS status = {};
        Carrier().Local2Global(offset, status.rpos);
        status.rbody = oapiGetObjectByName("Earth");
        status.status = 0;
        return Make(name, className, &status);
    }

    // A manager bound to the carrier with the helicopter's settings and slots
    // 0..slots-1 declared (slot k at (0, -2, k), no rotation).
    CargoManager& Declared(int slots = 1, VECTOR3 rotation = _V(0, 0, 0)) {
        Bound();
        for (int k = 0; k < slots; ++k) cargo_->DefineSlot(k, _V(0, -2, k), rotation);
        cargo_->SetMassLimit(50000);
        cargo_->SetGrappleRange(15);
        cargo_->SetReleaseSpeed(0.1);
        cargo_->SetReleaseOrigin(_V(6, 0, 0));
        return *cargo_;
    }
    CargoManager& Bound() {
        cargo_ = std::make_unique<CargoManager>();
        EXPECT_EQ(cargo_->Bind(Carrier().GetHandle()), 1);
        return *cargo_;
    }

    bool Exists(const std::string& name) const { return world_.FindByName(name) != nullptr; }
    double EmptyMass() { return Carrier().GetEmptyMass(); }

    TempSimRoot root_;
    host::World world_;
    host::Vessel* carrier_ = nullptr;
    std::unique_ptr<CargoManager> cargo_;
};

inline double Distance(VECTOR3 a, VECTOR3 b) {
    return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y) +
                     (a.z - b.z) * (a.z - b.z));
}

}  // namespace cargotest
