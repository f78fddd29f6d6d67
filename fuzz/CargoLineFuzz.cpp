// The cargo library's scenario line reader. Each input is a carrier's block;
// its lines reach a carrier with three declared slots and the cargo types of
// the build's simulator directory. After them every slot must hold what a
// cargo line can describe, the carrier must weigh its base plus its counted
// cargo, and the slots must read back unchanged from the lines they write.
#include <cstring>
#include <memory>
#include <string>

#include "CargoManager.h"
#include "FuzzSupport.h"
#include "core/TextUtil.h"
#include "core/World.h"
#include "scenario/ScenarioStream.h"

namespace {

constexpr double kCarrierMass_kg = 6400;
constexpr int kDeclaredSlots = 3;

host::World* g_world = nullptr;

// A carrier with its manager, made for one reading and gone with it.
class Carrier {
  public:
    explicit Carrier(const char* name) {
        host::VesselCreation how;
        how.name = name;
        how.className = "Carrier";
        std::string error;
        host::Vessel* v = g_world->CreateVessel(how, error);
        if (!v) fuzz::Fail("cannot make the carrier: %s", error.c_str());
        id_ = v->Id();
        handle_ = v->Handle();
        FUZZ_CHECK(cargo.Bind(handle_) == 1 && cargo.enabled, "the cargo manager does not bind");
        for (int k = 0; k < kDeclaredSlots; ++k) cargo.DefineSlot(k, _V(0, -2, k), _V(0, 0, 0));
        cargo.SetMassLimit(50000);
    }
    ~Carrier() {
        g_world->DeleteVessel(id_);
        g_world->CollectGarbage();
    }
    void Load(const host::ScenarioVessel& block) {
        fuzz::ForEachBlockLine(block, [&](char* line) { cargo.ReadCargoStateLine(line); });
    }
    double EmptyMass() const { return oapiGetEmptyMass(handle_); }

    CargoManager cargo;

  private:
    host::ObjectId id_;
    OBJHANDLE handle_;
};

void CheckSlots(const Carrier& c) {
    double counted = 0;
    for (int k = 0; k < kDeclaredSlots; ++k) {
        const CargoSlot& s = c.cargo.slots[k];
        FUZZ_CHECK(s.open == 0 || s.open == 1, "slot %d open flag %d", k, s.open);
        FUZZ_CHECK(s.occupied == 0 || s.occupied == 1, "slot %d occupied flag %d", k, s.occupied);
        if (!s.occupied) continue;
        FUZZ_CHECK(s.configName[0] && !std::strpbrk(s.configName, ",@"),
                   "slot %d holds the type '%s'", k, s.configName);
        FUZZ_CHECK(s.mass >= 0, "slot %d holds %g kg", k, s.mass);
        if (s.mass > 0 && s.mass < kCargoCountedMassLimit) counted += s.mass;
    }
    FUZZ_CHECK(counted == c.cargo.totalCargoMass, "slots hold %g kg, counted %g kg", counted,
               c.cargo.totalCargoMass);
    FUZZ_CHECK(c.EmptyMass() == kCarrierMass_kg + counted, "carrier %g kg with %g kg of cargo",
               c.EmptyMass(), counted);
}

void CheckSameSlots(const Carrier& a, const Carrier& b, const std::string& written) {
    for (int k = 0; k < kDeclaredSlots; ++k) {
        const CargoSlot& x = a.cargo.slots[k];
        const CargoSlot& y = b.cargo.slots[k];
        const bool same = x.open == y.open && x.occupied == y.occupied &&
                          (!x.occupied || (static_cast<long>(x.mass) == y.mass &&
                                           std::strcmp(x.configName, y.configName) == 0));
        FUZZ_CHECK(same, "slot %d (%d %d %g '%s') read back as (%d %d %g '%s') from:\n%s", k,
                   x.open, x.occupied, x.mass, x.configName, y.open, y.occupied, y.mass,
                   y.configName, written.c_str());
    }
}

void CopyBuilt(const std::string& rel) {
    std::string text, why;
    FUZZ_CHECK(host::ReadTextFile(std::string(VEXA_SIMROOT) + "/" + rel, text, why), "no %s: %s",
               rel.c_str(), why.c_str());
    fuzz::WriteFile(rel, text);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::EnterTempSimRoot();
    fuzz::BringBuiltFolder("Meshes");  // the cargo meshes and the cargo system's presence file
    for (const char* type : {"Barrel", "Crate", "FuelTank", "Container"})
        CopyBuilt(std::string("Config/Vessels/HOLK/Cargos/") + type + ".cfg");
    fuzz::WriteFile("Config/Vessels/HOLK/Cargos/NoPoint.cfg",
                    "MeshName = HOLK\\Crate\nMass = 10\nHkDescription = no attachment\n");
    fuzz::WriteFile("Config/Vessels/Carrier.cfg", "Mass = 6400\n");
    g_world = new host::World;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    host::ScenarioVessel block;
    if (!fuzz::ReadBlock(fuzz::Text(data, size), block)) return 0;
    Carrier loaded("Loaded");
    loaded.Load(block);
    CheckSlots(loaded);

    host::ScenarioBlockWriter writer;
    loaded.cargo.WriteCargoState(&writer);
    std::string written;
    for (const std::string& l : writer.lines) written += l + "\n";
    Carrier echo("Echo");
    host::ScenarioVessel echoBlock;
    if (fuzz::ReadBlock(written, echoBlock)) echo.Load(echoBlock);
    CheckSlots(echo);
    CheckSameSlots(loaded, echo, written);
    return 0;
}
