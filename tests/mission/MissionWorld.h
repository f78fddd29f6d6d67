// A helicopter mission inside the test process: a scenario written to a
// temporary folder, loaded by simhost's runner into a world over the build's
// simulator directory (with the crew service, the cargo system and the
// modules), stepped by hand and driven with the script's own commands.
//
// The helicopter object and its libraries are the module's, with the module's
// own module-wide tables: tests read its members, and act on it only through
// the host (keys, callbacks, commands, steps), never by calling library code,
// which would run on the test program's copy of those tables. The crew
// service keeps its action-zone table for the life of the process, as the
// simulator does, so each test runs its world in a process of its own
// (InOwnProcess).
#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "support/OwnProcess.h"
#include "support/TempSimRoot.h"
#include "support/PreparedRun.h"
#include "CommandTable.h"
#include "Runner.h"
#include "Script.h"
#include "VEXA550.h"
#include "core/World.h"

namespace missiontest {

namespace fs = std::filesystem;

constexpr double kStepS = 1.0 / 60;  // [s] the runner's default step

// A scenario with the helicopter VEXA-1 landed on the pad, engine stopped, and
// optional further ships (lines of BEGIN_SHIPS) and helicopter lines.
inline std::string PadScenario(const std::string& heliLines = "",
                               const std::string& otherShips = "") {
    return "BEGIN_ENVIRONMENT\n  System Sol\n  Date MJD 51982.5\nEND_ENVIRONMENT\n"
           "BEGIN_FOCUS\n  Ship VEXA-1\nEND_FOCUS\n"
           "BEGIN_SHIPS\n"
           "VEXA-1:VEXA550\n  STATUS Landed Earth\n  POS -80.6758960 28.5227640\n"
           "  HEADING 90.00\n" +
           heliLines + "END\n" + otherShips + "END_SHIPS\n";
}

// A barrel landed the given metres east of the pad (the helicopter faces east).
inline std::string BarrelEastOfPad(const std::string& name, double metresEast) {
    const double kPi = 3.14159265358979;
    const double kPadLatDeg = 28.5227640;
    const double kDegPerMetreEast = 180.0 / (kPi * 6371010.0 * std::cos(kPadLatDeg * kPi / 180));
    std::ostringstream s;
    s.precision(10);
    s << name << ":HOLK\\Cargos\\Barrel\n  STATUS Landed Earth\n  POS "
      << -80.6758960 + metresEast * kDegPerMetreEast << " 28.5227640\n  HEADING 0.00\nEND\n";
    return s.str();
}

// A simulator folder of its own: the build's, with the files named (relative
// to it, '/' separated) left out. Its files are copies, since what is read
// must lie inside the simulator directory; the libraries of Modules, which are
// loaded wherever they lie, are links to the build's.
class SimRootWithout {
  public:
    explicit SimRootWithout(std::initializer_list<std::string> leftOut) {
        char tmpl[] = "/tmp/vexa-root-XXXXXX";
        dir_ = ::mkdtemp(tmpl);
        const fs::path build = VEXA_SIMROOT;
        for (const fs::directory_entry& e : fs::recursive_directory_iterator(build)) {
            const fs::path rel = fs::relative(e.path(), build);
            if (TempSimRoot::IsPartOfAWrite(e.path())) continue;
            if (e.is_directory()) {
                fs::create_directories(dir_ / rel);
            } else if (rel.has_parent_path()) {  // files at the top are the runs' logs
                if (*rel.begin() == "Modules")
                    TempSimRoot::LinkFile(e.path(), dir_ / rel);
                else
                    fs::copy_file(e.path(), dir_ / rel);
            }
        }
        for (const std::string& f : leftOut) EXPECT_TRUE(fs::remove(dir_ / f)) << f;
    }
    ~SimRootWithout() { fs::remove_all(dir_); }
    std::string Dir() const { return dir_.string(); }

  private:
    fs::path dir_;
};

class MissionWorld : public PreparedRun {
  public:
    explicit MissionWorld(const std::string& scenarioText, const std::string& root = "") {
        std::ofstream(dir_ / "Mission.scn") << scenarioText;
        simhost::RunOptions o;
        o.scenario = (dir_ / "Mission.scn").string();
        o.root = root;
        o.noSound = true;
        Prepare(o);
    }

    // The module's helicopter object behind the vessel of that name.
    VEXA550& Heli(const std::string& name = "VEXA-1") {
        host::Vessel* v = World().FindByName(name);
        EXPECT_NE(v, nullptr) << name;
        return *static_cast<VEXA550*>(v->Interface());
    }
    VESSEL* Vessel(const std::string& name) {
        host::Vessel* v = World().FindByName(name);
        return v ? v->Interface() : nullptr;
    }

    void Steps(int n) {
        for (int i = 0; i < n; ++i) runner_->StepOnce();
    }
    void Seconds(double s) { Steps(static_cast<int>(s / kStepS + 0.5)); }

    // A key press to the focus vessel, as "key NAME MODS..." does it.
    void Key(const std::string& name, std::vector<std::string> mods = {}) {
        std::string error;
        EXPECT_TRUE(runner_->PressKey(name, mods, error)) << error;
    }
    // The helicopter's own answer to a key (what the host would see).
    int KeyResult(DWORD key, std::initializer_list<DWORD> held = {}) {
        char state[256] = {};
        for (DWORD k : held) state[k] = static_cast<char>(0x80);
        return Heli().clbkConsumeBufferedKey(key, true, state);
    }

    // Runs one script command ("input John Smith", "zone VEXA-1 2", "walk ...").
    bool Do(const std::string& command, std::string* why = nullptr) {
        std::vector<simhost::ScriptLine> lines;
        std::string error;
        if (!simhost::ParseScript("at 0 " + command + "\n", "test", commands_, lines, error)) {
            ADD_FAILURE() << error;
            return false;
        }
        const simhost::CommandSpec* entry = commands_.Find(lines[0].command);
        simhost::CommandContext ctx{World(), *runner_, lines[0]};
        const bool done = entry->run(ctx, error);
        World().CollectGarbage();
        if (why) *why = error;
        return done;
    }
    void MustDo(const std::string& command) {
        std::string why;
        EXPECT_TRUE(Do(command, &why)) << command << ": " << why;
    }

    // The text of a HUD line.
    std::string CrewLine() { return Heli().crewMessage; }
    std::string CargoLine() { return Heli().cargoMessage; }

    // The helicopter's scenario block as it saves it now; the whole scenario
    // goes to file (default: saved.scn in the run's folder).
    std::string SavedBlock(fs::path file = {}) {
        std::string error;
        if (file.empty()) file = dir_ / "saved.scn";
        EXPECT_TRUE(runner_->Save(file.string(), error)) << error;
        std::ifstream in(file);
        std::string block, line;
        bool inHeli = false;
        while (std::getline(in, line)) {
            if (line.rfind("VEXA-1:", 0) == 0) inHeli = true;
            if (inHeli) block += line + "\n";
            if (inHeli && line == "END") break;
        }
        return block;
    }

    // Ends the run, so its event log is complete, and gives the lines that
    // contain every piece.
    std::vector<std::string> EndAndFindEvents(std::initializer_list<std::string> pieces) {
        runner_.reset();
        std::ifstream in(dir_ / "events.jsonl");
        std::vector<std::string> found;
        for (std::string line; std::getline(in, line);) {
            bool all = true;
            for (const std::string& p : pieces) all = all && line.find(p) != std::string::npos;
            if (all) found.push_back(line);
        }
        return found;
    }

  private:
    simhost::CommandTable commands_ = simhost::StandardCommands();
};

// The crew point "Kvor" of a vessel: box, open state and free seats.
struct CrewPoint {
    bool found = false;
    VECTOR3 pos{}, dir{}, rot{};
};

inline CrewPoint ReadCrewPoint(VESSEL& v) {
    CrewPoint p;
    for (DWORD i = 0; i < v.AttachmentCount(false); ++i) {
        ATTACHMENTHANDLE a = v.GetAttachmentHandle(false, i);
        const char* id = v.GetAttachmentId(a);
        if (!id || std::string(id) != "Kvor") continue;
        v.GetAttachmentParams(a, p.pos, p.dir, p.rot);
        p.found = true;
    }
    return p;
}

}  // namespace missiontest
