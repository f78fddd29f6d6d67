// Script commands of the run itself: key presses, focus, saving, and notes
// for the reader of the timeline.
#include "CommandTable.h"
#include "Runner.h"

namespace simhost {
namespace {

bool Key(CommandContext& ctx, std::string& error) {
    std::vector<std::string> mods(ctx.line.args.begin() + 1, ctx.line.args.end());
    return ctx.runner.PressKey(ctx.line.args[0], mods, error);
}

bool Hold(CommandContext& ctx, std::string& error) {
    double seconds = 0.0;
    if (!ParseDouble(ctx.line.args[1], seconds, error)) return false;
    if (seconds <= 0.0) {
        error = "a key is held for a time above 0";
        return false;
    }
    std::vector<std::string> mods(ctx.line.args.begin() + 2, ctx.line.args.end());
    return ctx.runner.HoldKey(ctx.line.args[0], seconds, mods, error);
}

bool Focus(CommandContext& ctx, std::string& error) {
    host::Vessel* v = ctx.world.FindByName(ctx.line.args[0]);
    if (!v) {
        error = "no vessel named " + ctx.line.args[0];
        return false;
    }
    ctx.world.SetFocus(v->Id());
    return true;
}

bool Save(CommandContext& ctx, std::string& error) {
    return ctx.runner.ScriptSave(ctx.line.args[0], error);
}

// A line of the script's own for the timeline: what comes next and why.
bool Note(CommandContext& ctx, std::string&) {
    ctx.world.Emit(ctx.world.MakeEvent("note").Str("text", ctx.line.rest));
    return true;
}

}  // namespace

void RegisterCoreCommands(CommandTable& t) {
    t.Add({"key", 1, 7, "key NAME [shift] [ctrl] [alt] [rshift] [rctrl] [ralt]", Key});
    t.Add({"hold", 2, 8, "hold NAME SECONDS [shift] [ctrl] ... (held down: the vessel's direct keys)",
           Hold});
    t.Add({"focus", 1, 1, "focus VESSEL", Focus});
    t.Add({"save", 1, 1, "save FILE", Save});
    t.Add({"note", 1, -1, "note TEXT (a line of the timeline)", Note});
}

}  // namespace simhost
