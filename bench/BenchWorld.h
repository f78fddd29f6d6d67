// Worlds for the benchmarks. Each benchmark process works in a scratch
// simulator directory that shows the build's one (meshes, modules, class
// configurations, cargo types) through links, plus a helicopter class without
// module, so that a benchmark can put a helicopter of its own over a host
// record and call into it directly. Scenarios are written there and loaded as
// simhost loads them.
#pragma once

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "VEXA550.h"
#include "core/World.h"
#include "scenario/ScenarioIo.h"

namespace bench {

namespace fs = std::filesystem;

// The scratch simulator directory of this process; the process works in it.
class ScratchRoot {
  public:
    static ScratchRoot& Get() {
        static ScratchRoot root;
        return root;
    }
    const fs::path& Dir() const { return dir_; }
    void Write(const std::string& rel, const std::string& text) const {
        fs::path p = dir_ / rel;
        fs::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << text;
    }

  private:
    ScratchRoot() {
        char tmpl[] = "/tmp/vexa-bench-XXXXXX";
        if (!::mkdtemp(tmpl)) throw std::runtime_error("no scratch directory");
        dir_ = tmpl;
        // A copy, not links: the host refuses paths that lead out of its directory.
        fs::copy(VEXA_SIMROOT, dir_, fs::copy_options::recursive);
        Write("Config/Vessels/BenchHeli.cfg", "; a helicopter record the benchmark fills itself\n");
        fs::current_path(dir_);
    }
    ~ScratchRoot() {
        std::error_code ec;
        fs::current_path("/", ec);
        fs::remove_all(dir_, ec);
    }
    fs::path dir_;
};

// Vessels stand on the pad at the Cape, in rows 40 m apart.
constexpr double kPadLng_deg = -80.6758960;
constexpr double kPadLat_deg = 28.5227640;
constexpr double kSpacing_deg = 40.0 / 6371010.0 / 0.017453292519943295;

struct Place {
    double lng_deg, lat_deg;
};
inline Place GridPlace(int i) {
    return {kPadLng_deg + kSpacing_deg * (i % 40), kPadLat_deg + kSpacing_deg * (i / 40)};
}
inline Place Beside(Place p, double east_m, double north_m) {
    const double perM = kSpacing_deg / 40.0;
    return {p.lng_deg + east_m * perM / std::cos(p.lat_deg * 0.017453292519943295),
            p.lat_deg + north_m * perM};
}

inline std::string Landed(Place p, double heading_deg) {
    std::ostringstream s;
    s.precision(10);
    s << "  STATUS Landed Earth\n  POS " << p.lng_deg << " " << p.lat_deg << "\n  HEADING "
      << heading_deg << "\n";
    return s.str();
}

inline std::string HeliBlock(const std::string& name, Place p, bool engineRunning) {
    return name + ":VEXA550\n" + Landed(p, 90) + "  GEAR 0 0.0000\n  DOOR1 0 0.0000\n  IGNITION " +
           (engineRunning ? "0" : "1") +
           "\n  DOOR2 0 0.0000\n  HOVER 0.0000\n  DOOR3 0 0.0000\n  DOOR4 0 0.0000\n  KVORCREW "
           "Capt-Ann_Lee-41-70-70\nEND\n";
}
inline std::string CrewBlock(const std::string& name, Place p) {
    return name + ":Kvor\n" + Landed(p, 0) + "  PERSON 33 64 82\nEND\n";
}
inline std::string CargoBlock(const std::string& name, Place p, const char* type) {
    return name + ":HOLK\\Cargos\\" + type + "\n" + Landed(p, 0) + "END\n";
}

inline std::string Scenario(const std::string& ships, const std::string& focus) {
    return "BEGIN_ENVIRONMENT\n  System Sol\n  Date MJD 51982.5000000000\nEND_ENVIRONMENT\n\n" +
           (focus.empty() ? std::string() : "BEGIN_FOCUS\n  Ship " + focus + "\nEND_FOCUS\n\n") +
           "BEGIN_SHIPS\n" + ships + "END_SHIPS\n";
}

// The mixed world of the figures, scaled to n vessels: helicopters with
// open airlocks, crew members who walk near them and cargo on the ground, in
// the proportion 90 : 90 : 40.
struct Mix {
    int helis, crew, cargo;
};
inline Mix MixOf(int n) {
    Mix m{n * 90 / 220, n * 90 / 220, 0};
    m.cargo = n - m.helis - m.crew;
    return m;
}
inline std::string MixedShips(Mix m, bool engineRunning) {
    std::string ships;
    static const char* kTypes[] = {"Barrel", "Crate", "FuelTank", "Container"};
    int slot = 0;
    for (int i = 0; i < m.helis; ++i)
        ships += HeliBlock("H" + std::to_string(i), GridPlace(slot++), engineRunning);
    // Each member stands 12 m north of a helicopter, outside its airlock box.
    for (int i = 0; i < m.crew; ++i)
        ships += CrewBlock("Kvor_C" + std::to_string(i),
                           Beside(GridPlace(i % std::max(m.helis, 1)), 0, 12));
    for (int i = 0; i < m.cargo; ++i)
        ships += CargoBlock("CARG" + std::to_string(i), GridPlace(slot++), kTypes[i % 4]);
    return ships;
}

// Loads scenario text as simhost loads a scenario file.
inline void LoadText(host::World& world, const std::string& text, const std::string& file) {
    ScratchRoot& root = ScratchRoot::Get();
    root.Write("Scenarios/" + file, text);
    std::string error;
    if (!host::LoadScenarioFile(world, (root.Dir() / "Scenarios" / file).string(), error))
        throw std::runtime_error(error);
}

// A helicopter of this process over a new host record, set up as its class
// set-up and scenario load leave it; the world's own vessels come from modules.
class OwnHeli {
  public:
    OwnHeli(host::World& world, const std::string& name, Place p) {
        ScratchRoot::Get();
        host::VesselCreation how;
        how.name = name;
        how.className = "BenchHeli";
        std::string error;
        host::Vessel* v = world.CreateVessel(how, error);
        if (!v) throw std::runtime_error(error);
        heli_ = std::make_unique<VEXA550>(v->Handle(), 1);
        heli_->clbkSetClassCaps(nullptr);
        VESSELSTATUS2 s{};
        s.version = 2;
        s.status = 1;
        s.rbody = oapiGetObjectByName("Earth");
        s.surf_lng = p.lng_deg * 0.017453292519943295;
        s.surf_lat = p.lat_deg * 0.017453292519943295;
        s.surf_hdg = 0;
        heli_->DefSetStateEx(&s);
        heli_->clbkPostCreation();
    }
    VEXA550& operator*() { return *heli_; }
    VEXA550* operator->() { return heli_.get(); }

  private:
    std::unique_ptr<VEXA550> heli_;
};

}  // namespace bench
