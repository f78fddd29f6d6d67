// Runs one scenario: loads it into a world, steps the world with the script's
// commands at their times, and writes the event log, trace and saved scenario.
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

    // Exit codes of a run.
    static constexpr int kExitDone = 0;
    static constexpr int kExitFailure = 1;   // an output (event log, trace, scenario) not written
    static constexpr int kExitBadInput = 2;  // a bad scenario, script or option

    // The whole run; returns the process exit code.
    int Run();
    // The exit code for a Prepare or Advance that failed: an output that could
    // not be written is a failure, anything else bad input.
    int FailureCode() const { return outputFailed_ ? kExitFailure : kExitBadInput; }

    // The run in parts: Prepare, then Advance (the scripted steps) or StepOnce
    // (one step, for the terminal front end), then Finish (save, sound track).
    bool Prepare(std::string& error);
    bool Advance(std::string& error);
    void StepOnce();
    // The script's commands whose time has come (Advance runs them before each step).
    bool RunDue(std::string& error);
    int Finish();

    host::World& World() { return *world_; }
    const RunOptions& Options() const { return options_; }

    // A buffered key press (and its release) to the focus vessel; modifiers by name.
    bool PressKey(const std::string& keyName, const std::vector<std::string>& modifiers,
                  std::string& error);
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

    RunOptions options_;
    std::string startDir_;
    std::unique_ptr<host::EventLog> events_;
    host::EventLog::Listener listener_;   // set by ListenToEvents
    std::unique_ptr<Timeline> timeline_;  // printed, unless --quiet or a listener
    std::vector<std::string> written_;
    std::chrono::steady_clock::time_point started_ = std::chrono::steady_clock::now();
    std::unique_ptr<host::World> world_;
    std::unique_ptr<host::ui::Keyboard> keyboard_;
    std::unique_ptr<Progress> progress_;  // while Advance runs
    SoundService sound_;
    Trace trace_;
    CommandTable commands_;
    std::vector<ScriptLine> script_;
    size_t nextLine_ = 0;
    bool interactive_ = false;
    bool outputFailed_ = false;
};

// Finds the simulator directory: the given one, else simroot beside the binary's folder.
std::string DefaultSimRoot();

}  // namespace simhost
