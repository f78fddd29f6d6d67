// The cargo library's two readers of a cargo type file: each input is the only
// file of the cargo folder. The short reader's text must fit its buffer with a
// mass of 0..10000 kg; a type that loads into a slot must bring a mass the slot
// can count or refuse, a description the HUD can show, and its mass to the carrier.
#include <cstring>
#include <string>

#include "CargoManager.h"
#include "FuzzSupport.h"
#include "core/World.h"

namespace {

constexpr double kCarrierMass_kg = 6400;
host::World* g_world = nullptr;

bool ShowableText(const char* text) {
    for (const char* c = text; *c; ++c) {
        const unsigned char b = static_cast<unsigned char>(*c);
        if (*c == ';' || b < 14 || b > 127) return false;
    }
    return true;
}

void CheckTypeText(const char* text) {
    FUZZ_CHECK(std::strlen(text) < kCargoTypeTextSize, "a type text of %zu characters",
               std::strlen(text));
    if (std::strcmp(text, "none") == 0) return;
    const char* mass = std::strstr(text, " mass:");
    FUZZ_CHECK(mass, "the type text '%s' has no mass", text);
    // The description may hold " mass:" itself: the shown mass is the last one.
    for (const char* m = mass; (m = std::strstr(m + 1, " mass:"));) mass = m;
    const long kg = std::strtol(mass + 6, nullptr, 10);
    FUZZ_CHECK(kg >= 0 && kg <= 10000, "the type text '%s' shows %ld kg", text, kg);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::EnterTempSimRoot();
    fuzz::BringBuiltFolder("Meshes");  // the cargo meshes and the cargo system's presence file
    fuzz::WriteFile("Config/Vessels/Carrier.cfg", "Mass = 6400\n");
    g_world = new host::World;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::WriteFile("Config/Vessels/HOLK/Cargos/Fuzz.cfg", fuzz::Text(data, size));
    host::VesselCreation how;
    how.name = "Carrier";
    how.className = "Carrier";
    std::string error;
    host::Vessel* v = g_world->CreateVessel(how, error);
    if (!v) fuzz::Fail("cannot make the carrier: %s", error.c_str());

    CargoManager cargo;
    FUZZ_CHECK(cargo.Bind(v->Handle()) == 1 && cargo.typeCount == 1, "the type is not listed");
    cargo.DefineSlot(0, _V(0, -2, 0), _V(0, 0, 0));
    cargo.SetMassLimit(50000);
    CheckTypeText(cargo.typeText);
    CheckTypeText(cargo.NextCargoType());

    const int r = cargo.AddCargo(0);
    const CargoSlot& s = cargo.slots[0];
    FUZZ_CHECK(r == 1 || (r <= 0 && !s.occupied), "AddCargo gave %d, the slot holds %d", r,
               s.occupied);
    if (r == 1) {
        FUZZ_CHECK(s.mass >= 0 && s.mass <= kCargoCountedMassLimit, "a cargo of %g kg", s.mass);
        FUZZ_CHECK(
            std::strlen(s.description) <= kCargoDescriptionLength && ShowableText(s.description),
            "the description '%s'", s.description);
        FUZZ_CHECK(std::strcmp(s.configName, "Fuzz") == 0, "the type '%s'", s.configName);
        const double counted = s.mass > 0 && s.mass < kCargoCountedMassLimit ? s.mass : 0;
        FUZZ_CHECK(v->Interface()->GetEmptyMass() == kCarrierMass_kg + counted,
                   "carrier %g kg with %g kg of cargo", v->Interface()->GetEmptyMass(), counted);
    } else {
        FUZZ_CHECK(v->Interface()->GetEmptyMass() == kCarrierMass_kg,
                   "a refused cargo left the carrier at %g kg", v->Interface()->GetEmptyMass());
    }
    g_world->DeleteVessel(v->Id());
    g_world->CollectGarbage();
    return 0;
}
