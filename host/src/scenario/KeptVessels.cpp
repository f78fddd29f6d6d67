#include "scenario/KeptVessels.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstring>

#include "core/ClassConfig.h"
#include "core/Numbers.h"
#include "core/Module.h"
#include "core/TextUtil.h"
#include "core/World.h"
#include "physics/Planet.h"

namespace host {
namespace {

// The number of attachment points to a parent (or to children) that a class
// gives a vessel built from its configuration alone (no module, or its module
// absent); -1 when its module is here (the module makes its own points, so
// nothing can be told before it runs).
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

}  // namespace

// The body a vessel's STATUS line names when the world has no such body; empty otherwise.
std::string OtherBody(const World& world, const ScenarioVessel& sv) {
    for (const ScenarioLine& l : sv.lines) {
        if (!StartsWithNoCase(l.text, "STATUS")) continue;
        std::string_view rest = Trim(std::string_view(l.text).substr(6));
        size_t blank = rest.find_first_of(" \t");
        if (blank == std::string_view::npos) return {};
        std::string_view body = Trim(rest.substr(blank));
        if (body.empty() || world.System().IndexOf(body) >= 0) return {};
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

// A child whose only place is its parent, hung by a point that it or its parent
// lacks because that one stands in for an absent module: it cannot be placed.
bool CannotBeHung(World& world, const Scenario& scenario, const ScenarioVessel& sv) {
    if (HasOwnPlace(sv)) return false;
    for (const ScenarioLine& l : sv.lines) {
        if (!StartsWithNoCase(l.text, "ATTACHED")) continue;
        // ATTACHED childPoint:parentPoint,parentName
        const std::string word(Trim(std::string_view(l.text).substr(8)));
        const size_t colon = word.find(':');
        const size_t comma = word.find(',');
        if (colon == std::string::npos || comma == std::string::npos || comma < colon) return false;
        int64_t ci = 0, pi = 0;
        if (!ReadInteger(std::string_view(word).substr(0, colon), 0, INT32_MAX, ci) ||
            !ReadInteger(std::string_view(word).substr(colon + 1, comma - colon - 1), 0, INT32_MAX,
                         pi))
            return false;
        const std::string parent = word.substr(comma + 1);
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
void HoldVessel(World& world, const ScenarioVessel& sv, const std::string& why) {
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

}  // namespace host
