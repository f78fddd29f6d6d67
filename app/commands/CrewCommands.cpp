// Script commands of the crew: moving a crew member of the crew service on the
// ground, and activating an action zone by hand as a member outside would. Both
// go through the crew service library's own exports, so the script does what
// the member's keys do.
#include <limits>

#include "CommandTable.h"
#include "core/World.h"
#include "platform/Library.h"

namespace simhost {
namespace {

using WalkFn = int (*)(OBJHANDLE, double, double);
using ActivateZoneFn = int (*)(OBJHANDLE, int);

constexpr char kServiceLibrary[] = "Modules\\Kvor.dll";

// An export of the crew service library; null with a message when it cannot be reached.
void* ServiceExport(const char* name, std::string& error) {
    platform::LibraryHandle lib = platform::LoadLibraryFile(kServiceLibrary);
    if (!lib) {
        error = std::string("the crew service library ") + kServiceLibrary +
                " cannot be loaded: " + platform::LastLibraryError();
        return nullptr;
    }
    void* fn = platform::FindSymbol(lib, name);
    if (!fn) error = std::string("the crew service library does not export ") + name;
    return fn;
}

host::Vessel* NamedVessel(CommandContext& ctx, std::string& error) {
    host::Vessel* v = ctx.world.FindByName(ctx.line.args[0]);
    if (!v) error = "no vessel named " + ctx.line.args[0];
    return v;
}

bool Walk(CommandContext& ctx, std::string& error) {
    host::Vessel* v = NamedVessel(ctx, error);
    if (!v) return false;
    double forward_m = 0.0, turn_deg = 0.0;
    if (!ParseDouble(ctx.line.args[1], forward_m, error)) return false;
    if (ctx.line.args.size() > 2 && !ParseDouble(ctx.line.args[2], turn_deg, error)) return false;
    auto walk = reinterpret_cast<WalkFn>(ServiceExport("KvorWalk", error));
    if (!walk) return false;
    if (!walk(v->Handle(), forward_m, turn_deg)) {
        error = v->Name() + " is not a crew member standing on the ground";
        return false;
    }
    ctx.world.Emit(ctx.world.MakeEvent("walk")
                       .Str("vessel", v->Name())
                       .Num("forward_m", forward_m)
                       .Num("turn_deg", turn_deg));
    return true;
}

bool Zone(CommandContext& ctx, std::string& error) {
    host::Vessel* v = NamedVessel(ctx, error);
    if (!v) return false;
    long id = 0;
    if (!ParseInt(ctx.line.args[1], id, error)) return false;
    if (id < std::numeric_limits<int>::min() || id > std::numeric_limits<int>::max()) {
        error = ctx.line.args[1] + " is not a zone id";
        return false;
    }
    auto activate = reinterpret_cast<ActivateZoneFn>(ServiceExport("KvorActivateZone", error));
    if (!activate) return false;
    if (!activate(v->Handle(), static_cast<int>(id))) {
        error = v->Name() + " has declared no action zone " + ctx.line.args[1];
        return false;
    }
    ctx.world.Emit(ctx.world.MakeEvent("zone")
                       .Str("vessel", v->Name())
                       .Int("zone", static_cast<long long>(id)));
    return true;
}

}  // namespace

void RegisterCrewCommands(CommandTable& t) {
    t.Add({"walk", 2, 3, "walk VESSEL FORWARD_M [TURN_DEG]  (a crew member turns, then walks)",
           Walk});
    t.Add({"zone", 2, 2, "zone VESSEL ID  (activates that vessel's action zone ID)", Zone});
}

}  // namespace simhost
