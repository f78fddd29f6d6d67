// Script commands of the cargo system: the control-mode word of a vessel, whose
// bits 3 and 4 (values 8 and 16) a cargo vessel's own module sets to keep it
// from being grappled.
#include "CommandTable.h"
#include "core/World.h"

namespace simhost {
namespace {

constexpr long kLargestModeWord = 0xffffffffL;

bool CtrlMode(CommandContext& ctx, std::string& error) {
    host::Vessel* v = ctx.world.FindByName(ctx.line.args[0]);
    if (!v || !v->Interface()) {
        error = "no vessel named " + ctx.line.args[0];
        return false;
    }
    long bits = 0;
    if (!ParseInt(ctx.line.args[1], bits, error)) return false;
    if (bits < 0 || bits > kLargestModeWord) {
        error = "ctrlmode: a mode word of 0 to 4294967295";
        return false;
    }
    v->Interface()->SetADCtrlMode(static_cast<DWORD>(bits));
    return true;
}

}  // namespace

void RegisterCargoCommands(CommandTable& t) {
    t.Add({"ctrlmode", 2, 2, "ctrlmode VESSEL BITS", CtrlMode});
}

}  // namespace simhost
