// A small simulator directory for the visual tests: a bare vessel class (no
// module, no keys) and the generated meshes of the build's simulator directory.
// The test runs inside it and returns to where it was afterwards.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "VesselAPI.h"
#include "support/EventRecorder.h"
#include "support/TempSimRoot.h"
#include "core/EventLog.h"
#include "core/World.h"
#include "visual/Mesh.h"

namespace visualtest {

namespace fs = std::filesystem;

// A bare vessel class (no module, no keys) and the generated meshes.
class SimDir : public TempSimRoot {
  public:
    SimDir() {
        Write("Config/Vessels/Bare.cfg", "; a vessel of meshes only\n");
        BringInstalled("Meshes");
    }
    const fs::path& Root() const { return Dir(); }
};

using Events = EventRecorder;

// The signed turn [deg] by which a vertex moved about the axis through ref,
// measured in the plane across the axis (right-hand sense on the coordinates).
inline double TurnDeg(const host::MeshVertex& p0, const host::MeshVertex& p1, VECTOR3 ref,
                      VECTOR3 axis) {
    double n = std::sqrt(axis.x * axis.x + axis.y * axis.y + axis.z * axis.z);
    VECTOR3 a = _V(axis.x / n, axis.y / n, axis.z / n);
    auto planar = [&](const host::MeshVertex& p) {
        VECTOR3 d = _V(p.x - ref.x, p.y - ref.y, p.z - ref.z);
        double k = d.x * a.x + d.y * a.y + d.z * a.z;
        return _V(d.x - k * a.x, d.y - k * a.y, d.z - k * a.z);
    };
    VECTOR3 u = planar(p0), w = planar(p1);
    VECTOR3 c = _V(u.y * w.z - u.z * w.y, u.z * w.x - u.x * w.z, u.x * w.y - u.y * w.x);
    return std::atan2(c.x * a.x + c.y * a.y + c.z * a.z, u.x * w.x + u.y * w.y + u.z * w.z) /
           0.017453292519943295;
}

inline host::Vessel* CreateBare(host::World& w, const std::string& name) {
    host::VesselCreation how;
    how.name = name;
    how.className = "Bare";
    std::string error;
    host::Vessel* v = w.CreateVessel(how, error);
    EXPECT_NE(v, nullptr) << error;
    return v;
}

}  // namespace visualtest
