#include "core/World.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <utility>

#include "behaviour/StepExtras.h"
#include "core/ApplyConfig.h"
#include "core/PlanetConfig.h"
#include "physics/Attitude.h"
#include "physics/Ground.h"
#include "physics/VectorMath.h"
#include "physics/Integrator.h"
#include "physics/Navmodes.h"
#include "ui/Frame.h"
#include "ui/UiState.h"

namespace host {
World* g_currentWorld = nullptr;

namespace {

double MonotonicSeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}
}  // namespace

void World::SetTimeWarp(double warp) {
    constexpr double kSlowest = 0.1, kFastest = 100000.0;
    timeWarp_ = warp < kSlowest ? kSlowest : (warp > kFastest ? kFastest : warp);
    Emit(MakeEvent("warp").Num("warp", timeWarp_));
}

void World::SetRealTimeClock(bool on) {
    realClock_ = on;
    clockStart_ = MonotonicSeconds() - systime_;
}

World::World(uint64_t seed) : seed_(seed), rng_(seed), ui_(std::make_unique<UiState>()) {
    previous_ = g_currentWorld;
    g_currentWorld = this;
    std::vector<std::string> warnings;
    SetSystem(LoadSolarSystem(warnings, leftOutBodies_));
    for (const std::string& w : warnings) Warn(w);
}

void World::SetMjd(double mjd) {
    mjdStart_ = mjd - simt_ / 86400.0;
    TurnPlanetTo(simt_);
}

void World::SetPlanet(physics::PlanetParams params) {
    physics::BodySpec spec;
    spec.params = std::move(params);
    spec.theory = physics::Theory::Earth;
    SetSystem(physics::SolarSystem({spec}));
}

void World::SetSystem(physics::SolarSystem system) {
    system_ = std::move(system);
    TurnPlanetTo(simt_);
}

void World::TurnPlanetTo(double simt) {
    system_.SetTime(mjdStart_, simt);
}

World::~World() {
    // Every vessel goes through its module's ovcExit before the world ends.
    std::vector<ObjectId> ids;
    for (Vessel* v : order_) ids.push_back(v->Id());
    for (ObjectId id : ids) DeleteVessel(id);
    CollectGarbage();
    g_currentWorld = previous_;
}

World* World::Current() {
    return g_currentWorld;
}

Vessel* World::FindByName(std::string_view name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second;
}

Module* World::LoadModule(const std::string& name, std::string& error) {
    auto it = modules_.find(name);
    if (it != modules_.end()) return it->second.get();
    std::unique_ptr<Module> m = Module::Load(name, error);
    if (!m) return nullptr;
    if (!m->OwnPath().empty())
        Warn("module " + name + " is not in the simulator directory's Modules: simhost's own " +
             m->OwnPath() + " stands in");
    Module* raw = m.get();
    modules_.emplace(name, std::move(m));
    return raw;
}

Vessel* World::CreateVessel(const VesselCreation& how, std::string& error) {
    if (how.name.empty()) {
        error = "a vessel needs a name";
        return nullptr;
    }
    // A vessel kept but not flown still owns its name: a save holds both blocks.
    const bool held = std::any_of(kept.held.begin(), kept.held.end(),
                                  [&how](const HeldVessel& h) { return h.name == how.name; });
    if (held || FindByName(how.name)) {
        error = "a vessel named " + how.name + " exists already";
        return nullptr;
    }
    ClassConfig config;
    if (!config.Load(how.className, error)) return nullptr;
    Module* module = nullptr;
    std::string absentModule;
    if (auto moduleName = config.Value("Module"); moduleName) {
        // A class that names no library was meant to have one: taking it for a
        // plain vessel would fly it without its module and say nothing.
        if (moduleName->empty()) {
            error = "Config\\Vessels\\" + how.className + ".cfg: the Module key names no library";
            return nullptr;
        }
        if (!strictModules && !modules_.count(*moduleName) && !Module::Present(*moduleName)) {
            // The simulator's own classes name its Windows libraries: the vessel
            // still comes, as a plain one from its configuration.
            absentModule = *moduleName;
            WarnAbsentModule(how.className, absentModule);
        } else {
            module = LoadModule(*moduleName, error);
            if (!module) return nullptr;
        }
    }

    // The record is in the world before ovcInit, so that the module's VESSEL
    // constructor finds it by handle.
    auto owned = std::make_unique<Vessel>(nextId_++, how.name, how.className);
    Vessel* v = owned.get();
    // Every vessel of a class hands out the same class name: a scan reads it
    // for every vessel, and a few shared names stay in the nearest cache.
    v->ShareClassName(classNames_.try_emplace(how.className, how.className).first->second.data());
    v->config = std::move(config);
    v->absentModule = absentModule;
    v->SetFlightModel(1);
    owned_.push_back(std::move(owned));
    order_.push_back(v);
    orderHandles_.push_back(v->Handle());
    const size_t slot = static_cast<size_t>(v->Id()) - kFirstVesselId;
    if (byId_.size() <= slot) {
        byId_.resize(slot + 1, nullptr);
        interfaceById_.resize(slot + 1, nullptr);
        callbacksById_.resize(slot + 1, nullptr);
    }
    byId_[slot] = v;
    byName_[v->Name()] = v;

    VESSEL* iface = nullptr;
    if (module) {
        iface = module->Create(v->Handle(), v->FlightModel());
        if (!iface) {
            error = "module " + module->Name() + " refused vessel " + how.name;
            Unregister(v);
            return nullptr;
        }
    } else {
        v->plainInterface = std::make_unique<Vessel::PlainInterface>(v->Handle(), v->FlightModel());
        iface = v->plainInterface.get();
    }
    v->SetInterface(iface, module);
    VESSEL2* cb = v->Interface2();
    interfaceById_[slot] = iface;
    callbacksById_[slot] = cb;

    if (cb) cb->clbkSetClassCaps(static_cast<FILEHANDLE>(&v->config));
    ApplyClassConfig(*v);
    // Without a status the vessel stands at longitude 0, latitude 0, heading north.
    physics::PlaceLanded(Earth(), *v, 0.0, 0.0, 0.0);

    if (how.scenarioBlock) {
        VESSELSTATUS2 status{};
        status.version = 2;
        if (cb) {
            cb->clbkLoadStateEx(how.scenarioBlock, &status);
        }
        iface->DefSetStateEx(&status);
        HoldScenarioPlace(*v, status);
    } else if (how.status2) {
        if (cb) {
            cb->clbkSetStateEx(how.status2);
        } else {
            iface->DefSetStateEx(how.status2);
        }
    } else if (how.status1) {
        iface->DefSetState(how.status1);
    }
    Emit(MakeEvent("created").Str("vessel", v->Name()).Str("class", v->ClassName()));
    // The first vessel that may take the focus has it until someone else is given it.
    if (!focus_ && v->config.Flag("EnableFocus").value_or(true)) SetFocus(v->Id());
    if (how.postCreation) RunPostCreation(*v);
    return Find(v->Id());  // a post-creation callback may have deleted it
}

void World::HoldScenarioPlace(Vessel& v, const VESSELSTATUS2& status) {
    FlightState& s = v.state;
    if (!s.landed) return;
    // A landed vessel's AROT is its attitude in its body's frame, as the
    // simulator writes it: it keeps it while it stands there.
    if (v.arotRead) {
        s.heldLandedAttitude = true;
        s.landedR_body = physics::Orthonormalize(physics::RotationFromArot(status.arot));
        s.heldLng_rad = s.lng_rad;
        s.heldLat_rad = s.lat_rad;
        s.heldHdg_rad = s.hdg_rad;
        physics::PlaceLanded(BodyOf(v), v, s.lng_rad, s.lat_rad, s.hdg_rad);
    }
    v.baseLng_rad = s.lng_rad;
    v.baseLat_rad = s.lat_rad;
}

void World::WarnAbsentModule(const std::string& className, const std::string& module) {
    std::string key = className;
    for (char& c : key) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (!absentModuleClasses_.insert(key).second) return;  // once a class
    Warn("class " + className + ": module " + module +
         " is not here; its vessels are plain vessels from the class configuration");
}

void World::NoteAddedForce(Vessel& v) {
    if (v.state.forceAdded) return;
    v.state.forceAdded = true;
    addedForces_.push_back(v.Id());
}

void World::ClearAddedForces() {
    for (ObjectId id : addedForces_) {
        Vessel* v = Find(id);
        if (!v) continue;  // deleted since
        v->state.addedForce_N = _V(0, 0, 0);
        v->state.addedTorque_Nm = _V(0, 0, 0);
        v->state.forceAdded = false;
    }
    addedForces_.clear();
}

void World::RunPostCreation(Vessel& v) {
    if (VESSEL2* cb = v.Interface2()) cb->clbkPostCreation();
}

void World::Unregister(Vessel* v) {
    const size_t slot = static_cast<size_t>(v->Id()) - kFirstVesselId;
    byId_[slot] = nullptr;
    interfaceById_[slot] = nullptr;
    callbacksById_[slot] = nullptr;
    if (auto it = byName_.find(v->Name()); it != byName_.end() && it->second == v)
        byName_.erase(it);
    if (auto it = std::find(order_.begin(), order_.end(), v); it != order_.end()) {
        orderHandles_.erase(orderHandles_.begin() + (it - order_.begin()));
        order_.erase(it);
    }
    auto it = std::find_if(owned_.begin(), owned_.end(),
                           [v](const std::unique_ptr<Vessel>& p) { return p.get() == v; });
    if (it != owned_.end()) {
        std::unique_ptr<Vessel> dead = std::move(*it);
        owned_.erase(it);
        dead->MarkDeleted();
        graveyard_.push_back(std::move(dead));
    }
}

bool World::DeleteVessel(ObjectId id, bool announce) {
    Vessel* v = Find(id);
    if (!v) return false;
    std::string name = v->Name(), className = v->ClassName();
    Unregister(v);
    if (announce) Emit(MakeEvent("deleted").Str("vessel", name).Str("class", className));
    if (focus_ == id) {
        focus_ = 0;
        ++focusChanges_;
        if (!order_.empty()) SetFocus(order_.front()->Id());
    }
    return true;
}

void World::CollectGarbage() {
    while (!graveyard_.empty()) {
        std::vector<std::unique_ptr<Vessel>> dead;
        dead.swap(graveyard_);
        for (auto& v : dead) {
            // Its visuals go first, while the vessel's callbacks can still hear of it.
            ui::ReleaseVisuals(*this, *v);
            if (v->OwningModule() && v->Interface()) v->OwningModule()->Destroy(v->Interface());
            v->plainInterface.reset();
        }
    }
}

void World::SetFocus(ObjectId id) {
    Vessel* next = Find(id);
    if (!next || id == focus_) return;
    Vessel* old = Find(focus_);
    focus_ = id;
    ++focusChanges_;
    if (old && old->Interface2())
        old->Interface2()->clbkFocusChanged(false, next->Handle(), old->Handle());
    if (next->Interface2())
        next->Interface2()->clbkFocusChanged(true, next->Handle(), old ? old->Handle() : nullptr);
    Emit(MakeEvent("focus").Str("vessel", next->Name()));
}

void World::Step() {
    const double dt = stepDt_;
    simdt_ = dt;
    // Callbacks may create or delete vessels: walk a snapshot of the ids and skip
    // whoever is gone by the time its turn comes. The snapshot keeps its room
    // from step to step. Both come from the world's tables, so that the passes
    // go to no vessel record.
    std::vector<ObjectId>& ids = stepIds_;
    ids.clear();
    for (OBJHANDLE h : orderHandles_) ids.push_back(ToId(h));

    for (ObjectId id : ids) {
        if (VESSEL2* cb = CallbacksOf(id)) cb->clbkPreStep(simt_, dt, Mjd());
    }
    physics::RunNavmodes(*this, dt);
    behaviour::BeforeForces(*this, dt);
    physics::Integrate(*this, dt);
    behaviour::AfterIntegration(*this, dt);
    simt_ = stepsBase_ + static_cast<double>(++stepsOfLength_) * dt;
    TurnPlanetTo(simt_);
    if (realClock_) {
        systime_ = MonotonicSeconds() - clockStart_;
    } else {
        systime_ += dt / timeWarp_;  // scripted runs: as if the run went in real time
    }
    ++steps_;
    for (ObjectId id : ids) {
        if (VESSEL2* cb = CallbacksOf(id)) cb->clbkPostStep(simt_, dt, Mjd());
    }
    behaviour::AfterPostStep(*this, dt);
    CollectGarbage();
    ui::DrawFrame(*this);
    CollectGarbage();
}

double World::Random() {
    // 53 random bits give a uniform double in [0, 1).
    return static_cast<double>(rng_() >> 11) * (1.0 / 9007199254740992.0);
}

void World::Warn(const std::string& message) const {
    std::fprintf(stderr, "simhost: warning: %s\n", message.c_str());
    Emit(MakeEvent("warning").Str("message", message));
}

}  // namespace host
