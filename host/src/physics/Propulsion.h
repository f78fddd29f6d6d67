// Propellant resources, thrusters and thruster groups of one vessel. The API's
// handles are the addresses of these records, stable for the vessel's life.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "OrbiterAPI.h"
#include "core/StableSlots.h"

namespace host {

struct Propellant {
    double maxMass_kg = 0.0;
    double mass_kg = 0.0;
    double efficiency = 1.0;
};

struct Thruster {
    explicit Thruster(double& levelSlot) : level(levelSlot) {}
    Thruster(const Thruster&) = delete;
    Thruster& operator=(const Thruster&) = delete;

    VECTOR3 pos_m = {{0, 0, 0}};
    VECTOR3 dir = {{0, 0, 1}};  // unit vector, vessel frame
    double max0_N = 0.0;        // may be negative: the force then points against dir
    double isp_mps = 0.0;       // specific impulse; 0 burns nothing
    double ispRef_mps = 0.0;
    double pRef_Pa = 101.4e3;
    Propellant* propellant = nullptr;
    double& level;    // 0..1, held until changed; its place is in Propulsion::levels
    size_t slot = 0;  // that place's index
    // Deleted: it keeps its place, idle, without thrust or resource, and is no
    // longer counted, found or saved.
    bool retired = false;
};

struct ThrusterGroup {
    THGROUP_TYPE type = THGROUP_USER;
    bool retired = false;  // deleted: no longer found by type or handle
    std::vector<Thruster*> thrusters;
    std::vector<const double*> levels;  // the thrusters' levels, in the same order

    void Add(Thruster& t) {
        thrusters.push_back(&t);
        levels.push_back(&t.level);
    }
    // The mean of its thrusters' levels; 0 for a group of none.
    double MeanLevel() const {
        if (levels.empty()) return 0.0;
        double sum = 0.0;
        for (const double* level : levels) sum += *level;
        return sum / static_cast<double>(levels.size());
    }
};

struct Propulsion {
    std::vector<std::unique_ptr<Propellant>> propellants;
    std::vector<std::unique_ptr<Thruster>> thrusters;
    // The thrusters' levels side by side, in their order: every step reads
    // them all, and most are 0, without going to each thruster.
    StableSlots levels;
    std::vector<std::unique_ptr<ThrusterGroup>> groups;  // only ever added to
    // The first group of each of the simulator's own types, THGROUP_MAIN to
    // THGROUP_ATT_BACK, or none: modules ask for their groups by type every step.
    static constexpr int kOwnGroupTypes = THGROUP_ATT_BACK + 1;
    std::array<ThrusterGroup*, kOwnGroupTypes> firstOfType{};

    // The mean level of the first group of a type that has thrusters, 0 without one.
    double GroupLevel(THGROUP_TYPE type) const {
        for (const auto& g : groups)
            if (g->type == type && !g->thrusters.empty()) return g->MeanLevel();
        return 0.0;
    }

    Thruster& AddThruster() {
        thrusters.push_back(std::make_unique<Thruster>(levels.Add(0.0)));
        thrusters.back()->slot = levels.size() - 1;
        return *thrusters.back();
    }

    // A group deleted: it stays, empty and retired, and no longer stands for its type.
    void RetireGroup(ThrusterGroup& g) {
        g.retired = true;
        RebuildOwnGroups();
    }
    void RebuildOwnGroups() {
        firstOfType.fill(nullptr);
        for (auto& o : ownGroupSlots) o = OwnGroupSlots();
        for (auto& g : groups)
            if (!g->retired) NoteGroup(*g);
    }

    // Makes g the first group of its own type, where it is the first.
    void NoteGroup(ThrusterGroup& g) {
        if (g.type < 0 || g.type >= kOwnGroupTypes || firstOfType[g.type]) return;
        firstOfType[g.type] = &g;
        OwnGroupSlots& own = ownGroupSlots[g.type];
        own.count = OwnGroupSlots::kAskTheGroup;
        if (g.thrusters.size() > OwnGroupSlots::kMax) return;
        for (size_t i = 0; i < g.thrusters.size(); ++i) {
            if (g.thrusters[i]->slot > UINT8_MAX) return;
            own.slot[i] = static_cast<uint8_t>(g.thrusters[i]->slot);
        }
        own.count = static_cast<int8_t>(g.thrusters.size());
    }

    // The mean level of the first group of an own type, as the group's record
    // gives it (0 without a group); false where only the record can tell.
    bool OwnGroupLevel(int type, double& level) const {
        if (type < 0 || type >= kOwnGroupTypes) return false;
        const OwnGroupSlots& own = ownGroupSlots[type];
        if (own.count < 0) return false;
        double sum = 0.0;
        for (int i = 0; i < own.count; ++i) sum += levels[own.slot[i]];
        level = own.count > 0 ? sum / static_cast<double>(own.count) : 0.0;
        return true;
    }

  private:
    // Where the levels of the first group of each own type lie, for the small
    // groups: modules ask for these every step, and the answer then needs no
    // trip to the group's record.
    struct OwnGroupSlots {
        static constexpr int8_t kAskTheGroup = -1;
        static constexpr size_t kMax = 7;
        int8_t count = 0;  // no group yet: level 0
        uint8_t slot[kMax] = {};
    };
    std::array<OwnGroupSlots, kOwnGroupTypes> ownGroupSlots{};
};

}  // namespace host
