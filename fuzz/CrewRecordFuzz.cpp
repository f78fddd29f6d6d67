// The crew record as a ship's airlock scan reads it: each input is the file
// "config\KvortmpT.cfg" beside a transfer vessel for the ship. After the scans
// the person is in exactly one place: aboard (the vessel and the file gone),
// or still on the way (both still there); a record that describes nobody may
// take its vessel with it. Whoever comes aboard must be a member a roster can hold.
#include <filesystem>
#include <string>

#include "CrewManager.h"
#include "CrewVesselRecord.h"
#include "FuzzSupport.h"
#include "core/World.h"

namespace {

constexpr double kShipMass_kg = 3000;
constexpr int kMostSteps = 60;  // [steps] of 1/60 s: the airlock scans every 0.25 s
constexpr const char* kRecordFile = "Config/KvortmpT.cfg";

host::World* g_world = nullptr;

host::Vessel* Make(const char* name, const char* className) {
    host::VesselCreation how;
    how.name = name;
    how.className = className;
    std::string error;
    host::Vessel* v = g_world->CreateVessel(how, error);
    if (!v) fuzz::Fail("cannot make %s: %s", name, error.c_str());
    return v;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::EnterTempSimRoot();
    fuzz::WriteFile("Modules/Kvor.so", "service library");  // only its presence counts
    fuzz::WriteFile("Meshes/Kvor/ver.dtf", "2.0\n");
    fuzz::WriteFile("Config/Vessels/Ship.cfg", "Mass = 3000\n");
    // The crew service's class as the scan sees it: two points to parents, the
    // entrant point last.
    fuzz::WriteFile("Config/Vessels/Kvor.cfg",
                    "Mass = 75\nBEGIN_ATTACHMENT\nP 0 0.9 0.3  0 0 1  0 1 0  KvorHand\n"
                    "P 41 60 75  0 0 0  0 0 0  K-Vo\nEND_ATTACHMENT\n");
    g_world = new host::World;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::WriteFile(kRecordFile, fuzz::Text(data, size));
    host::Vessel* ship = Make("Ship", "Ship");
    host::Vessel* transfer = Make("KvorTShip", "Kvor");
    const host::ObjectId shipId = ship->Id(), transferId = transfer->Id();
    CrewManager crew;
    FUZZ_CHECK(crew.Bind(ship->Handle()) == 1, "the crew manager does not bind");
    FUZZ_CHECK(crew.SetAirlockBox(1, -3, 0, -6, 6, 3, 6) == 1, "no airlock");
    for (int i = 0; i < kMostSteps && crew.crewCount == 0; ++i) {
        g_world->Step();
        crew.StepCrew();
        g_world->CollectGarbage();
    }

    const bool aboard = crew.crewCount == 1;
    const bool vesselLeft = g_world->Find(transferId) != nullptr;
    const bool fileLeft = std::filesystem::exists(kRecordFile);
    if (aboard) {
        FUZZ_CHECK(!vesselLeft && !fileLeft, "aboard, and still on the way (vessel %d, file %d)",
                   vesselLeft, fileLeft);
        const CrewMember& m = crew.roster[0];
        FUZZ_CHECK(m.name[0] && m.age >= 1 && m.age <= 140 && m.pulse >= 0 && m.pulse <= 180 &&
                       m.weight >= 5 && m.weight <= 300,
                   "came aboard as '%s' %d %d %g", m.name, m.age, m.pulse, m.weight);
        FUZZ_CHECK(crew.crewMass == m.weight &&
                       ship->Interface()->GetEmptyMass() == kShipMass_kg + m.weight,
                   "ship %g kg with a member of %g kg", ship->Interface()->GetEmptyMass(),
                   m.weight);
    } else {
        FUZZ_CHECK(vesselLeft == fileLeft, "the person is lost: transfer vessel %s, record %s",
                   vesselLeft ? "left" : "gone", fileLeft ? "left" : "gone");
    }
    if (vesselLeft) g_world->DeleteVessel(transferId);
    g_world->DeleteVessel(shipId);
    g_world->CollectGarbage();
    std::error_code ec;
    std::filesystem::remove(kRecordFile, ec);
    return 0;
}
