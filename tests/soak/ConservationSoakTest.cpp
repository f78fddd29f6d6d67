// The conservation soak: two helicopters and two docked crew ships with their
// crews, cargo aboard and on the ground, driven by a seeded stream of random
// key presses (EVA, ejection, transfer, airlocks, grapple, release, add-cargo,
// the add-crew dialog), walks, zone clicks, saves and loads. After every step:
//   - every person is in exactly one place (a roster, a crew vessel, or a
//     transfer on its way) with the name, age, pulse and weight they had;
//   - every cargo item is in one slot or one vessel, with its mass;
//   - each helicopter weighs its base plus its crew plus its counted cargo;
// and after every save and load the world holds the same persons, cargo and
// masses as before.
//
// VEXA_SOAK_STEPS and VEXA_SOAK_SEED change the length and the seed, e.g.
//   VEXA_SOAK_STEPS=100000 VEXA_SOAK_SEED=7 build/bin/test_soak
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "CommandTable.h"
#include "CrewVesselRecord.h"
#include "Runner.h"
#include "Script.h"
#include "VEXA550.h"
#include "core/World.h"
#include "scenario/ScenarioStream.h"
#include "support/OwnProcess.h"
#include "support/TempSimRoot.h"

namespace {

namespace fs = std::filesystem;

constexpr double kHeliBaseMass_kg = 6400;
constexpr int kDefaultSteps = 150000;  // [steps] of 1/60 s: some 10 s, 45 s under the sanitizers
constexpr int kDefaultSeed = 550;
constexpr int kSaveEvery = 1500;          // [steps] between two save-and-load rounds
constexpr size_t kMostAddedPersons = 12;  // names the add-crew dialog may sign on
constexpr size_t kMostCargoItems = 12;    // items there may be before adding stops

long EnvOr(const char* name, long fallback) {
    const char* v = std::getenv(name);
    return v && *v ? std::strtol(v, nullptr, 10) : fallback;
}

// Two helicopters on the pad, two crew ships docked in orbit, cargo around.
std::string SoakScenario() {
    return R"(BEGIN_ENVIRONMENT
  System Sol
  Date MJD 51982.5
END_ENVIRONMENT
BEGIN_FOCUS
  Ship VEXA-1
END_FOCUS
BEGIN_SHIPS
VEXA-1:VEXA550
  STATUS Landed Earth
  POS -80.6758960 28.5227640
  HEADING 90.00
  HOLK @@0,1,1,350,Crate,
  KVORCREW Capt-John_Smith-41-60-75
  KVORCREW Sci-Ann_Lee-35-72-61
END
VEXA-2:VEXA550
  STATUS Landed Earth
  POS -80.6758960 28.5230340
  HEADING 90.00
  KVORCREW Eng-Bob_Ray-50-65-90
  KVORCREW Doc-Eve_Hill-29-70-58
END
CARG01:HOLK\Cargos\Barrel
  STATUS Landed Earth
  POS -80.6758000 28.5227640
  HEADING 0.00
END
CARG02:HOLK\Cargos\Barrel
  STATUS Landed Earth
  POS -80.6758000 28.5230340
  HEADING 0.00
END
Ship1:CrewShip
  STATUS Orbiting Earth
  RPOS 6471010.000 0.000 0.000
  RVEL 0.0000 7848.0000 0.0000
  AROT 0.000 0.000 0.000
  DOCKINFO 0:1,Ship2
  AIRLOCK 1
  KVORCREW Tech-Kim_Park-44-66-70
  KVORCREW Vip-Lou_Gray-61-74-82
END
Ship2:CrewShip
  STATUS Orbiting Earth
  RPOS 6471010.000 0.000 8.000
  RVEL 0.0000 7848.0000 0.0000
  AROT 0.000 0.000 0.000
  DOCKINFO 1:0,Ship1
  AIRLOCK 1
  KVORCREW Min-Max_Dean-38-62-77
END
END_SHIPS
)";
}

struct Person {
    int age = 0, pulse = 0, weight = 0;
    bool operator==(const Person&) const = default;
};

// Where everything is after a step.
struct Census {
    std::map<std::string, std::vector<Person>> persons;  // by name: every place one is found
    std::multiset<std::pair<std::string, long>> cargo;   // (type, kg) of every item
    std::map<std::string, double> heliMass;              // [kg] empty mass by helicopter
    std::map<std::string, char> place;  // by name: 'a' aboard, 'o' outside, 't' on a transfer
    int cargoAboard = 0;                // items in slots
    std::vector<std::string> faults;
    std::string where;  // every vessel, for the messages
};

// What the random stream made happen, so that a run shows what it tried.
struct Moves {
    long left = 0, cameIn = 0, transfers = 0, arrivals = 0, grapples = 0, releases = 0;
    long added = 0, saves = 0;

    void Between(const Census& a, const Census& b) {
        for (const auto& [name, to] : b.place) {
            auto it = a.place.find(name);
            const char from = it == a.place.end() ? 'n' : it->second;
            if (from == to) continue;
            if (from == 'n') ++added;
            if (from == 'a' && to == 'o') ++left;
            if (from == 'o' && to == 'a') ++cameIn;
            if (to == 't') ++transfers;
            if (from == 't' && to == 'a') ++arrivals;
        }
        const bool sameCount = a.cargo.size() == b.cargo.size();
        if (sameCount && b.cargoAboard > a.cargoAboard) ++grapples;
        if (sameCount && b.cargoAboard < a.cargoAboard) ++releases;
        if (b.cargo.size() > a.cargo.size()) ++added;
    }
    std::string Text() const {
        std::ostringstream s;
        s << left << " left (EVA, ejection), " << cameIn << " walked in, " << transfers
          << " transfers, " << arrivals << " arrived, " << grapples << " grapples, " << releases
          << " releases, " << added << " added, " << saves << " saves and loads";
        return s.str();
    }
};

// A type whose vessels carry propellant: a new vessel of it comes with full
// tanks, so its mass is not what the slot counted. Such items keep their type
// only (mass -1 in the census).
bool Fuelled(const std::string& type) {
    static std::map<std::string, bool> known;
    auto it = known.find(type);
    if (it != known.end()) return it->second;
    std::ifstream in(fs::path(VEXA_SIMROOT) / "Config/Vessels/HOLK/Cargos" / (type + ".cfg"));
    std::stringstream text;
    text << in.rdbuf();
    return known[type] = text.str().find("PropellantResource") != std::string::npos;
}

long CargoMass(const std::string& type, double kg) {
    return Fuelled(type) ? -1 : static_cast<long>(kg);
}

std::string WithBlanks(std::string s) {
    for (char& c : s)
        if (c == '_') c = ' ';
    return s;
}

// "Kvor_Role-Name" or "Kvor_Name": the name, blanks for '_'.
std::string NameOfCrewText(const std::string& text) {
    std::string rest = text.size() > 5 ? text.substr(5) : "";
    const size_t dash = rest.find('-');
    return WithBlanks(dash == std::string::npos ? rest : rest.substr(dash + 1));
}

void AddPerson(Census& c, const std::string& name, Person p, char place) {
    c.persons[name].push_back(p);
    c.place.emplace(name, place);
}

void AddRoster(Census& c, const CrewManager& crew) {
    for (int i = 0; i < crew.crewCount; ++i) {
        const CrewMember& m = crew.roster[i];
        AddPerson(c, m.name, {m.age, m.pulse, static_cast<int>(m.weight)}, 'a');
    }
}

// A ship of another module, read as it saves itself: its crew lines
// "KVORCREW role-name-age-pulse-weight", blanks of the name as '_'.
void AddSavedRoster(Census& c, VESSEL2& ship) {
    host::ScenarioBlockWriter block;
    ship.clbkSaveState(&block);
    for (const std::string& line : block.lines) {
        std::istringstream words(line);
        std::string item, value;
        if (!(words >> item >> value) || item != "KVORCREW") continue;
        std::vector<std::string> fields;
        std::istringstream parts(value);
        for (std::string f; std::getline(parts, f, '-');) fields.push_back(f);
        if (fields.size() != 5) {
            c.faults.push_back("unreadable crew line: " + line);
            continue;
        }
        AddPerson(c, WithBlanks(fields[1]),
                  {std::stoi(fields[2]), std::stoi(fields[3]), std::stoi(fields[4])}, 'a');
    }
}

class SoakRun {
  public:
    explicit SoakRun(uint64_t seed) : rng_(seed) {
        char tmpl[] = "/tmp/vexa-soak-XXXXXX";
        dir_ = ::mkdtemp(tmpl);
        MakeSimRoot();
        std::ofstream(dir_ / "Soak.scn") << SoakScenario();
        Start(dir_ / "Soak.scn");
    }
    ~SoakRun() {
        runner_.reset();
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }

    host::World& World() { return runner_->World(); }

    Census Count() {
        Census c;
        for (host::Vessel* v : World().Vessels()) {
            VESSEL* i = v->Interface();
            const std::string cls = v->ClassName(), name = v->Name();
            c.where += " " + name;
            if (cls == "VEXA550") {
                auto* heli = static_cast<VEXA550*>(i);
                AddRoster(c, heli->crew);
                double counted = 0;
                for (const CargoSlot& s : heli->cargo.slots) {
                    if (!s.declared || !s.occupied) continue;
                    c.cargo.insert({s.configName, CargoMass(s.configName, s.mass)});
                    ++c.cargoAboard;
                    if (s.mass > 0 && s.mass < kCargoCountedMassLimit) counted += s.mass;
                }
                c.heliMass[name] = i->GetEmptyMass();
                const double expected = kHeliBaseMass_kg + heli->crew.crewMass + counted;
                if (std::fabs(i->GetEmptyMass() - expected) > 1e-6)
                    c.faults.push_back(name + " weighs " + std::to_string(i->GetEmptyMass()) +
                                       " kg, not " + std::to_string(expected));
            } else if (cls == "CrewShip") {
                AddSavedRoster(c, *v->Interface2());
            } else if (cls.rfind("HOLK\\Cargos\\", 0) == 0) {
                c.cargo.insert({cls.substr(12), CargoMass(cls.substr(12), i->GetMass())});
            } else if (cls == "Kvor" && name.rfind("KvorT", 0) == 0) {
                CrewVesselRecord r;
                if (ReadRecordFile(kTransferRecordPath, r))
                    AddPerson(c, NameOfCrewText(r.text), {r.age, r.pulse, r.weight}, 't');
                else
                    c.faults.push_back("transfer vessel " + name + " without its record");
            } else if (cls == "Kvor") {
                AddPerson(c, NameOfCrewText(name), EntrantPerson(*i), 'o');
            }
        }
        return c;
    }

    // One random action, then one step.
    void Act() {
        const int pick = Uniform(0, 99);
        if (pick < 25) {
            HeliKey();
        } else if (pick < 35) {
            ShipKey();
        } else if (pick < 60) {
            Walk();
        } else if (pick < 66) {
            Do("zone VEXA-" + std::to_string(Uniform(1, 2)) + " " + std::to_string(Uniform(0, 4)));
        } else if (pick < 76) {
            Answer();
        }
        runner_->StepOnce();
        World().CollectGarbage();
    }

    // Saves the world and loads the save in its place.
    void SaveAndLoad() {
        const fs::path file = dir_ / "Saved.scn";
        std::string error;
        ASSERT_TRUE(runner_->Save(file.string(), error)) << error;
        runner_.reset();
        Start(file);
    }

    // Names typed into the add-crew dialog: the only persons who may appear.
    const std::vector<std::string>& TypedNames() const { return typed_; }
    bool AddedCargo() const { return addedCargo_; }
    void ClearActions() { addedCargo_ = false; }

  private:
    // The build's simulator directory, copied (crew records are written in its
    // Config, and what is read must lie inside it), with links to the modules.
    void MakeSimRoot() {
        const fs::path built = VEXA_SIMROOT, root = dir_ / "root";
        for (const fs::directory_entry& e : fs::recursive_directory_iterator(built)) {
            const fs::path rel = fs::relative(e.path(), built);
            if (TempSimRoot::IsPartOfAWrite(e.path())) continue;
            if (e.is_directory())
                fs::create_directories(root / rel);
            else if (rel.has_parent_path() && *rel.begin() == "Modules")
                TempSimRoot::LinkFile(e.path(), root / rel);
            else if (rel.has_parent_path())
                fs::copy_file(e.path(), root / rel);
        }
    }

    void Start(const fs::path& scenario) {
        simhost::RunOptions o;
        o.scenario = scenario.string();
        o.root = (dir_ / "root").string();
        o.noSound = true;
        o.quiet = true;
        runner_ = std::make_unique<simhost::Runner>(o);
        std::string error;
        ASSERT_TRUE(runner_->Prepare(error)) << error;
        // Both ships have their docked port selected, so that E transfers (a
        // ship selects its first port when loaded).
        Do("focus Ship2");
        Do("key P");
        Do("focus VEXA-1");
    }

    int Uniform(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
    double Real(double lo, double hi) {
        return std::uniform_real_distribution<double>(lo, hi)(rng_);
    }

    bool Do(const std::string& command) {
        std::vector<simhost::ScriptLine> lines;
        std::string error;
        if (!simhost::ParseScript("at 0 " + command + "\n", "soak", commands_, lines, error))
            return false;
        simhost::CommandContext ctx{World(), *runner_, lines[0]};
        const bool done = commands_.Find(lines[0].command)->run(ctx, error);
        World().CollectGarbage();
        return done;
    }

    void HeliKey() {
        static const char* const kKeys[] = {"E", "1",       "2", "D", "ESCAPE", "C",     "C shift",
                                            "9", "9 shift", "G", "M", "0",      "MINUS", "K"};
        const std::string key = kKeys[Uniform(0, std::size(kKeys) - 1)];
        // One dialog at a time, so that the census knows which box a text answers;
        // the world stays small enough that every step costs about the same.
        if (key == "M" && (DialogStep() != kAddCrewIdle || typed_.size() >= kMostAddedPersons))
            return;
        if (key == "9 shift" && CargoItems() >= kMostCargoItems) return;
        if (key == "9 shift") addedCargo_ = true;
        if (Do("focus VEXA-" + std::to_string(Uniform(1, 2)))) Do("key " + key);
    }

    // Transfers (E on a ship whose selected port is docked), airlocks and the
    // member chosen: EVAs and ejections are the helicopters', whose crew can
    // walk back; a member who leaves a ship in orbit drifts away for good.
    void ShipKey() {
        static const char* const kKeys[] = {"E", "E", "E", "E", "E", "E", "E", "O", "C"};
        if (Do("focus Ship" + std::to_string(Uniform(1, 2))))
            Do(std::string("key ") + kKeys[Uniform(0, std::size(kKeys) - 1)]);
    }

    // A crew member on the ground walks somewhere at random, or towards a point
    // near a helicopter, where its airlocks are.
    void Walk() {
        std::vector<host::Vessel*> walkers, helis;
        for (host::Vessel* v : World().Vessels()) {
            if (v->ClassName() == "Kvor" && v->Name().rfind("KvorT", 0) != 0) walkers.push_back(v);
            if (v->ClassName() == "VEXA550") helis.push_back(v);
        }
        if (walkers.empty()) return;
        host::Vessel* w = walkers[Uniform(0, walkers.size() - 1)];
        double forward = Real(0, 3), turn = Real(-180, 180);
        if (Uniform(0, 1) == 0) {
            VECTOR3 target, local;
            oapiGetGlobalPos(helis[Uniform(0, helis.size() - 1)]->Handle(), &target);
            w->Interface()->Global2Local(target, local);
            local.x += Real(-3, 3);
            local.z += Real(-3, 3);
            forward = std::hypot(local.x, local.z);
            turn = std::atan2(local.x, local.z) * 180 / PI;
        }
        std::ostringstream cmd;
        cmd << "walk " << w->Name() << " " << forward << " " << turn;
        Do(cmd.str());
    }

    size_t CargoItems() {
        size_t n = 0;
        for (host::Vessel* v : World().Vessels()) {
            if (v->ClassName().rfind("HOLK\\Cargos\\", 0) == 0) ++n;
            if (v->ClassName() == "VEXA550")
                n += static_cast<VEXA550*>(v->Interface())->cargo.cargoCount;
        }
        return n;
    }

    // The step of the add-crew dialog that is under way, if any.
    int DialogStep() {
        for (host::Vessel* v : World().Vessels())
            if (v->ClassName() == "VEXA550") {
                const int s = static_cast<VEXA550*>(v->Interface())->addCrew.addCrewStep;
                if (s != kAddCrewIdle) return s;
            }
        return kAddCrewIdle;
    }

    // An answer to the box the add-crew dialog has open: a name never used
    // before, an age, a role, or the escape key.
    void Answer() {
        static const char* const kAges[] = {"41", "23", "7", "x"};
        static const char* const kRoles[] = {"Capt", "Tech", "Sci", "Pax"};
        const int step = DialogStep();
        if (step != kAddCrewAskingName && step != kAddCrewAskingAge && step != kAddCrewAskingRole)
            return;
        if (Uniform(0, 9) == 0) {
            Do("input-escape");
        } else if (step == kAddCrewAskingName) {
            std::string name = "Soak ";
            for (int n = ++named_; n > 0; n /= 26) name += static_cast<char>('a' + n % 26);
            if (Do("input " + name)) typed_.push_back(name);
        } else if (step == kAddCrewAskingAge) {
            Do(std::string("input ") + kAges[Uniform(0, std::size(kAges) - 1)]);
        } else {
            Do(std::string("input ") + kRoles[Uniform(0, std::size(kRoles) - 1)]);
        }
    }

    // The person a crew vessel carries on its entrant point.
    static Person EntrantPerson(VESSEL& v) {
        const DWORD n = v.AttachmentCount(true);
        ATTACHMENTHANDLE last = n ? v.GetAttachmentHandle(true, n - 1) : nullptr;
        if (!last) return {};
        VECTOR3 pos, dir, rot;
        v.GetAttachmentParams(last, pos, dir, rot);
        return {static_cast<int>(pos.x), static_cast<int>(pos.y), static_cast<int>(pos.z)};
    }

    fs::path dir_;
    std::mt19937_64 rng_;
    std::unique_ptr<simhost::Runner> runner_;
    simhost::CommandTable commands_ = simhost::StandardCommands();
    std::vector<std::string> typed_;
    bool addedCargo_ = false;
    int named_ = 0;
};

std::string Show(const std::multiset<std::pair<std::string, long>>& cargo) {
    std::string s;
    for (const auto& [type, kg] : cargo) s += " " + type + ":" + std::to_string(kg);
    return "{" + s + " }";
}

// What a census must keep from the census before: every known person once,
// with their values; new persons only by name from the dialog; the same cargo,
// plus one item when cargo was added.
void ExpectKept(const std::map<std::string, Person>& known, const Census& now,
                const std::vector<std::string>& typed, long step) {
    for (const std::string& f : now.faults) ADD_FAILURE() << "step " << step << ": " << f;
    for (const auto& [name, person] : known) {
        auto it = now.persons.find(name);
        const size_t places = it == now.persons.end() ? 0 : it->second.size();
        EXPECT_EQ(places, 1u) << "step " << step << ": " << name << " is in " << places
                              << " places";
        if (places == 1) {
            EXPECT_EQ(it->second[0], person) << "step " << step << ": " << name << " changed";
        }
    }
    for (const auto& [name, places] : now.persons) {
        if (known.count(name)) continue;
        EXPECT_NE(std::find(typed.begin(), typed.end(), name), typed.end())
            << "step " << step << ": " << name << " appeared from nowhere among" << now.where;
        EXPECT_EQ(places.size(), 1u) << "step " << step << ": new " << name << " twice";
    }
}

void Soak(uint64_t seed, long steps) {
    SoakRun run(seed);
    Census before = run.Count();
    std::map<std::string, Person> known;
    for (const auto& [name, places] : before.persons) known[name] = places.front();
    ASSERT_EQ(known.size(), 7u);
    ASSERT_EQ(before.cargo.size(), 3u);

    Moves moves;
    for (long step = 1; step <= steps && !::testing::Test::HasFailure(); ++step) {
        run.ClearActions();
        run.Act();
        Census now = run.Count();
        ExpectKept(known, now, run.TypedNames(), step);
        const size_t grown = now.cargo.size() - before.cargo.size();
        if (!(now.cargo == before.cargo) && !(run.AddedCargo() && grown == 1))
            ADD_FAILURE() << "step " << step << ": cargo went from " << Show(before.cargo) << " to "
                          << Show(now.cargo);
        for (const auto& [name, places] : now.persons)
            if (!known.count(name) && places.size() == 1) known[name] = places.front();
        moves.Between(before, now);

        if (step % kSaveEvery == 0) {
            run.SaveAndLoad();
            Census loaded = run.Count();
            EXPECT_EQ(loaded.persons, now.persons) << "step " << step << ": after a load";
            EXPECT_EQ(loaded.cargo, now.cargo) << "step " << step << ": after a load";
            EXPECT_EQ(loaded.heliMass, now.heliMass) << "step " << step << ": after a load";
            now = loaded;
            ++moves.saves;
        }
        before = now;
    }
    std::printf("soak: seed %llu, %ld steps: %s; %zu persons, %zu cargo items at the end\n",
                static_cast<unsigned long long>(seed), steps, moves.Text().c_str(),
                before.persons.size(), before.cargo.size());
}

TEST(ConservationSoak, EveryPersonAndCargoItemStaysOnceWithItsMass) {
    const long steps = EnvOr("VEXA_SOAK_STEPS", kDefaultSteps);
    const uint64_t seed = static_cast<uint64_t>(EnvOr("VEXA_SOAK_SEED", kDefaultSeed));
    // The crew service's zone table lives as long as the process.
    InOwnProcess([&] { Soak(seed, steps); });
}

}  // namespace
