#include "Runner.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <limits>

#include "EventFields.h"
#include "RunFiles.h"
#include "Script.h"
#include "StopSignals.h"
#include "core/Module.h"
#include "core/StateBounds.h"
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
    // A run left without Finish (a test that steps one by hand) still has its
    // logs, whole up to here, in their places.
    if (std::string why; !CloseLogs(why)) std::fprintf(stderr, "simhost: %s\n", why.c_str());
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

bool Runner::CheckFiles(const std::string& scenario, const std::string& script,
                        std::string& error) {
    std::vector<NamedFile> inputs = {{"the scenario", scenario}, {"the script", script}};
    std::vector<NamedFile> streams, saves;
    const std::pair<const char*, const std::string*> named[] = {
        {"--events", &options_.events}, {"--trace", &options_.trace}, {"--audio", &options_.audio}};
    for (const auto& [what, path] : named) {
        if (!path->empty()) streams.push_back({what, UserPath(*path)});
    }
    if (!options_.save.empty()) saves.push_back({"--save", UserPath(options_.save)});
    for (const ScriptLine& line : script_) {
        if (line.command == "save" && !line.args.empty())
            saves.push_back(
                {line.file + ":" + std::to_string(line.line) + ": save", OutputPath(line.args[0])});
    }
    bool unwritable = false;
    if (CheckOutputs(inputs, streams, saves, unwritable, error)) return true;
    outputFailed_ = unwritable;  // no such folder: an output that cannot be written
    return false;
}

bool Runner::OpenEvents(std::string& error) {
    events_ = std::make_unique<host::EventLog>();
    std::string why;
    if (!options_.events.empty() && !events_->Open(UserPath(options_.events), why)) {
        error = "cannot write event log " + options_.events + ": " + why;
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
    return true;
}

bool Runner::Prepare(std::string& error) {
    // Scenario and script: a path from where simhost was started, else a name under Scenarios/.
    std::string root = options_.root.empty() ? DefaultSimRoot() : UserPath(options_.root);
    if (!fs::is_directory(root)) {
        error = "simulator directory " + root +
                (fs::exists(root) ? " is not a folder" : " does not exist");
        return false;
    }
    if (!options_.script.empty()) {
        scriptPath_ = FindScript(root);
        if (!ReadScript(scriptPath_, commands_, script_, error)) return false;
    }
    std::string scenario;
    if (!FindScenario(options_.scenario, UserPath(options_.scenario), root, scenario, error))
        return false;
    if (!CheckFiles(scenario, scriptPath_, error)) return false;  // sets outputFailed_ for places
    // Modules run in the simulator directory, as the simulator runs them: the
    // paths they open are relative to it. Every path of the command line has
    // been made absolute from where simhost was started (UserPath) by now.
    // Modules the simulator directory lacks come from simhost's own.
    host::Module::SetOwnFolder((fs::absolute(DefaultSimRoot()) / "Modules").string());
    std::error_code ec;
    fs::current_path(root, ec);
    if (ec) {
        error = "cannot enter simulator directory " + root;
        return false;
    }

    if (!OpenEvents(error)) return false;
    world_ = std::make_unique<host::World>(options_.seed);
    world_->SetStepLength(options_.dt);
    keyboard_ = std::make_unique<host::ui::Keyboard>(*world_);
    keyboard_->SetInteractive(interactive_);
    world_->SetEventLog(events_.get());
    RunOptions soundOptions = options_;
    soundOptions.audio = UserPath(options_.audio);  // named from where simhost started
    if (!sound_.Start(soundOptions, *world_, error)) {
        outputFailed_ = !options_.audio.empty() && !options_.noSound;
        return false;
    }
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
    if (!events_->EndStep()) {  // the loading's events, for whoever follows the log
        error = "cannot write event log " + options_.events + ": " + events_->Failure();
        outputFailed_ = true;
        return false;
    }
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

double Runner::EndTime() const {
    if (options_.until) return *options_.until;
    if (options_.maxFrames) return std::numeric_limits<double>::infinity();
    return script_.empty() ? 10.0 : script_.back().t + 1.0;
}

bool Runner::Advance(std::string& error) {
    const double until = EndTime();
    const double eps = 1e-9;
    uint64_t frames = 0;
    progress_ = std::make_unique<Progress>();
    while (world_->SimTime() < until - eps) {
        if (options_.maxFrames && frames >= *options_.maxFrames) break;
        if (StopSignal() != 0) return progress_.reset(), true;  // ended as the end would end it
        if (!RunDue(error)) return progress_.reset(), false;
        if (!StepOnce()) {
            error = stepError_;
            return progress_.reset(), false;
        }
        ++frames;
        progress_->Update(world_->SimTime(), until);
    }
    progress_.reset();
    return RunDue(error);
}

bool Runner::StepOnce() {
    const double now = world_->SimTime() + 1e-9;
    std::erase_if(timedReleases_, [&](const TimedRelease& r) {
        if (r.at_s > now) return false;
        keyboard_->Release(r.code);
        return true;
    });
    world_->Step();
    keyboard_->AfterStep();
    std::string error;
    if (!trace_.Sample(*world_, error) || !sound_.Mix(*world_, error)) {
        outputFailed_ = true;
    } else if (!events_->EndStep()) {
        error = "cannot write event log " + options_.events + ": " + events_->Failure();
        outputFailed_ = true;
    } else if (std::string fault; host::FindStateFault(*world_, fault)) {
        // Saved, it would read back as nothing it was: the run stops here.
        char at[64];
        std::snprintf(at, sizeof at, " at t = %.6f s", world_->SimTime());
        error = fault + at + " (with steps of " + host::FormatNumber(options_.dt) +
                " s: a shorter --dt may hold it)";
        world_->Emit(world_->MakeEvent("state-fault").Str("message", fault));
        brokenState_ = true;
    } else {
        return true;
    }
    stepError_ = error;
    return false;
}

int Runner::Run() {
    std::string error;
    started_ = std::chrono::steady_clock::now();
    if (!Prepare(error) || !Advance(error)) return Finish(error.empty() ? "failed" : error);
    return Finish();
}

bool Runner::CloseLogs(std::string& error) {
    std::string why;
    bool ok = true;
    if (events_ && events_->Failed()) {
        events_->Abandon();  // its failure ended the run, and was said then
    } else if (events_ && events_->IsOpen() && !events_->Close(why)) {
        error = "cannot write event log " + options_.events + ": " + why;
        ok = false;
    }
    return trace_.Close(error) && ok;
}

int Runner::Finish(const std::string& error) {
    int code = kExitDone;
    std::string failure = error;
    if (failure.empty() && world_) {
        std::string why;
        if (!options_.save.empty() && !Save(options_.save, why)) {
            failure = why;
        } else if (!sound_.Finish(*world_, why)) {
            failure = why;
            outputFailed_ = true;
        }
        host::Event end = world_->MakeEvent("end");
        end.Int("steps", static_cast<long long>(world_->StepCount()));
        if (StopSignal() != 0) end.Str("signal", SignalName(StopSignal()));
        if (failure.empty()) {
            if (!options_.audio.empty())
                written_.push_back(DisplayPath(options_.audio) + " (sound track)");
            world_->Emit(end);
        }
    }
    if (!failure.empty()) {
        if (timeline_) timeline_->Flush();  // what happened before the fault, all of it
        std::fprintf(stderr, "simhost: %s\n", failure.c_str());
        sound_.Abandon();
        code = FailureCode();
    }
    // The logs, whole up to here, take their places even when the run failed:
    // they say how it came to fail. One that could not be written is dropped.
    std::string why;
    if (!CloseLogs(why)) {
        std::fprintf(stderr, "simhost: %s\n", why.c_str());
        outputFailed_ = true;
        code = kExitFailure;
    }
    if (code == kExitDone && timeline_ && world_) ShowSummary();
    if (code == kExitDone && StopSignal() != 0) code = 128 + StopSignal();
    return code;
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

namespace {

bool KeyAndModifiers(const std::string& keyName, const std::vector<std::string>& modifiers,
                     DWORD& code, std::vector<DWORD>& held, std::string& error) {
    if (!host::ui::KeyCodeByName(keyName, code)) {
        error = "unknown key '" + keyName + "'";
        return false;
    }
    for (const std::string& m : modifiers) {
        DWORD mk = 0;
        if (!host::ui::ModifierByName(m, mk)) {
            error = "unknown modifier '" + m + "' (shift, ctrl, alt, rshift, rctrl, ralt)";
            return false;
        }
        held.push_back(mk);
    }
    return true;
}

}  // namespace

bool Runner::PressKey(const std::string& keyName, const std::vector<std::string>& modifiers,
                      std::string& error) {
    DWORD code = 0;
    std::vector<DWORD> held;
    return KeyAndModifiers(keyName, modifiers, code, held, error) &&
           keyboard_->Press(code, held, error);
}

bool Runner::HoldKey(const std::string& keyName, double seconds,
                     const std::vector<std::string>& modifiers, std::string& error) {
    DWORD code = 0;
    std::vector<DWORD> held;
    if (!KeyAndModifiers(keyName, modifiers, code, held, error)) return false;
    world_->Emit(world_->MakeEvent("hold").Str("key", keyName).Num("seconds", seconds));
    // Pressed, then kept down: the release comes when its time is up.
    if (!keyboard_->Press(code, held, error)) return false;
    keyboard_->Hold(code, held);
    timedReleases_.push_back({code, world_->SimTime() + seconds});
    return true;
}

}  // namespace simhost
