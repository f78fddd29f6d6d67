/*
 * Splits one argument list in two: the picture's options are kept here, and the rest is rebuilt as
 * a "run" command line for the parser that the caller passes in. The simulation then advances, the
 * vessel is looked up in the world as it stands afterwards, and its picture is taken and written.
 * Failures before the drawing give exit code 2, failures of drawing or writing give 1, and
 * otherwise the runner's Finish decides the code.
 */
#include "render/RenderCommand.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "OptionArg.h"

#include "Runner.h"
#include "core/World.h"
#include "render/OffscreenGl.h"
#include "render/PngFile.h"
#include "render/Picture.h"

namespace simhost {

const char* const kRenderUsage =
    R"(usage: simhost render SCENARIO [--script F] [--at T] --vessel NAME --out FILE.png
           [--view exterior|cockpit|top|side|front] [--size WxH] [--hud] [run options]

Runs SCENARIO (and the script) to simulated time T (default: as "simhost run"
would end) and draws the vessel's visual then: its meshes as their visibility
modes and animations show them, cargo in its slots, the vessels nearby, and the
ground with the landing pads of the bases nearby and a grid every 10 m, offscreen
with OpenGL; writes it as a PNG. --view exterior (default) looks from ahead, left
and above; side from the left; front from ahead; top from above with the nose up;
cockpit from the pilot's camera, over the instrument panel. --size defaults to
640x480. --hud draws the HUD texts on top. The options of "simhost run" apply.
)";

namespace {

struct RenderOptions {
    std::string vessel, out;
    render::PictureSpec picture;
};

// %n stores the count of characters read and does not add to sscanf's result of 2. "640x480" gives
// used = 7, its full length, and passes; "640x480px" also gives 7, against a length of 9, and is
// refused.
bool ParseSize(const std::string& text, int& w, int& h) {
    int used = 0;
    if (std::sscanf(text.c_str(), "%dx%d%n", &w, &h, &used) != 2 ||
        used != static_cast<int>(text.size()))
        return false;
    return w >= 1 && h >= 1 && w <= render::kMaxSide_px && h <= render::kMaxSide_px;
}

// Takes the render options out of the arguments and leaves the run's options in `rest`.
bool TakeOptions(int argc, char** argv, RenderOptions& r, std::vector<std::string>& rest,
                 std::string& at, std::string& error) {
    // The run parser expects the program and "run" in the first two places, so these stand in for
    // the program and "render", and the loop starts at 2.
    rest = {argv[0], "run"};
    for (int i = 2; i < argc; ++i) {
        const OptionArg option = ReadOptionArg(argv[i]);
        const std::string& arg = option.name;
        std::string value = option.value;
        const bool hasValue = option.hasValue;
        // Settles `value` for an option that needs one: a value attached to the argument is kept,
        // otherwise the following argument is consumed by moving i past it, whatever it looks
        // like.
        auto next = [&]() {
            if (hasValue) return true;
            if (i + 1 >= argc) return error = arg + " needs a value", false;
            value = argv[++i];
            return true;
        };
        if (arg == "--vessel") {
            if (!next()) return false;
            r.vessel = value;
        } else if (arg == "--out") {
            if (!next()) return false;
            r.out = value;
        } else if (arg == "--at") {
            if (!next()) return false;
            at = value;
        } else if (arg == "--view") {
            if (!next()) return false;
            if (!render::ParseView(value, r.picture.view))
                return error = "--view takes exterior, cockpit, top, side or front, not '" + value +
                               "'",
                       false;
        } else if (arg == "--size") {
            if (!next()) return false;
            if (!ParseSize(value, r.picture.width, r.picture.height))
                return error = "--size takes WxH, 1 to " + std::to_string(render::kMaxSide_px) +
                               " pixels a side, not '" + value + "'",
                       false;
        } else if (arg == "--hud") {
            r.picture.hud = true;
        } else {
            // The scenario and the run's own options pass through here, as whole arguments, so
            // that an attached value stays with its name; judging them is left to the run parser.
            rest.push_back(argv[i]);
        }
    }
    // --at reaches the run as its --until, placed after the user's own arguments; without --at
    // nothing is added.
    if (!at.empty()) rest.insert(rest.end(), {"--until", at});
    if (r.vessel.empty()) return error = "render needs --vessel NAME", false;
    if (r.out.empty()) return error = "render needs --out FILE.png", false;
    return true;
}

int Fail(const std::string& error, int code) {
    std::fprintf(stderr, "simhost: %s\n", error.c_str());
    return code;
}

}  // namespace

int RenderMain(int argc, char** argv, RunOptionParser parseRunOptions) {
    // Scanned ahead of the real parsing, so help is printed even when --vessel or --out is
    // missing.
    for (int i = 2; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            std::fputs(kRenderUsage, stdout);
            return 0;
        }
    }
    RenderOptions r;
    std::vector<std::string> rest;
    std::string at, error;
    if (!TakeOptions(argc, argv, r, rest, at, error)) return Fail(error, 2);
    // These pointers lead into the strings of `rest`, which must not change while they are in use.
    // No null pointer closes the list, so the parser has to go by the count.
    std::vector<char*> restArgv;
    for (std::string& s : rest) restArgv.push_back(s.data());
    RunOptions options;
    if (!parseRunOptions(static_cast<int>(restArgv.size()), restArgv.data(), options, error))
        return Fail(error, 2);
    if (options.scenario.empty()) return Fail("render needs a scenario (see render --help)", 2);
    options.quiet = true;
    Runner runner(options);
    if (!runner.Prepare(error) || !runner.Advance(error)) return Fail(error, 2);
    host::World& world = runner.World();
    // Looked up after the run, because the vessel has to exist at the moment of the picture, not
    // at the start.
    host::Vessel* vessel = world.FindByName(r.vessel);
    if (!vessel)
        return Fail("no vessel '" + r.vessel + "' at t = " + std::to_string(world.SimTime()) + " s",
                    2);
    // Checked before drawing, so this counts as bad input with code 2; TakePicture's own check
    // would come after the drawing and end in code 1.
    if (r.picture.hud && vessel != world.Focus())
        return Fail("--hud: the HUD is the focus vessel's, and " + r.vessel + " is not it", 2);
    render::Picture picture;
    if (!render::TakePicture(world, *vessel, r.picture, picture, error)) return Fail(error, 1);
    if (!render::WritePng(runner.UserPath(r.out), picture.image, error)) return Fail(error, 1);
    return runner.Finish();
}

}  // namespace simhost
