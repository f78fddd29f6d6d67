// The crew library's scenario line reader. Each input is a vessel's block; its
// lines reach a bound crew manager the way the host hands them over. After
// them the roster must fit its seats, carry its weight on the vessel, hold only
// members a crew line can describe, and read back unchanged from the lines it
// writes.
#include <cstring>
#include <memory>
#include <string>

#include "CrewManager.h"
#include "CrewText.h"
#include "FuzzSupport.h"
#include "core/World.h"
#include "scenario/ScenarioStream.h"

namespace {

constexpr double kVesselMass_kg = 1000;

struct CrewWorld {
    host::World world;
    CrewManager reader, echo;  // the fuzzed roster, and the one read back from its lines
    OBJHANDLE readerVessel = nullptr, echoVessel = nullptr;
};

CrewWorld* g = nullptr;

OBJHANDLE MakeVessel(const char* name) {
    host::VesselCreation how;
    how.name = name;
    how.className = "Plain";
    std::string error;
    host::Vessel* v = g->world.CreateVessel(how, error);
    if (!v) fuzz::Fail("cannot make %s: %s", name, error.c_str());
    return v->Handle();
}

void Ready(CrewManager& crew, OBJHANDLE h) {
    FUZZ_CHECK(crew.Bind(h) == 1, "the crew manager does not bind");
    FUZZ_CHECK(crew.SetAirlockBox(1, -1, 1, -1, 1, -1, 1) == 1, "no airlock");
}

bool NameCharsOk(const char* name) {
    for (const char* c = name; *c; ++c) {
        const bool ok = (*c >= '0' && *c <= '9') || (*c >= 'A' && *c <= 'Z') ||
                        (*c >= 'a' && *c <= 'z') || *c == ' ';
        if (!ok) return false;
    }
    return true;
}

void CheckRoster(const CrewManager& crew, OBJHANDLE h) {
    FUZZ_CHECK(crew.crewCount >= 0 && crew.crewCount <= crew.seatLimit, "%d members, %d seats",
               crew.crewCount, crew.seatLimit);
    double sum = 0;
    for (int i = 0; i < crew.crewCount; ++i) {
        const CrewMember& m = crew.roster[i];
        FUZZ_CHECK(m.name[0] && std::strlen(m.name) <= kCrewNameMaxChars && NameCharsOk(m.name),
                   "member %d has the name '%s'", i, m.name);
        FUZZ_CHECK(std::strlen(m.roleCode) < kRoleCodeSize &&
                       crew::CharCount(m.roleCode, kRoleCodeSize) <= kRoleCodeMaxChars,
                   "member %d has the role '%s'", i, m.roleCode);
        for (const char* c = m.roleCode; *c; ++c)
            FUZZ_CHECK(!crew::BreaksRoleCode(*c), "member %d has the role '%s'", i, m.roleCode);
        FUZZ_CHECK(m.age >= 1 && m.age <= 140 && m.pulse >= 0 && m.pulse <= 180 && m.weight >= 5 &&
                       m.weight <= 300,
                   "member %d out of range: %d %d %g", i, m.age, m.pulse, m.weight);
        sum += m.weight;
    }
    FUZZ_CHECK(sum == crew.crewMass, "roster weighs %g kg, counted %g kg", sum, crew.crewMass);
    const double mass = oapiGetEmptyMass(h);
    FUZZ_CHECK(mass == kVesselMass_kg + crew.crewMass, "vessel %g kg with %g kg of crew", mass,
               crew.crewMass);
}

// Offers every line of the block to crew, as a freshly loaded vessel would.
void Load(CrewManager& crew, const host::ScenarioVessel& block) {
    crew.linesRead = -1;
    crew.ReadCrewStateLine("");  // starts the roster afresh even for an empty block
    fuzz::ForEachBlockLine(block, [&](char* line) { crew.ReadCrewStateLine(line); });
}

void CheckSameRoster(const CrewManager& a, const CrewManager& b, const std::string& written) {
    FUZZ_CHECK(a.crewCount == b.crewCount, "%d members written, %d read back from:\n%s",
               a.crewCount, b.crewCount, written.c_str());
    for (int i = 0; i < a.crewCount; ++i) {
        const CrewMember& x = a.roster[i];
        const CrewMember& y = b.roster[i];
        FUZZ_CHECK(std::strcmp(x.name, y.name) == 0 && std::strcmp(x.roleCode, y.roleCode) == 0 &&
                       x.age == y.age && x.pulse == y.pulse && x.weight == y.weight,
                   "member %d '%s' '%s' %d %d %g read back as '%s' '%s' %d %d %g from:\n%s", i,
                   x.roleCode, x.name, x.age, x.pulse, x.weight, y.roleCode, y.name, y.age, y.pulse,
                   y.weight, written.c_str());
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::EnterTempSimRoot();
    fuzz::WriteFile("Modules/Kvor.so", "service library");  // only its presence counts
    fuzz::WriteFile("Meshes/Kvor/ver.dtf", "2.0\n");
    fuzz::WriteFile("Config/Vessels/Plain.cfg", "Mass = 1000\n");
    g = new CrewWorld;
    g->readerVessel = MakeVessel("Reader");
    g->echoVessel = MakeVessel("Echo");
    Ready(g->reader, g->readerVessel);
    Ready(g->echo, g->echoVessel);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    host::ScenarioVessel block;
    if (!fuzz::ReadBlock(fuzz::Text(data, size), block)) return 0;
    Load(g->reader, block);
    CheckRoster(g->reader, g->readerVessel);

    host::ScenarioBlockWriter writer;
    g->reader.WriteCrewState(&writer);
    std::string written;
    for (const std::string& l : writer.lines) written += l + "\n";
    host::ScenarioVessel echoBlock;
    if (!fuzz::ReadBlock(written, echoBlock)) echoBlock.lines.clear();
    Load(g->echo, echoBlock);
    CheckRoster(g->echo, g->echoVessel);
    CheckSameRoster(g->reader, g->echo, written);
    return 0;
}
