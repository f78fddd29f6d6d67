// Script commands of the visuals and the user interface: replacing a vessel's
// visual, answering the input box, and the HUD height.
#include "CommandTable.h"
#include "core/World.h"
#include "ui/Frame.h"
#include "ui/InputBox.h"

namespace simhost {
namespace {

bool Visual(CommandContext& ctx, std::string& error) {
    host::Vessel* v = ctx.world.FindByName(ctx.line.args[0]);
    if (!v) {
        error = "no vessel named " + ctx.line.args[0];
        return false;
    }
    if (ctx.line.args[1] != "new") {
        error = "visual: expected 'new', not '" + ctx.line.args[1] + "'";
        return false;
    }
    host::ui::ReplaceVisual(ctx.world, *v);
    return true;
}

// The text is taken as written after the command word, blanks inside included.
bool Input(CommandContext& ctx, std::string& error) {
    return host::ui::AnswerInputBox(ctx.world, ctx.line.rest, error);
}

bool InputEscape(CommandContext& ctx, std::string& error) {
    return host::ui::EscapeInputBox(ctx.world, error);
}

bool HudHeight(CommandContext& ctx, std::string& error) {
    long h = 0;
    if (!ParseInt(ctx.line.args[0], h, error)) return false;
    if (h < 1 || h > 100000) {
        error = "hud-height: a height of 1 to 100000 pixels";
        return false;
    }
    host::ui::SetHudHeight(ctx.world, static_cast<int>(h));
    return true;
}

}  // namespace

void RegisterVisualCommands(CommandTable& t) {
    t.Add({"visual", 2, 2, "visual VESSEL new", Visual});
    t.Add({"input", 0, -1, "input TEXT", Input});
    t.Add({"input-escape", 0, 0, "input-escape", InputEscape});
    t.Add({"hud-height", 1, 1, "hud-height PIXELS", HudHeight});
}

}  // namespace simhost
