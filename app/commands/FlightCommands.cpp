// Script commands of the flight world: thruster group levels on the focus
// vessel, docking and undocking, attaching and detaching.
#include <cstring>
#include <string>

#include "CommandTable.h"
#include "VesselAPI.h"
#include "core/World.h"

namespace simhost {
namespace {

// Ties the word a script writes to the group constant the VESSEL calls take. Thrust compares names
// exactly, case included, so "Hover" matches nothing.
struct GroupName {
    const char* name;
    THGROUP_TYPE type;
};

// Readable names of the thruster groups a script can set.
constexpr GroupName kGroups[] = {
    {"main", THGROUP_MAIN},
    {"retro", THGROUP_RETRO},
    {"hover", THGROUP_HOVER},
    {"pitchup", THGROUP_ATT_PITCHUP},
    {"pitchdown", THGROUP_ATT_PITCHDOWN},
    {"yawleft", THGROUP_ATT_YAWLEFT},
    {"yawright", THGROUP_ATT_YAWRIGHT},
    {"bankleft", THGROUP_ATT_BANKLEFT},
    {"bankright", THGROUP_ATT_BANKRIGHT},
    {"right", THGROUP_ATT_RIGHT},
    {"left", THGROUP_ATT_LEFT},
    {"up", THGROUP_ATT_UP},
    {"down", THGROUP_ATT_DOWN},
    {"forward", THGROUP_ATT_FORWARD},
    {"back", THGROUP_ATT_BACK},
};

// Returns null and sets error when no vessel has the name. The command handlers pass that null on
// as their own failure, so the message set here is the one they leave behind.
host::Vessel* NamedVessel(CommandContext& ctx, const std::string& name, std::string& error) {
    host::Vessel* v = ctx.world.FindByName(name);
    if (!v) error = "no vessel named " + name;
    return v;
}

// Turns text into an index of zero or more. The upper bound is left to the caller, because it
// depends on the vessel: "3" passes here and is refused later for a vessel with two ports.
bool Index(const std::string& text, long& out, std::string& error) {
    if (!ParseInt(text, out, error)) return false;
    if (out < 0) return error = "an index cannot be negative: " + text, false;
    return true;
}

// A point by its index in the vessel's list, or by its id (the first that has it).
ATTACHMENTHANDLE NamedPoint(const host::Vessel& v, bool toParent, const std::string& text,
                            std::string& error) {
    VESSEL& vi = *v.Interface();
    const DWORD n = vi.AttachmentCount(toParent);
    // Ids are tried before list positions. With the text "0", a point at position 2 whose id is
    // "0" is chosen over the point at position 0.
    for (DWORD i = 0; i < n; ++i) {
        ATTACHMENTHANDLE h = vi.GetAttachmentHandle(toParent, i);
        const char* id = vi.GetAttachmentId(h);
        if (id && text == id) return h;
    }
    long index = -1;
    // A text that is no number is not reported as a parse error, because it may be a misspelt id.
    // The message below covers both cases.
    std::string ignored;
    if (ParseInt(text, index, ignored) && index >= 0 && static_cast<DWORD>(index) < n)
        return vi.GetAttachmentHandle(toParent, static_cast<DWORD>(index));
    error = v.Name() + " has no point to " + (toParent ? "parents" : "children") + " named " + text;
    return nullptr;
}

// Sets one group on the focus vessel. The group, the level and the focus are all checked before
// anything changes, so a refused command leaves the thrusters as they were.
bool Thrust(CommandContext& ctx, std::string& error) {
    const std::string& name = ctx.line.args[0];
    const GroupName* group = nullptr;
    for (const GroupName& g : kGroups)
        if (name == g.name) group = &g;
    if (!group) return error = "no thruster group named " + name, false;
    double level = 0.0;
    if (!ParseDouble(ctx.line.args[1], level, error)) return false;
    if (level < 0.0 || level > 1.0) return error = "a thrust level lies in 0..1", false;
    host::Vessel* v = ctx.world.Focus();
    if (!v) return error = "no vessel has the focus", false;
    VESSEL& vi = *v->Interface();
    // A known group name does not mean that this vessel defines the group. Without this check a
    // thrust event would be emitted for thrusters the vessel does not have.
    if (!vi.GetThrusterGroupHandle(group->type))
        return error = v->Name() + " has no " + name + " thrusters", false;
    vi.SetThrusterGroupLevel(group->type, level);
    ctx.world.Emit(ctx.world.MakeEvent("thrust")
                       .Str("vessel", v->Name())
                       .Str("group", name)
                       .Num("level", level));
    return true;
}

// Arguments come in pairs: vessel and port, then vessel and port. The second name is looked up
// only when the first was found, so error keeps the message of the first failure.
bool DockCommand(CommandContext& ctx, std::string& error) {
    host::Vessel* a = NamedVessel(ctx, ctx.line.args[0], error);
    host::Vessel* b = a ? NamedVessel(ctx, ctx.line.args[2], error) : nullptr;
    long pa = 0, pb = 0;
    if (!b || !Index(ctx.line.args[1], pa, error) || !Index(ctx.line.args[3], pb, error))
        return false;
    // Ports count from 0, so a vessel with two docks accepts 0 and 1 and refuses 2. Index has
    // already ruled out negative values, which makes the cast to size_t keep the number.
    if (static_cast<size_t>(pa) >= a->attach.docks.size())
        return error = a->Name() + " has no port " + ctx.line.args[1], false;
    if (static_cast<size_t>(pb) >= b->attach.docks.size())
        return error = b->Name() + " has no port " + ctx.line.args[3], false;
    // The second vessel comes to the first.
    if (a->Interface()->Dock(b->Handle(), static_cast<UINT>(pa), static_cast<UINT>(pb), 1) != 0)
        return error = "cannot dock " + a->Name() + " and " + b->Name() + ": a port is in use",
               false;
    return true;
}

bool UndockCommand(CommandContext& ctx, std::string& error) {
    host::Vessel* v = NamedVessel(ctx, ctx.line.args[0], error);
    long port = 0;
    if (!v || !Index(ctx.line.args[1], port, error)) return false;
    if (static_cast<size_t>(port) >= v->attach.docks.size())
        return error = v->Name() + " has no port " + ctx.line.args[1], false;
    if (!v->Interface()->Undock(static_cast<UINT>(port)))
        return error = v->Name() + " is not docked at port " + ctx.line.args[1], false;
    return true;
}

// Each lookup runs only if the one before it succeeded, so error names the first thing that was
// not found. The parent is searched among its points to children and the child among its points to
// parents.
bool AttachCommand(CommandContext& ctx, std::string& error) {
    host::Vessel* parent = NamedVessel(ctx, ctx.line.args[0], error);
    host::Vessel* child = parent ? NamedVessel(ctx, ctx.line.args[2], error) : nullptr;
    if (!child) return false;
    ATTACHMENTHANDLE pp = NamedPoint(*parent, false, ctx.line.args[1], error);
    ATTACHMENTHANDLE cp = pp ? NamedPoint(*child, true, ctx.line.args[3], error) : nullptr;
    if (!cp) return false;
    if (!parent->Interface()->AttachChild(child->Handle(), pp, cp))
        return error = "cannot attach " + child->Name() + " to " + parent->Name(), false;
    return true;
}

// The script names only the child, but DetachChild is called on the parent with the parent's own
// point. So the child's points to parents lead to the parent, and the parent's points to children
// are then searched for the one that holds this child.
bool DetachCommand(CommandContext& ctx, std::string& error) {
    host::Vessel* child = NamedVessel(ctx, ctx.line.args[0], error);
    if (!child) return false;
    VESSEL& ci = *child->Interface();
    for (DWORD i = 0; i < ci.AttachmentCount(true); ++i) {
        ATTACHMENTHANDLE cp = ci.GetAttachmentHandle(true, i);
        host::Vessel* parent = ctx.world.Find(ci.GetAttachmentStatus(cp));
        // A point that leads to no vessel is passed over, since the child may hang by a later one.
        if (!parent) continue;
        VESSEL& pi = *parent->Interface();
        for (DWORD j = 0; j < pi.AttachmentCount(false); ++j) {
            ATTACHMENTHANDLE pp = pi.GetAttachmentHandle(false, j);
            if (pi.GetAttachmentStatus(pp) == child->Handle()) return pi.DetachChild(pp, 0.0);
        }
    }
    return error = child->Name() + " hangs from no vessel", false;
}

}  // namespace

// The handlers index args without checking its length, so the counts given here must cover the
// highest index each one reads. DockCommand reads args[3] and therefore asks for 4.
void RegisterFlightCommands(CommandTable& t) {
    t.Add({"thrust", 2, 2, "thrust GROUP LEVEL (hover, main, retro, pitchup, ... back; 0..1)",
           Thrust});
    t.Add({"dock", 4, 4, "dock VESSEL PORT VESSEL PORT (the second vessel comes to the first)",
           DockCommand});
    t.Add({"undock", 2, 2, "undock VESSEL PORT", UndockCommand});
    t.Add({"attach", 4, 4, "attach PARENT POINT CHILD POINT (index or id)", AttachCommand});
    t.Add({"detach", 1, 1, "detach CHILD", DetachCommand});
}

}  // namespace simhost
