#include "Runner.h"

#include <chrono>
#include <cstdio>
#include <filesystem>

#include "EventFields.h"
#include "Script.h"
#include "core/Module.h"
#include "platform/Process.h"
#include "scenario/ScenarioIo.h"
#include "ui/InputBox.h"
#include "ui/KeyNames.h"

namespace simhost {
namespace fs = std::filesystem;

std::string DefaultSimRoot() {
    std::string self = platform::ExecutablePath();
    if (self.empty()) return "simroot";
    fs::path bin = fs::path(self).parent_path();
    return (bin.parent_path() / "simroot").string();
}

// The modified Julian date of this moment (the Unix epoch is MJD 40587).
static double TodayMjd() {
    using namespace std::chrono;
    const double seconds = duration<double>(system_clock::now().time_since_epoch()).count();
    return 40587.0 + seconds / 86400.0;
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

void Runner::ListenToEvents(host::EventLog::Listener listener) {
    listener_ = std::move(listener);
}

// Links and vessels the run leaves out are said on standard error too, even
// with --quiet: the world flies without them.
static void WarnOfWhatIsLeftOut(const host::Event& e) {
    if (e.Type() != "not-flown" && e.Type() != "not-linked") return;
    std::vector<EventField> fields;
    if (!ParseEventFields(e.Finish(), fields)) return;
    const std::string vessel = FieldValue(fields, "vessel");
    if (e.Type() == "not-flown")
        std::fprintf(stderr, "simhost: warning: %s is not flown (%s); it is saved as it was read\n",
                     vessel.c_str(), FieldValue(fields, "why").c_str());
    else
        std::fprintf(stderr,
                     "simhost: warning: %s: %s is not made here; it is saved as it was read\n",
                     vessel.c_str(), FieldValue(fields, "line").c_str());
}

void Runner::OnEvent(const host::Event& e) {
    WarnOfWhatIsLeftOut(e);
    if (listener_)
        listener_(e);
    else if (timeline_)
        timeline_->Add(e);
}

std::string Runner::DisplayPath(const std::string& path) const {
    const fs::path full = UserPath(path);
    const fs::path relative = full.lexically_relative(startDir_);
    if (!relative.empty() && *relative.begin() != "..") return relative.string();
    return full.string();
}

std::string Runner::OutputPath(const std::string& path) const {
    if (path.empty() || fs::path(path).is_absolute()) return path;
    std::string folder = startDir_;
    if (!options_.out.empty()) {
        folder = UserPath(options_.out);
    } else {
        for (const std::string* output : {&options_.save, &options_.events, &options_.trace}) {
            if (output->empty()) continue;
            folder = fs::path(UserPath(*output)).parent_path().string();
            break;
        }
    }
    return (fs::path(folder) / path).lexically_normal().string();
}

std::string Runner::FindScript(const std::string& root) const {
    std::string path = UserPath(options_.script);
    if (fs::exists(path)) return path;
    for (const char* suffix : {"", ".script", ".txt"}) {
        fs::path p = fs::path(root) / "Scenarios" / (options_.script + suffix);
        if (fs::is_regular_file(p)) return p.string();
    }
    return path;  // read as given, so the error names it
}

bool Runner::Prepare(std::string& error) {
    // Scenario and script: a path from where simhost was started, else a name under Scenarios/.
    std::string root = options_.root.empty() ? DefaultSimRoot() : UserPath(options_.root);
    if (!fs::is_directory(root)) {
        error = "simulator directory " + root + " does not exist";
        return false;
    }
    if (!options_.script.empty() && !ReadScript(FindScript(root), commands_, script_, error))
        return false;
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
    // Modules the simulator directory lacks come from simhost's own.
    host::Module::SetOwnFolder((fs::absolute(DefaultSimRoot()) / "Modules").string());
    std::error_code ec;
    fs::current_path(root, ec);
    if (ec) {
        error = "cannot enter simulator directory " + root;
        return false;
    }

    events_ = std::make_unique<host::EventLog>();
    if (!options_.events.empty() && !events_->Open(UserPath(options_.events))) {
        error = "cannot write event log " + options_.events;
        outputFailed_ = true;
        return false;
    }
    if (!listener_ && !options_.quiet) {
        timeline_ = std::make_unique<Timeline>([this](const std::string& line) {
            if (progress_) progress_->Clear();
            std::printf("%s\n", line.c_str());
            std::fflush(stdout);  // before the progress line comes back
        });
    }
    events_->SetListener([this](const host::Event& e) { OnEvent(e); });
    if (!options_.events.empty()) written_.push_back(DisplayPath(options_.events) + " (event log)");
    world_ = std::make_unique<host::World>(options_.seed);
    world_->SetStepLength(options_.dt);
    keyboard_ = std::make_unique<host::ui::Keyboard>(*world_);
    keyboard_->SetInteractive(interactive_);
    world_->SetEventLog(events_.get());
    RunOptions soundOptions = options_;
    soundOptions.audio = UserPath(options_.audio);  // named from where simhost started
    if (!sound_.Start(soundOptions, *world_, error)) return false;
    world_->strictModules = options_.strict;
    host::ScenarioDate date;
    date.given = options_.mjd;
    if (options_.today) {
        date.fallback = TodayMjd();
        date.fallbackName = "today";
    }
    if (!host::LoadScenarioFile(*world_, scenario, error, date)) return false;
    if (timeline_) timeline_->ScenarioLoaded();
    if (!options_.trace.empty() &&
        !trace_.Open(UserPath(options_.trace), options_.traceEvery, error)) {
        outputFailed_ = true;
        return false;
    }
    if (!options_.trace.empty()) written_.push_back(DisplayPath(options_.trace) + " (trace)");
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
    progress_ = std::make_unique<Progress>();
    while (world_->SimTime() < until - eps) {
        if (options_.maxFrames >= 0 && frames >= options_.maxFrames) break;
        if (!RunDue(error)) return progress_.reset(), false;
        StepOnce();
        ++frames;
        progress_->Update(world_->SimTime(), until);
    }
    progress_.reset();
    return RunDue(error);
}

void Runner::StepOnce() {
    world_->Step();
    keyboard_->AfterStep();
    trace_.Sample(*world_);
}

int Runner::Run() {
    std::string error;
    started_ = std::chrono::steady_clock::now();
    if (!Prepare(error) || !Advance(error)) {
        if (timeline_) timeline_->Flush();  // what happened before the fault, all of it
        std::fprintf(stderr, "simhost: %s\n", error.c_str());
        return FailureCode();
    }
    return Finish();
}

int Runner::Finish() {
    std::string error;
    if (!options_.save.empty() && !Save(options_.save, error)) {
        std::fprintf(stderr, "simhost: %s\n", error.c_str());
        return kExitFailure;
    }
    if (!sound_.Finish(*world_, error)) {
        std::fprintf(stderr, "simhost: %s\n", error.c_str());
        return kExitFailure;
    }
    if (!options_.audio.empty()) written_.push_back(DisplayPath(options_.audio) + " (sound track)");
    world_->Emit(
        world_->MakeEvent("end").Int("steps", static_cast<long long>(world_->StepCount())));
    if (timeline_) ShowSummary();
    return kExitDone;
}

void Runner::ShowSummary() {
    timeline_->Flush();
    Timeline::Facts f;
    f.simTime_s = world_->SimTime();
    f.step_s = world_->StepLength();
    f.steps = static_cast<long long>(world_->StepCount());
    f.real_s = std::chrono::duration<double>(std::chrono::steady_clock::now() - started_).count();
    for (const host::Vessel* v : world_->Vessels()) f.vesselsAtEnd.push_back(v->Name());
    f.files = written_;
    std::printf("\n");
    for (const std::string& line : timeline_->Summary(f)) std::printf("%s\n", line.c_str());
    std::fflush(stdout);
}

bool Runner::Save(const std::string& path, std::string& error) {
    return SaveTo(UserPath(path), path, error);
}

bool Runner::ScriptSave(const std::string& path, std::string& error) {
    return SaveTo(OutputPath(path), path, error);
}

// The event names the file as it was given, so a run's log does not depend on its folders.
bool Runner::SaveTo(const std::string& target, const std::string& named, std::string& error) {
    if (!host::SaveScenarioFile(*world_, target, error)) {
        outputFailed_ = true;
        return false;
    }
    world_->Emit(world_->MakeEvent("save").Str("file", named));
    written_.push_back(DisplayPath(target) + " (scenario)");
    return true;
}

bool Runner::PressKey(const std::string& keyName, const std::vector<std::string>& modifiers,
                      std::string& error) {
    DWORD code = 0;
    if (!host::ui::KeyCodeByName(keyName, code)) {
        error = "unknown key '" + keyName + "'";
        return false;
    }
    std::vector<DWORD> held;
    for (const std::string& m : modifiers) {
        DWORD mk = 0;
        if (!host::ui::ModifierByName(m, mk)) {
            error = "unknown modifier '" + m + "' (shift, ctrl, alt, rshift, rctrl, ralt)";
            return false;
        }
        held.push_back(mk);
    }
    return keyboard_->Press(code, held, error);
}

}  // namespace simhost
