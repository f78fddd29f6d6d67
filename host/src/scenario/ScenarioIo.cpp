#include "scenario/ScenarioIo.h"

#include <cstdio>

#include "core/Numbers.h"
#include "core/World.h"
#include "scenario/ScenarioFile.h"
#include "scenario/ScenarioStream.h"
#include "scenario/StandardLines.h"

namespace host {

bool LoadScenario(World& world, const Scenario& scenario, std::string& error) {
    world.description = scenario.description;
    world.systemName = scenario.system;
    if (scenario.mjd) world.SetMjd(*scenario.mjd);
    for (const ScenarioLine& l : scenario.unknown)
        world.Warn(scenario.fileName + ":" + std::to_string(l.line) +
                   ": unknown line passed over: " + l.text);

    std::vector<ObjectId> created;
    for (const ScenarioVessel& sv : scenario.vessels) {
        ScenarioBlockReader reader(sv, scenario.fileName);
        VesselCreation how;
        how.name = sv.name;
        how.className = sv.className;
        how.scenarioBlock = &reader;
        how.postCreation = false;
        std::string why;
        Vessel* v = world.CreateVessel(how, why);
        if (!v) {
            error = scenario.fileName + ":" + std::to_string(sv.line) + ": " + why;
            return false;
        }
        created.push_back(v->Id());
    }
    // Every vessel exists now: the docks and attachments their blocks name are
    // made, then post-creation runs in scenario order.
    ResolveScenarioLinks(world);
    ReportPassedOverLines(world);
    for (ObjectId id : created) {
        if (Vessel* v = world.Find(id)) world.RunPostCreation(*v);
    }
    if (!scenario.focus.empty()) {
        if (Vessel* f = world.FindByName(scenario.focus)) {
            world.SetFocus(f->Id());
        } else {
            world.Warn(scenario.fileName + ": focus vessel " + scenario.focus + " does not exist");
        }
    }
    world.CollectGarbage();
    return true;
}

bool LoadScenarioFile(World& world, const std::string& path, std::string& error) {
    Scenario scenario;
    if (!ReadScenarioFile(path, scenario, error)) return false;
    return LoadScenario(world, scenario, error);
}

std::string FormatWorldScenario(World& world) {
    std::string out;
    out += "BEGIN_DESC\n";
    if (!world.description.empty()) out += world.description + "\n";
    out += "END_DESC\n\n";
    const std::string mjd = FormatFixed(world.Mjd(), 10);
    out += "BEGIN_ENVIRONMENT\n  System " + world.systemName + "\n  Date MJD " + mjd +
           "\nEND_ENVIRONMENT\n\n";
    out += "BEGIN_FOCUS\n";
    if (Vessel* f = world.Focus()) out += "  Ship " + f->Name() + "\n";
    out += "END_FOCUS\n\n";
    out += "BEGIN_SHIPS\n";
    for (Vessel* v : world.Vessels()) {
        ScenarioBlockWriter writer;
        if (VESSEL2* cb = v->Interface2()) {
            cb->clbkSaveState(&writer);
        } else {
            v->Interface()->SaveDefaultState(&writer);
        }
        out += v->Name() + ":" + v->ClassName() + "\n";
        for (const std::string& line : writer.lines) out += line + "\n";
        out += "END\n";
    }
    out += "END_SHIPS\n";
    return out;
}

bool SaveScenarioFile(World& world, const std::string& path, std::string& error) {
    std::string text = FormatWorldScenario(world);
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) {
        error = "cannot write scenario " + path;
        return false;
    }
    bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
    ok = std::fclose(f) == 0 && ok;
    if (!ok) error = "cannot write scenario " + path;
    return ok;
}

}  // namespace host
