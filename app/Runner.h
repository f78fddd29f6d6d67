// Runs one scenario: loads it into a world, steps the world with the script's
// commands at their times, and writes the event log, trace and saved scenario.
// Every output is written whole or not at all (platform/AtomicFile.h), and
// checked against the run's inputs before any is opened.
#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "CommandTable.h"
#include "Progress.h"
#include "RunOptions.h"
#include "SoundService.h"
#include "Timeline.h"
#include "Trace.h"
#include "core/EventLog.h"
#include "core/World.h"
#include "ui/Keyboard.h"

namespace simhost {

class Runner {
  public:
    explicit Runner(RunOptions options);
    ~Runner();

    // Exit codes of a run; a run stopped by a signal exits with 128 + its number.
    static constexpr int kExitDone = 0;
    static constexpr int kExitFailure = 1;   // an output (event log, trace, scenario) not written
    static constexpr int kExitBadInput = 2;  // a bad scenario, script or option
    static constexpr int kExitBrokenState = 3;  // a vessel's state became nan or out of bounds

    // The whole run; returns the process exit code.
    int Run();
    // The exit code for a Prepare, Advance or StepOnce that failed: an output
    // that could not be written is a failure, a vessel state that broke down
    // its own, anything else bad input.
    int FailureCode() const {
        return outputFailed_ ? kExitFailure : brokenState_ ? kExitBrokenState : kExitBadInput;
    }

    // The run in parts: Prepare, then Advance (the scripted steps) or StepOnce
    // (one step, for the terminal front end), then Finish (save, sound track,
    // the logs put in their places).
    bool Prepare(std::string& error);
    bool Advance(std::string& error);
    // One step and the outputs after it; false when the run cannot go on
    // (StepError says why: an output that failed, a vessel state out of bounds).
    bool StepOnce();
    const std::string& StepError() const { return stepError_; }
    // The script's commands whose time has come (Advance runs them before each step).
    bool RunDue(std::string& error);
    // The run's end, however it came: with error empty the run is done (or was
    // stopped by a signal) and its save is written; otherwise error is printed
    // and the run failed with FailureCode(). Either way the event log and the
    // trace, whole up to here, take their files' places. Returns the exit code.
    int Finish(const std::string& error = "");
    // The time the run ends at [s]: --until, else unbounded with --maxframes,
    // else the script's last time + 1 s, else 10 s.
    double EndTime() const;

    host::World& World() { return *world_; }
    const RunOptions& Options() const { return options_; }

    // A buffered key press (and its release) to the focus vessel; modifiers by name.
    bool PressKey(const std::string& keyName, const std::vector<std::string>& modifiers,
                  std::string& error);
    // Holds a key down for seconds of simulated time (the vessel's direct keys).
    bool HoldKey(const std::string& keyName, double seconds,
                 const std::vector<std::string>& modifiers, std::string& error);
    // Saves the world; a relative path is taken from where simhost was started.
    bool Save(const std::string& path, std::string& error);
    // A script's save: a relative path goes to the output folder (OutputPath).
    bool ScriptSave(const std::string& path, std::string& error);
    // A path given by the user, made absolute against the starting folder.
    std::string UserPath(const std::string& path) const;
    // A file a script writes (its "save" lines): a relative path goes to the
    // output folder, --out or else the folder of --save, --events or --trace,
    // whichever is given first; without any of them the starting folder.
    std::string OutputPath(const std::string& path) const;
    // Terminal runs: a person watches, so the host's pause key acts.
    void SetInteractive(bool on) {
        interactive_ = on;
        if (keyboard_) keyboard_->SetInteractive(on);
    }
    // Every event of the run also goes to this listener, in place of the
    // timeline; given before Prepare it also hears the loading of the scenario.
    void ListenToEvents(host::EventLog::Listener listener);
    // The files the run has written so far, as "path (what it is)".
    const std::vector<std::string>& FilesWritten() const { return written_; }
    // The host's keyboard, once Prepare has made the world.
    host::ui::Keyboard& Keyboard() { return *keyboard_; }

  private:
    void OnEvent(const host::Event& e);
    void ShowSummary();
    // A path of the user's as the summary names it: from where simhost was
    // started when it lies below, else in full.
    std::string DisplayPath(const std::string& path) const;
    bool SaveTo(const std::string& target, const std::string& named, std::string& error);
    // The script as named, else a name under the simulator directory's Scenarios.
    std::string FindScript(const std::string& root) const;
    // Every output against the inputs, before any is opened.
    bool CheckFiles(const std::string& scenario, const std::string& script, std::string& error);
    bool OpenEvents(std::string& error);
    // Puts the event log and the trace in their places; false with error.
    bool CloseLogs(std::string& error);

    RunOptions options_;
    std::string startDir_;
    std::unique_ptr<host::EventLog> events_;
    host::EventLog::Listener listener_;   // set by ListenToEvents
    std::unique_ptr<Timeline> timeline_;  // printed, unless --quiet or a listener
    std::vector<std::string> written_;
    std::chrono::steady_clock::time_point started_ = std::chrono::steady_clock::now();
    std::unique_ptr<host::World> world_;
    std::unique_ptr<host::ui::Keyboard> keyboard_;
    // Keys a script holds down, and when each comes up.
    struct TimedRelease {
        DWORD code;
        double at_s;
    };
    std::vector<TimedRelease> timedReleases_;
    std::unique_ptr<Progress> progress_;  // while Advance runs
    SoundService sound_;
    Trace trace_;
    CommandTable commands_;
    std::vector<ScriptLine> script_;
    size_t nextLine_ = 0;
    bool interactive_ = false;
    bool outputFailed_ = false;
    bool brokenState_ = false;
    std::string stepError_;
    std::string scriptPath_;  // the script as found, for the output checks
};

// Finds the simulator directory: the given one, else simroot beside the binary's folder.
std::string DefaultSimRoot();

}  // namespace simhost
