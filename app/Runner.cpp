#include "Runner.h"

#include <limits.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>

#include "KeyNames.h"
#include "Script.h"
#include "scenario/ScenarioIo.h"
#include "ui/InputBox.h"

namespace simhost {
namespace fs = std::filesystem;

std::string DefaultSimRoot() {
    char self[PATH_MAX] = {};
    ssize_t n = ::readlink("/proc/self/exe", self, sizeof self - 1);
    if (n <= 0) return "simroot";
    fs::path bin = fs::path(std::string(self, static_cast<size_t>(n))).parent_path();
    return (bin.parent_path() / "simroot").string();
}

Runner::Runner(RunOptions options) : options_(std::move(options)), commands_(StandardCommands()) {
    startDir_ = fs::current_path().string();
}

Runner::~Runner() {
    // The run is over: the vessels leave through their modules (while the services
    // still exist) without adding to the event log.
    if (world_) world_->SetEventLog(nullptr);
    world_.reset();
}

std::string Runner::UserPath(const std::string& path) const {
    if (path.empty()) return path;
    fs::path p(path);
    return p.is_absolute() ? path : (fs::path(startDir_) / p).lexically_normal().string();
}

bool Runner::Prepare(std::string& error) {
    if (!options_.script.empty() &&
        !ReadScript(UserPath(options_.script), commands_, script_, error))
        return false;

    // The scenario: a path from where simhost was started, else a name under Scenarios/.
    std::string root = options_.root.empty() ? DefaultSimRoot() : UserPath(options_.root);
    if (!fs::is_directory(root)) {
        error = "simulator directory " + root + " does not exist";
        return false;
    }
    std::string scenario = UserPath(options_.scenario);
    if (!fs::exists(scenario)) {
        for (std::string candidate : {options_.scenario, options_.scenario + ".scn"}) {
            fs::path p = fs::path(root) / "Scenarios" / candidate;
            if (fs::exists(p)) {
                scenario = p.string();
                break;
            }
        }
    }
    if (!fs::exists(scenario)) {
        error = options_.scenario + ": no such scenario";
        return false;
    }
    std::error_code ec;
    fs::current_path(root, ec);
    if (ec) {
        error = "cannot enter simulator directory " + root;
        return false;
    }

    events_ = std::make_unique<host::EventLog>();
    if (!options_.events.empty() && !events_->Open(UserPath(options_.events))) {
        error = "cannot write event log " + options_.events;
        return false;
    }
    if (!options_.quiet) {
        events_->SetListener([](const host::Event& e) {
            std::printf("%10.3f  %-10s%s\n", e.Time(), e.Type().c_str(), e.Text().c_str());
        });
    }
    world_ = std::make_unique<host::World>(options_.seed);
    world_->SetStepLength(options_.dt);
    world_->SetEventLog(events_.get());
    RunOptions soundOptions = options_;
    soundOptions.audio = UserPath(options_.audio);  // named from where simhost started
    if (!sound_.Start(soundOptions, error)) return false;
    if (!host::LoadScenarioFile(*world_, scenario, error)) return false;
    if (!options_.trace.empty() &&
        !trace_.Open(UserPath(options_.trace), options_.traceEvery, error))
        return false;
    return true;
}

bool Runner::RunDue(std::string& error) {
    // A command at time T runs before the first step that starts at or after T.
    const double eps = 1e-9;
    while (nextLine_ < script_.size() && script_[nextLine_].t <= world_->SimTime() + eps) {
        const ScriptLine& line = script_[nextLine_++];
        const CommandSpec* spec = commands_.Find(line.command);
        CommandContext ctx{*world_, *this, line};
        std::string why;
        if (!spec->run(ctx, why)) {
            error = line.file + ":" + std::to_string(line.line) + ": " + line.command + ": " + why;
            return false;
        }
        world_->CollectGarbage();
    }
    return true;
}

bool Runner::Advance(std::string& error) {
    double until = options_.until;
    if (until < 0) until = script_.empty() ? 10.0 : script_.back().t + 1.0;
    const double eps = 1e-9;
    long frames = 0;
    while (world_->SimTime() < until - eps) {
        if (options_.maxFrames >= 0 && frames >= options_.maxFrames) break;
        if (!RunDue(error)) return false;
        StepOnce();
        ++frames;
    }
    return RunDue(error);
}

void Runner::StepOnce() {
    world_->Step();
    trace_.Sample(*world_);
}

int Runner::Run() {
    std::string error;
    if (!Prepare(error)) {
        std::fprintf(stderr, "simhost: %s\n", error.c_str());
        return 2;
    }
    if (!Advance(error)) {
        std::fprintf(stderr, "simhost: %s\n", error.c_str());
        return 2;
    }
    return Finish();
}

int Runner::Finish() {
    std::string error;
    if (!options_.save.empty() && !Save(options_.save, error)) {
        std::fprintf(stderr, "simhost: %s\n", error.c_str());
        return 1;
    }
    if (!sound_.Finish(*world_, error)) {
        std::fprintf(stderr, "simhost: %s\n", error.c_str());
        return 1;
    }
    world_->Emit(
        world_->MakeEvent("end").Int("steps", static_cast<long long>(world_->StepCount())));
    return 0;
}

bool Runner::Save(const std::string& path, std::string& error) {
    // The quick save goes to the simulator directory's scenarios, as the simulator's does.
    std::string target = path == kQuickSave ? path : UserPath(path);
    if (!host::SaveScenarioFile(*world_, target, error)) return false;
    world_->Emit(world_->MakeEvent("save").Str("file", path));
    return true;
}

bool Runner::PressKey(const std::string& keyName, const std::vector<std::string>& modifiers,
                      std::string& error) {
    DWORD code = 0;
    if (!KeyCodeByName(keyName, code)) {
        error = "unknown key '" + keyName + "'";
        return false;
    }
    char kstate[256] = {};
    std::string mods;
    for (const std::string& m : modifiers) {
        DWORD mk = 0;
        if (m == "shift")
            mk = OAPI_KEY_LSHIFT;
        else if (m == "ctrl")
            mk = OAPI_KEY_LCONTROL;
        else if (m == "alt")
            mk = OAPI_KEY_LALT;
        else if (m == "rshift")
            mk = OAPI_KEY_RSHIFT;
        else if (m == "rctrl")
            mk = OAPI_KEY_RCONTROL;
        else if (m == "ralt")
            mk = OAPI_KEY_RALT;
        else {
            error = "unknown modifier '" + m + "' (shift, ctrl, alt, rshift, rctrl, ralt)";
            return false;
        }
        kstate[mk] = static_cast<char>(0x80);
        mods += mods.empty() ? m : "+" + m;
    }
    kstate[code] = static_cast<char>(0x80);
    if (host::ui::InputBoxOpen(*world_)) {
        // While an input box is open the keyboard belongs to the box.
        world_->Emit(world_->MakeEvent("key")
                         .Str("key", KeyName(code))
                         .Str("mods", mods)
                         .Str("to", "inputbox"));
        return true;
    }
    host::Vessel* focus = world_->Focus();
    if (!focus || !focus->Interface2()) {
        error = "no focus vessel to take the key";
        return false;
    }
    std::string vessel = focus->Name();
    int consumed = focus->Interface2()->clbkConsumeBufferedKey(code, true, kstate);
    world_->Emit(world_->MakeEvent("key")
                     .Str("vessel", vessel)
                     .Str("key", KeyName(code))
                     .Str("mods", mods)
                     .Int("consumed", consumed));
    if (!consumed && !HostKey(code, kstate, error)) return false;
    if (host::Vessel* still = world_->Find(focus->Id()); still && still->Interface2()) {
        kstate[code] = 0;
        still->Interface2()->clbkConsumeBufferedKey(code, false, kstate);
    }
    return true;
}

// The host's own keys, for presses the focus vessel did not consume: T and R
// time acceleration, Ctrl+P pause (only where a person watches), Ctrl+S save.
bool Runner::HostKey(DWORD code, const char* kstate, std::string& error) {
    const bool ctrl = KEYDOWN(kstate, OAPI_KEY_LCONTROL) || KEYDOWN(kstate, OAPI_KEY_RCONTROL);
    if (!ctrl && code == OAPI_KEY_T) world_->SetTimeWarp(world_->TimeWarp() * 10.0);
    if (!ctrl && code == OAPI_KEY_R) world_->SetTimeWarp(world_->TimeWarp() / 10.0);
    if (ctrl && code == OAPI_KEY_S) return Save(kQuickSave, error);
    if (ctrl && code == OAPI_KEY_P) {
        if (!interactive_) {
            world_->Warn("pause is for interactive runs; a scripted run keeps its time");
        } else {
            world_->SetPaused(!world_->Paused());
            world_->Emit(world_->MakeEvent("pause").Bool("paused", world_->Paused()));
        }
    }
    return true;
}

}  // namespace simhost
