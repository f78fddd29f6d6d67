// The run's events as a timeline to read: one line an event, the simulated
// time, the type and the fields as key=value, texts as they were written
// (HOLK\Cargos\Barrel, not the log's escaped form). Where several events are
// one happening they make one line:
//   - a key press the vessel passed on to the host ends with "passed on";
//   - the options a sound client sets one after the other share a line;
//   - a HUD text that takes the place of another in the same step is shown
//     alone; a text that goes without one in its place is "cleared".
// A script's notes (the note command) are lines of their own. The timeline
// also counts what happened, for the summary that ends a run.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "EventFields.h"
#include "HostEvents.h"

namespace simhost {

class Timeline {
  public:
    using Print = std::function<void(const std::string& line)>;
    explicit Timeline(Print print) : print_(std::move(print)) {}

    void Add(const host::Event& e);
    // Prints what is held back in case the next event belongs with it.
    void Flush();
    // The scenario is in the world: vessels created from now on are the run's.
    void ScenarioLoaded() { loaded_ = true; }

    struct Facts {
        double simTime_s = 0, step_s = 0, real_s = 0;
        long long steps = 0;
        std::vector<std::string> vesselsAtEnd;
        // What the run wrote, as "path (what it is)".
        std::vector<std::string> files;
    };
    // The summary's lines: duration, vessels, events by kind, files written.
    std::vector<std::string> Summary(const Facts& facts) const;

  private:
    struct Held {
        double t = 0;
        std::string type;
        std::vector<EventField> fields;
    };
    void Show(double t, const std::string& type, const std::string& body);
    void ShowHeldKey();
    void ShowSoundOptions();
    void ShowClearedHud();
    void Count(const std::string& type);

    Print print_;
    bool loaded_ = false;
    bool heldKey_ = false;
    Held key_;
    std::vector<Held> soundOptions_;
    std::vector<Held> hudGone_;  // texts taken away this step, maybe for another

    std::map<std::string, long long> byType_;
    long long events_ = 0;
    int fromScenario_ = 0, made_ = 0, removed_ = 0, notFlown_ = 0;
};

// One event as a line of the timeline, on its own.
std::string TimelineLine(const host::Event& e);

}  // namespace simhost
