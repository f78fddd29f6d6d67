// The world: vessels in index order, the focus, simulated time and the seeded
// random generator. One world exists at a time; the oapi... functions reach it
// through World::Current().
//
// A step is a fixed order of phases: pre-step callbacks, physics (forces and
// integration), time advance, post-step callbacks, clean-up of deleted vessels,
// and the drawn frame (visuals and HUD).
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <random>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/EventLog.h"
#include "core/Module.h"
#include "core/ScenarioKeep.h"
#include "core/Vessel.h"
#include "physics/Planet.h"
#include "physics/SolarSystem.h"

namespace host {

struct UiState;

// How a new vessel is placed; exactly one of the two status pointers is used.
struct VesselCreation {
    std::string name;
    std::string className;
    const VESSELSTATUS* status1 = nullptr;
    const VESSELSTATUS2* status2 = nullptr;
    FILEHANDLE scenarioBlock = nullptr;  // set: the state comes from scenario lines
    bool postCreation = true;            // false: the caller runs clbkPostCreation later
};

class World {
  public:
    explicit World(uint64_t seed = 1);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World* Current();

    // Vessels.
    Vessel* CreateVessel(const VesselCreation& how, std::string& error);
    // announce false: no "deleted" event (a vessel taken back while loading).
    bool DeleteVessel(ObjectId id, bool announce = true);
    // Inline: the modules' scans ask for every vessel by index and handle each step.
    Vessel* Find(ObjectId id) const {
        const size_t slot = static_cast<size_t>(id) - kFirstVesselId;
        return id >= kFirstVesselId && slot < byId_.size() ? byId_[slot] : nullptr;
    }
    Vessel* Find(OBJHANDLE h) const { return Find(ToId(h)); }
    Vessel* FindByName(std::string_view name) const;  // exact, letter case counts
    size_t VesselCount() const { return order_.size(); }
    // How many vessels this world has made, the deleted ones too.
    uint64_t VesselsMade() const { return nextId_ - kFirstVesselId; }
    Vessel* VesselAt(size_t index) const { return index < order_.size() ? order_[index] : nullptr; }
    // The handle and the interface as the scans ask for them, from tables of
    // their own: a scan over every vessel reads neither vessel record.
    OBJHANDLE HandleAt(size_t index) const {
        return index < orderHandles_.size() ? orderHandles_[index] : nullptr;
    }
    VESSEL* InterfaceOf(OBJHANDLE h) const {
        const ObjectId id = ToId(h);
        const size_t slot = static_cast<size_t>(id) - kFirstVesselId;
        return id >= kFirstVesselId && slot < interfaceById_.size() ? interfaceById_[slot]
                                                                    : nullptr;
    }
    // Vessels given forces with AddForce since the last integration: it clears
    // theirs alone, where a pass over every vessel would go to each record.
    void NoteAddedForce(Vessel& v);
    void ClearAddedForces();
    // The interface that takes a vessel's callbacks; null for a vessel gone,
    // not yet made, or whose interface takes none.
    VESSEL2* CallbacksOf(ObjectId id) const {
        const size_t slot = static_cast<size_t>(id) - kFirstVesselId;
        return id >= kFirstVesselId && slot < callbacksById_.size() ? callbacksById_[slot]
                                                                    : nullptr;
    }
    const std::vector<Vessel*>& Vessels() const { return order_; }
    void RunPostCreation(Vessel& v);
    // Destroys vessels deleted since the last call (their interfaces via ovcExit).
    void CollectGarbage();

    // Focus.
    Vessel* Focus() const { return Find(focus_); }
    ObjectId FocusId() const { return focus_; }
    void SetFocus(ObjectId id);
    // How often the focus has moved to another vessel (or gone) in this world.
    uint64_t FocusChanges() const { return focusChanges_; }

    // Time.
    void Step();
    double SimTime() const { return simt_; }
    double SimStep() const { return simdt_; }
    double SysTime() const { return systime_; }
    // The date follows the simulated time from the date the run started at.
    double Mjd() const { return mjdStart_ + simt_ / 86400.0; }
    void SetMjd(double mjd);
    double StepLength() const { return stepDt_; }
    // Simulated time is counted in steps: the time a step length took over
    // plus that many steps of it, never a sum of steps that loses a little at
    // each (360000 s of 1/60 s steps end at 360000 exactly).
    void SetStepLength(double dt) {
        stepsBase_ = simt_;
        stepsOfLength_ = 0;
        stepDt_ = dt;
    }
    uint64_t StepCount() const { return steps_; }
    // Interactive runs: system time follows the real clock. Scripted runs (the
    // default): it advances with the steps, as if the run were in real time.
    void SetRealTimeClock(bool on);
    // Time acceleration: simulated seconds per second of system time, 0.1 to
    // 100000 in steps of ten (the T and R keys). A scripted run's system time
    // then advances by the step divided by the acceleration.
    double TimeWarp() const { return timeWarp_; }
    void SetTimeWarp(double warp);
    bool Paused() const { return paused_; }
    void SetPaused(bool paused) { paused_ = paused; }
    double Random();  // uniform in [0, 1]
    uint64_t Seed() const { return seed_; }

    // Events.
    void SetEventLog(EventLog* log) { events_ = log; }
    void Emit(const Event& e) const {
        if (events_) events_->Emit(e);
    }
    Event MakeEvent(std::string_view type) const { return Event(simt_, type); }

    // Modules, loaded once each and kept until the world ends.
    Module* LoadModule(const std::string& name, std::string& error);

    // The debug line (oapiDebugString) and the user interface state.
    char* DebugString() { return debug_; }
    UiState& Ui() { return *ui_; }

    // The bodies, moved and turned to the current time (within a step's
    // integration, to the step's end: see TurnPlanetTo). Earth is body 0.
    const physics::SolarSystem& System() const { return system_; }
    const physics::Planet& Earth() const { return system_.Earth(); }
    // The body a vessel stands on or flies in the gravity of.
    const physics::Planet& BodyOf(const Vessel& v) const { return system_.Body(v.state.body); }
    // The body of a handle, or null for a handle that is no body's.
    const physics::Planet* BodyOfHandle(OBJHANDLE h) const {
        const long i = BodyIndexOfId(ToId(h));
        return i >= 0 && static_cast<size_t>(i) < system_.Count() ? &system_.Body(i) : nullptr;
    }
    long BodyIndexOfHandle(OBJHANDLE h) const {
        const long i = BodyIndexOfId(ToId(h));
        return i >= 0 && static_cast<size_t>(i) < system_.Count() ? i : -1;
    }
    OBJHANDLE BodyHandle(size_t index) const { return ToHandle(BodyId(index)); }
    // Moves and turns the bodies to simulated time simt of this run.
    void TurnPlanetTo(double simt);
    // A world of one planet alone, of these numbers (those of Config\Earth.cfg):
    // for a world whose vessels are yet to be made.
    void SetPlanet(physics::PlanetParams params);
    // The world's bodies; for a world whose vessels are yet to be made.
    void SetSystem(physics::SolarSystem system);
    // Bodies the system's configuration lists that the world has not (no
    // configuration, or no theory that places them).
    const std::vector<std::string>& LeftOutBodies() const { return leftOutBodies_; }

    // Scenario environment.
    std::string systemName = "Sol";
    std::string description;
    ScenarioKeep kept;  // what the scenario held that the host writes back unread
    // A class whose module is not in Modules\ is an error (otherwise a plain vessel).
    bool strictModules = false;

    // Messages that are not events (unknown lines and the like): printed by simhost.
    void Warn(const std::string& message) const;

  private:
    // What a landed vessel read from a scenario keeps of its block: the
    // attitude its AROT gives in its body's frame, and the place of its BASE.
    void HoldScenarioPlace(Vessel& v, const VESSELSTATUS2& status);
    // One warning for each class whose module is absent.
    void WarnAbsentModule(const std::string& className, const std::string& module);
    // Takes a vessel out of the world at once; its object waits in the graveyard
    // until CollectGarbage, so callers holding its interface stay safe.
    void Unregister(Vessel* v);

    // The class names the vessels share, by class; they outlive every vessel.
    std::map<std::string, std::string, std::less<>> classNames_;
    std::vector<std::unique_ptr<Vessel>> owned_;
    std::vector<Vessel*> order_;
    // By id: ids are given out in order and never again, so a vessel's slot is
    // its id less the first one; the modules' scans ask for every vessel each step.
    static constexpr ObjectId kFirstVesselId = kPlanetId + 1;
    std::vector<Vessel*> byId_;
    std::vector<OBJHANDLE> orderHandles_;  // the handles of order_, in its order
    std::vector<VESSEL*> interfaceById_;   // slot as in byId_; empty until the module made it
    std::vector<VESSEL2*> callbacksById_;  // the same interfaces where they take callbacks
    std::vector<ObjectId> stepIds_;        // Step's snapshot of the vessels
    std::vector<ObjectId> addedForces_;    // NoteAddedForce's vessels, each once
    // Names are unique in a world: CreateVessel refuses a second vessel of a name.
    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>()(s); }
    };
    std::unordered_map<std::string, Vessel*, NameHash, std::equal_to<>> byName_;
    std::vector<std::unique_ptr<Vessel>> graveyard_;
    ObjectId nextId_ = kFirstVesselId;
    ObjectId focus_ = 0;
    uint64_t focusChanges_ = 0;
    double simt_ = 0.0, simdt_ = 0.0, systime_ = 0.0, mjdStart_ = 51544.5;
    physics::SolarSystem system_;
    std::vector<std::string> leftOutBodies_;
    double stepDt_ = 1.0 / 60.0;
    uint64_t steps_ = 0;
    double stepsBase_ = 0.0;      // [s] the time the step length took over at
    uint64_t stepsOfLength_ = 0;  // steps made of it since
    bool realClock_ = false;
    bool paused_ = false;
    double timeWarp_ = 1.0;
    double clockStart_ = 0.0;
    uint64_t seed_;
    std::mt19937_64 rng_;
    EventLog* events_ = nullptr;
    std::map<std::string, std::unique_ptr<Module>> modules_;
    std::set<std::string> absentModuleClasses_;  // lower case
    char debug_[256] = {};
    std::string lastDebug_;
    std::unique_ptr<UiState> ui_;
    World* previous_ = nullptr;
};

// World::Current() for the host's own API calls, read inline: they run on
// every call a module makes. The variable belongs to the host library, so
// only its own code reads it so; everything else asks World::Current().
extern World* g_currentWorld;
inline World* CurrentWorldInHost() {
    return g_currentWorld;
}

}  // namespace host
