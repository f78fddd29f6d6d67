#include "scenario/ScenarioIo.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>

#include "core/ClassConfig.h"
#include "core/Module.h"
#include "core/Numbers.h"
#include "core/TextUtil.h"
#include "physics/Planet.h"
#include "core/World.h"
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

// The body a vessel's STATUS line names when it is not the planet; empty otherwise.
std::string OtherBody(const ScenarioVessel& sv) {
    for (const ScenarioLine& l : sv.lines) {
        if (!StartsWithNoCase(l.text, "STATUS")) continue;
        std::string_view rest = Trim(std::string_view(l.text).substr(6));
        size_t blank = rest.find_first_of(" \t");
        if (blank == std::string_view::npos) return {};
        std::string_view body = Trim(rest.substr(blank));
        if (body.empty() || EqualNoCase(body, physics::kPlanetName)) return {};
        return std::string(body);
    }
    return {};
}

// Whether the block places the vessel itself, not only through its parent.
bool HasOwnPlace(const ScenarioVessel& sv) {
    for (const ScenarioLine& l : sv.lines) {
        for (const char* key : {"RPOS", "ELEMENTS", "POS", "BASE"}) {
            const size_t n = std::strlen(key);
            if (StartsWithNoCase(l.text, key) &&
                (l.text.size() == n || std::isspace(static_cast<unsigned char>(l.text[n]))))
                return true;
        }
    }
    return false;
}

// The number of attachment points to a parent (or to children) that a class
// gives a stand-in for its absent module; -1 when its module is here (the
// module makes its own points, so nothing can be told before it runs).
int StandInPoints(World& world, const std::string& className, bool toParent) {
    ClassConfig config;
    std::string error;
    if (world.strictModules || !config.Load(className, error)) return -1;
    auto module = config.Value("Module");
    if (module && !module->empty() && Module::Present(*module)) return -1;
    int n = 0;
    for (const ConfigAttachment& a : config.Attachments()) n += a.toParent == toParent ? 1 : 0;
    return n;
}

// A child whose only place is its parent, hung by a point that it or its parent
// lacks because that one stands in for an absent module: it cannot be placed.
bool CannotBeHung(World& world, const Scenario& scenario, const ScenarioVessel& sv) {
    if (HasOwnPlace(sv)) return false;
    for (const ScenarioLine& l : sv.lines) {
        if (!StartsWithNoCase(l.text, "ATTACHED")) continue;
        long ci = 0, pi = 0;
        std::string parent;
        const std::string word(Trim(std::string_view(l.text).substr(8)));
        if (std::sscanf(word.c_str(), "%ld:%ld", &ci, &pi) != 2) return false;
        parent =
            word.substr(word.find(',') == std::string::npos ? word.size() : word.find(',') + 1);
        for (const HeldVessel& h : world.kept.held) {
            if (h.name == parent) return true;
        }
        auto p = std::find_if(scenario.vessels.begin(), scenario.vessels.end(),
                              [&](const ScenarioVessel& v) { return v.name == parent; });
        if (p == scenario.vessels.end()) return false;
        const int childPoints = StandInPoints(world, sv.className, true);
        const int parentPoints = StandInPoints(world, p->className, false);
        return (childPoints >= 0 && ci >= childPoints) || (parentPoints >= 0 && pi >= parentPoints);
    }
    return false;
}

// The vessel is not flown; its block is kept to be written back as it was.
void Hold(World& world, const ScenarioVessel& sv, const std::string& why) {
    HeldVessel h;
    h.name = sv.name;
    h.lines = sv.raw;
    world.kept.held.push_back(std::move(h));
    world.Emit(world.MakeEvent("not-flown").Str("vessel", sv.name).Str("why", why));
}

// Each held vessel is written after the flown vessel it followed in the file.
void PlaceHeldVessels(World& world, const Scenario& scenario,
                      const std::vector<const ScenarioVessel*>& held) {
    std::vector<HeldVessel> ordered;
    ObjectId after = 0;
    for (const ScenarioVessel& sv : scenario.vessels) {
        if (std::find(held.begin(), held.end(), &sv) == held.end()) {
            if (Vessel* v = world.FindByName(sv.name)) after = v->Id();
            continue;
        }
        for (HeldVessel& h : world.kept.held) {
            if (h.name != sv.name) continue;
            h.after = after;
            ordered.push_back(std::move(h));
            break;
        }
    }
    world.kept.held = std::move(ordered);
}

// A stand-in for an absent module keeps the lines the host did not take, as
// they stood in the file, so that a save loses none of them.
void KeepUnreadLines(Vessel& v, const ScenarioVessel& sv) {
    size_t next = 0, line = 0;
    // The raw block is its header, then its lines with any comment lines among
    // them, then END; comment lines are kept where they stand among the others.
    // A block made without its raw text has its lines alone.
    std::vector<std::string> inner;
    if (sv.raw.size() >= 2) {
        inner.assign(sv.raw.begin() + 1, sv.raw.end() - 1);
    } else {
        for (const ScenarioLine& l : sv.lines) inner.push_back(l.raw);
    }
    for (const std::string& raw : inner) {
        const bool content = line < sv.lines.size() && raw == sv.lines[line].raw;
        if (!content) {
            if (!Trim(raw).empty()) v.verbatimLines.push_back(raw);  // a comment line
            continue;
        }
        if (next < v.unknownLines.size() && sv.lines[line].text == v.unknownLines[next]) {
            v.verbatimLines.push_back(raw);
            ++next;
        }
        ++line;
    }
    v.unknownLines.clear();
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
        if (std::string body = OtherBody(sv); !body.empty()) {
            Hold(world, sv, "of " + body);
            held.push_back(&sv);
            continue;
        }
        if (CannotBeHung(world, scenario, sv)) {
            Hold(world, sv, "hung from a parent that cannot hold it");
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
        if (!v->absentModule.empty()) KeepUnreadLines(*v, sv);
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
        Hold(world, *sv, "hung from a parent that cannot hold it");
        held.push_back(&*sv);
        world.DeleteVessel(id, false);
    }
    PlaceHeldVessels(world, scenario, held);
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
    if (Vessel* f = world.Focus()) out += "  Ship " + f->Name() + "\n";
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
