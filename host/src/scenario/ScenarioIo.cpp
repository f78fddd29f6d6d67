#include "scenario/ScenarioIo.h"

#include <algorithm>
#include <cstdio>

#include "core/Numbers.h"
#include "platform/AtomicFile.h"
#include "core/World.h"
#include "scenario/KeptVessels.h"
#include "scenario/ScenarioFile.h"
#include "scenario/ScenarioStream.h"
#include "scenario/StandardLines.h"

namespace host {

namespace {

// Stands for "after a vessel that has left the world" in HeldBlocksAfter.
constexpr ObjectId kNoVessel = ~ObjectId{0};

void SetDate(World& world, const Scenario& scenario, const ScenarioDate& date) {
    if (date.given) {
        world.SetMjd(*date.given);
        world.Emit(world.MakeEvent("date").Num("mjd", *date.given).Str("from", "option"));
    } else if (scenario.mjd) {
        world.SetMjd(*scenario.mjd);
    } else if (scenario.dateWithoutNumber) {
        world.SetMjd(date.fallback);
        world.Emit(
            world.MakeEvent("date").Num("mjd", date.fallback).Str("from", date.fallbackName));
    }
}

}  // namespace

bool LoadScenario(World& world, const Scenario& scenario, std::string& error,
                  const ScenarioDate& date) {
    world.description = scenario.description;
    world.systemName = scenario.system;
    world.kept.layout = scenario.layout;
    world.kept.environment = scenario.environment;
    world.kept.held.clear();
    SetDate(world, scenario, date);
    for (const ScenarioLine& l : scenario.unknown)
        world.Warn(scenario.fileName + ":" + std::to_string(l.line) +
                   ": unknown line passed over: " + l.text);

    std::vector<ObjectId> created;
    std::vector<const ScenarioVessel*> held;  // in file order
    for (const ScenarioVessel& sv : scenario.vessels) {
        if (std::string body = OtherBody(world, sv); !body.empty()) {
            HoldVessel(world, sv, "of " + body);
            held.push_back(&sv);
            continue;
        }
        if (CannotBeHung(world, scenario, sv)) {
            HoldVessel(world, sv, "hung from a parent that cannot hold it");
            held.push_back(&sv);
            continue;
        }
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
        // A vessel without a module of its own keeps every line the host did not
        // take, where it stood; a module's vessel writes its own lines itself.
        if (!v->absentModule.empty() || !v->OwningModule()) KeepUnreadLines(*v, sv);
        v->ownPlace = HasOwnPlace(sv);
        created.push_back(v->Id());
    }
    // Every vessel exists now: the docks and attachments their blocks name are
    // made, then post-creation runs in scenario order. A child that could not
    // be hung from its parent and has no place of its own is kept, not flown.
    for (ObjectId id : ResolveScenarioLinks(world)) {
        Vessel* v = world.Find(id);
        auto sv = std::find_if(scenario.vessels.begin(), scenario.vessels.end(),
                               [v](const ScenarioVessel& s) { return v && s.name == v->Name(); });
        if (!v || sv == scenario.vessels.end() || HasOwnPlace(*sv)) continue;
        HoldVessel(world, *sv, "hung from a parent that cannot hold it");
        held.push_back(&*sv);
        world.DeleteVessel(id, false);
    }
    PlaceHeldVessels(world, scenario, held);
    ReportPassedOverLines(world);
    for (ObjectId id : created) {
        if (Vessel* v = world.Find(id)) world.RunPostCreation(*v);
    }
    // The focus line is written back as read until the focus moves, even when
    // its vessel is kept but not flown.
    world.kept.focus.clear();
    if (!scenario.focus.empty()) {
        const bool held =
            std::any_of(world.kept.held.begin(), world.kept.held.end(),
                        [&](const HeldVessel& h) { return h.name == scenario.focus; });
        Vessel* f = world.FindByName(scenario.focus);
        if (f) world.SetFocus(f->Id());
        if (f || held) {
            world.kept.focus = scenario.focus;
        } else {
            world.Warn(scenario.fileName + ": focus vessel " + scenario.focus + " does not exist");
        }
    }
    world.kept.focusChanges = world.FocusChanges();
    world.CollectGarbage();
    return true;
}

bool LoadScenarioFile(World& world, const std::string& path, std::string& error,
                      const ScenarioDate& date) {
    Scenario scenario;
    if (!ReadScenarioFile(path, scenario, error)) return false;
    return LoadScenario(world, scenario, error, date);
}

namespace {

std::string DescriptionBlock(const World& world) {
    std::string out = "BEGIN_DESC\n";
    if (!world.description.empty()) out += world.description + "\n";
    return out + "END_DESC\n";
}

std::string EnvironmentBlock(const World& world) {
    char mjd[64];
    std::snprintf(mjd, sizeof mjd, "%.10f", world.Mjd());
    std::string out =
        "BEGIN_ENVIRONMENT\n  System " + world.systemName + "\n  Date MJD " + mjd + "\n";
    for (const std::string& line : world.kept.environment) out += line + "\n";
    return out + "END_ENVIRONMENT\n";
}

std::string FocusBlock(const World& world) {
    std::string out = "BEGIN_FOCUS\n";
    if (!world.kept.focus.empty() && world.FocusChanges() == world.kept.focusChanges) {
        out += "  Ship " + world.kept.focus + "\n";
    } else if (Vessel* f = world.Focus()) {
        out += "  Ship " + f->Name() + "\n";
    }
    return out + "END_FOCUS\n";
}

std::string VesselBlock(Vessel& v) {
    ScenarioBlockWriter writer;
    if (VESSEL2* cb = v.Interface2()) {
        cb->clbkSaveState(&writer);
    } else {
        v.Interface()->SaveDefaultState(&writer);
    }
    std::string out = v.Name() + ":" + v.ClassName() + "\n";
    for (const std::string& line : writer.lines) out += line + "\n";
    return out + "END\n";
}

std::string HeldBlocksAfter(const World& world, ObjectId after) {
    std::string out;
    for (const HeldVessel& h : world.kept.held) {
        // One whose predecessor has gone stands at the end.
        const bool here =
            after == kNoVessel ? (h.after != 0 && !world.Find(h.after)) : h.after == after;
        if (!here) continue;
        for (const std::string& line : h.lines) out += line + "\n";
    }
    return out;
}

std::string ShipsBlock(World& world) {
    std::string out = "BEGIN_SHIPS\n" + HeldBlocksAfter(world, 0);
    for (Vessel* v : world.Vessels()) out += VesselBlock(*v) + HeldBlocksAfter(world, v->Id());
    return out + HeldBlocksAfter(world, kNoVessel) + "END_SHIPS\n";
}

// The file's blocks in its order; a block of the host's own that the file
// lacked goes before the next one of them that it had.
std::vector<ScenarioBlock> Layout(const World& world) {
    std::vector<ScenarioBlock> layout;
    for (const ScenarioBlock& b : world.kept.layout) {
        // A file may open one of the host's blocks twice; it is written once.
        const bool seen = b.part != ScenarioPart::Kept &&
                          std::any_of(layout.begin(), layout.end(),
                                      [&b](const ScenarioBlock& l) { return l.part == b.part; });
        if (!seen) layout.push_back(b);
    }
    const ScenarioPart own[] = {ScenarioPart::Description, ScenarioPart::Environment,
                                ScenarioPart::Focus, ScenarioPart::Ships};
    auto find = [&](ScenarioPart p) {
        return std::find_if(layout.begin(), layout.end(),
                            [p](const ScenarioBlock& b) { return b.part == p; });
    };
    for (int k = 3; k >= 0; --k) {
        if (find(own[k]) != layout.end()) continue;
        auto before = layout.end();
        for (int later = k + 1; later < 4 && before == layout.end(); ++later)
            before = find(own[later]);
        layout.insert(before, ScenarioBlock{own[k], {}});
    }
    return layout;
}

}  // namespace

std::string FormatWorldScenario(World& world) {
    std::string out;
    for (const ScenarioBlock& b : Layout(world)) {
        if (!out.empty()) out += "\n";
        switch (b.part) {
            case ScenarioPart::Description:
                out += DescriptionBlock(world);
                break;
            case ScenarioPart::Environment:
                out += EnvironmentBlock(world);
                break;
            case ScenarioPart::Focus:
                out += FocusBlock(world);
                break;
            case ScenarioPart::Ships:
                out += ShipsBlock(world);
                break;
            case ScenarioPart::Kept:
                for (const std::string& line : b.lines) out += line + "\n";
                break;
        }
    }
    return out;
}

bool SaveScenarioFile(World& world, const std::string& path, std::string& error) {
    // Written whole beside the earlier save and put in its place, on the disk
    // before that: a kill, a full disk or a crash leaves one save or the other.
    platform::AtomicFile::Options o;
    o.durable = true;
    std::string why;
    if (!platform::WriteWholeFile(path, FormatWorldScenario(world), o, why)) {
        error = "cannot write scenario " + path + ": " + why;
        return false;
    }
    return true;
}

}  // namespace host
