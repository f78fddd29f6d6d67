// A small simulator directory for the crew library's tests, in a process of its
// own: the library's module-wide tables (airlock records and their counter,
// identity table, record buffer, cached service version) start from nothing in
// every test, as they do when a module is loaded.
//
// The directory holds the crew service's library (the built one, so that its
// action-zone table is real), its version file, a docking ship class and a
// crew vessel class "Kvor" without module, whose entrant point carries
// (41, 60, 75). Ships stand landed near longitude 0, latitude 0, heading north,
// so that a ship's frame has x east, y up and z north.
#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "support/OwnProcess.h"
#include "CrewManager.h"
#include "core/World.h"
#include "support/StillPlanet.h"

namespace crewtest {

namespace fs = std::filesystem;

constexpr double kRadiusM = 6371010.0;

// Each crew test runs in a process of its own: the module-wide crew tables start fresh.
inline void InFreshProcess(const std::function<void()>& body) {
    InOwnProcess(body);
}

inline std::string ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    if (!in) return "<none>";
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

struct SimOptions {
    bool service = true;            // the crew service's library file is there
    const char* version = "2.0\n";  // content of its version file; null: none
    bool crewClass = true;          // the class "Kvor" can be created
};

class CrewSim {
  public:
    explicit CrewSim(SimOptions o = {}) {
        char tmpl[] = "/tmp/vexa-crew-XXXXXX";
        root_ = ::mkdtemp(tmpl);
        previous_ = fs::current_path();
        fs::current_path(root_);
        fs::create_directories("Config/Vessels");
        fs::create_directories("Meshes/Kvor");
        fs::create_directories("Modules");
        if (o.service)
            fs::copy_file(fs::path(VEXA_SIMROOT) / "Modules" / "Kvor.so", "Modules/Kvor.so");
        if (o.version) Write("Meshes/Kvor/ver.dtf", o.version);
        Write("Config/Vessels/Ship.cfg",
              "Size = 5\nMass = 3000\nTouchdownPoints = 0 -2 3  -2 -2 -3  2 -2 -3\n"
              "BEGIN_DOCKLIST\n0 0 4  0 0 1  0 1 0\n0 0 -4  0 0 -1  0 1 0\nEND_DOCKLIST\n");
        if (o.crewClass)
            Write("Config/Vessels/Kvor.cfg",
                  "Size = 1\nMass = 75\n"
                  "TouchdownPoints = 0 -0.9 0.15  -0.15 -0.9 -0.15  0.15 -0.9 -0.15\n"
                  "BEGIN_ATTACHMENT\nP 0 0.9 0.3  0 0 1  0 1 0  KvorHand\n"
                  "P 41 60 75  0 0 0  0 0 0  K-Vo\nEND_ATTACHMENT\n");
        world.SetStepLength(1.0 / 16.0);  // exact in binary: scan times add up exactly
        // A planet that holds still keeps offsets in the ship's frame exact.
        world.SetPlanet(testsupport::StillPlanet());
    }
    ~CrewSim() {
        fs::current_path(previous_);
        std::error_code ec;
        fs::remove_all(root_, ec);
    }

    void Write(const std::string& rel, const std::string& text) const {
        fs::path p = root_ / rel;
        fs::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << text;
    }

    // A landed vessel east and north of the origin [m], with a heading [deg].
    OBJHANDLE Landed(const std::string& name, const std::string& cls, double east_m = 0,
                     double north_m = 0, double hdg_deg = 0) {
        VESSELSTATUS2 s{};
        s.version = 2;
        s.rbody = oapiGetObjectByName("Earth");
        s.status = 1;
        s.surf_lng = east_m / kRadiusM;
        s.surf_lat = north_m / kRadiusM;
        s.surf_hdg = hdg_deg * RAD;
        host::VesselCreation how;
        how.name = name;
        how.className = cls;
        how.status2 = &s;
        std::string error;
        host::Vessel* v = world.CreateVessel(how, error);
        EXPECT_NE(v, nullptr) << error;
        return v ? v->Handle() : nullptr;
    }

    // A vessel in free flight 1000 m up, at rest, offset in the global frame [m].
    OBJHANDLE Flying(const std::string& name, const std::string& cls,
                     VECTOR3 offset = {{0, 0, 0}}) {
        VESSELSTATUS2 s{};
        s.version = 2;
        s.rbody = oapiGetObjectByName("Earth");
        s.status = 0;
        s.rpos = _V(kRadiusM + 1000.0 + offset.x, offset.y, offset.z);
        host::VesselCreation how;
        how.name = name;
        how.className = cls;
        how.status2 = &s;
        std::string error;
        host::Vessel* v = world.CreateVessel(how, error);
        EXPECT_NE(v, nullptr) << error;
        return v ? v->Handle() : nullptr;
    }

    static VESSEL* I(OBJHANDLE h) { return oapiGetVesselInterface(h); }

    // Where other is in ship's frame [m].
    static VECTOR3 RelPos(OBJHANDLE ship, OBJHANDLE other) {
        VECTOR3 g1, g2, a, b;
        oapiGetGlobalPos(ship, &g1);
        oapiGetGlobalPos(other, &g2);
        I(ship)->Global2Local(g2, a);
        I(ship)->Global2Local(g1, b);
        return _V(a.x - b.x, a.y - b.y, a.z - b.z);
    }

    void Step(int n = 1) {
        for (int i = 0; i < n; ++i) world.Step();
    }

    host::World world;

  private:
    fs::path root_, previous_;
};

// Binds crew to a new landed ship and gives it the airlock box x -3..0, y -6..6,
// z 3..6, open unless told otherwise.
inline OBJHANDLE ReadyShip(CrewSim& sim, CrewManager& crew, const std::string& name = "Ship1",
                           double east_m = 0, double north_m = 0, int open = 1) {
    OBJHANDLE h = sim.Landed(name, "Ship", east_m, north_m);
    EXPECT_EQ(crew.Bind(h), 1);
    EXPECT_EQ(crew.SetAirlockBox(open, -3, 0, -6, 6, 3, 6), 1);
    return h;
}

// The crew point's three vectors as the vessel publishes them.
struct CrewPoint {
    VECTOR3 pos, dir, rot;
};

inline CrewPoint ReadCrewPoint(OBJHANDLE h) {
    VESSEL* v = oapiGetVesselInterface(h);
    for (DWORD i = 0; i < v->AttachmentCount(false); ++i) {
        ATTACHMENTHANDLE a = v->GetAttachmentHandle(false, i);
        if (std::string(v->GetAttachmentId(a)) == "Kvor") {
            CrewPoint p;
            v->GetAttachmentParams(a, p.pos, p.dir, p.rot);
            return p;
        }
    }
    ADD_FAILURE() << "no crew point";
    return {};
}

}  // namespace crewtest
