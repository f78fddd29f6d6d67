// The terminal front end: steps the world in real time (times the time
// acceleration), runs the script's lines at their times when one is given,
// hands the keys to the host's keyboard unit and redraws the screen a few
// times a second. While an input box is open, the typed line
// answers it (Enter) or closes it (Esc); the world goes on meanwhile.
//
// Keys that act while held (throttles, attitude) go through KeyRepeat, which
// tells a held key from taps by the terminal's repeats; every other key is a
// press each time it comes. The machine may not keep up with a high time
// acceleration: the world then runs as fast as it can, never steps behind in
// bursts, and the title shows the rate it ran beside the rate asked for.
#include "FlyMode.h"

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>

#include "fly/FlightPanel.h"
#include "fly/FlyScreen.h"
#include "StopSignals.h"
#include "Timeline.h"
#include "fly/KeyRepeat.h"
#include "fly/StderrCapture.h"
#include "fly/TerminalKeys.h"
#include "ui/InputBox.h"
#include "ui/KeyNames.h"
#include "ui/UiState.h"

namespace simhost {
namespace {

using Clock = std::chrono::steady_clock;

constexpr double kRedrawPeriod_s = 0.2;
// Stepping stops for a pass after this much real time, so that keys and the
// screen stay live whatever the time acceleration asks.
constexpr double kPassBudget_s = 0.05;
// The rate run is measured over this much real time.
constexpr double kRateWindow_s = 1.0;
// An Esc with nothing after it for this long is the Esc key, not the start of a sequence.
constexpr double kEscWait_s = 0.03;
constexpr int kIdle_ms = 5;

struct Pilot {
    fly::ScreenState screen;
    fly::PanelReader reader;
    fly::KeyRepeat repeat;
    std::string pending;  // bytes of a key not yet complete
    Clock::time_point pendingSince;
    int saves = 0;
    bool quit = false;
    Timeline* timeline = nullptr;  // the events pane's lines
};

double Seconds(Clock::time_point t) {
    return std::chrono::duration<double>(t.time_since_epoch()).count();
}

void TypeInBox(Runner& r, Pilot& p, const fly::TerminalKey& k) {
    host::World& w = r.World();
    std::string& line = p.screen.inputText;
    std::string error;
    switch (k.line) {
        case fly::LineKey::Enter:
            if (!host::ui::AnswerInputBox(w, line, error)) p.screen.message = error;
            line.clear();
            break;
        case fly::LineKey::Escape:
            if (!host::ui::EscapeInputBox(w, error)) p.screen.message = error;
            line.clear();
            break;
        case fly::LineKey::Backspace:
            if (!line.empty()) line.pop_back();
            break;
        case fly::LineKey::Character:
            line.push_back(k.text);
            break;
        case fly::LineKey::Other:
            break;
    }
}

// The file the next save writes: "<scenario>-<n>.scn" in the output folder,
// the first n whose file is not there.
std::string NextSaveName(const Runner& r, const Pilot& p, int& n) {
    for (n = p.saves + 1;; ++n) {
        const std::string name = p.screen.scenario + "-" + std::to_string(n) + ".scn";
        if (!std::filesystem::exists(r.OutputPath(name))) return name;
    }
}

void SaveFlight(Runner& r, Pilot& p) {
    int n = 0;
    const std::string name = NextSaveName(r, p, n);
    std::string error;
    if (r.ScriptSave(name, error)) {
        p.saves = n;
        p.screen.message = "saved " + r.OutputPath(name);
    } else {
        p.screen.message = "not saved: " + error;
    }
}

void SimulatorKey(Runner& r, Pilot& p, const fly::TerminalKey& k, double now_s) {
    host::ui::Keyboard& keyboard = r.Keyboard();
    std::string error;
    p.screen.message.clear();
    if (!keyboard.ActsWhileHeld(k.code, k.held)) {
        if (!keyboard.Press(k.code, k.held, error)) p.screen.message = error;
        return;
    }
    switch (p.repeat.Pressed(k.code, k.held, now_s)) {
        case fly::KeyRepeat::Action::Press:
            keyboard.Release(k.code);  // the same key held with other modifiers till now
            if (!keyboard.Press(k.code, k.held, error)) p.screen.message = error;
            break;
        case fly::KeyRepeat::Action::Hold:
            keyboard.Hold(k.code, k.held);
            break;
        case fly::KeyRepeat::Action::Repeat:
            break;
    }
}

void HandleKey(Runner& r, Pilot& p, const fly::TerminalKey& k, double now_s) {
    if (k.kind == fly::TerminalKey::Kind::Quit) {
        p.quit = true;
        return;
    }
    if (host::ui::InputBoxOpen(r.World())) return TypeInBox(r, p, k);
    if (p.screen.help) {
        p.screen.help = false;  // any key closes the help page
        return;
    }
    switch (k.kind) {
        case fly::TerminalKey::Kind::Help:
            p.screen.help = true;
            break;
        case fly::TerminalKey::Kind::Save:
            SaveFlight(r, p);
            break;
        case fly::TerminalKey::Kind::Simulator:
            SimulatorKey(r, p, k, now_s);
            break;
        case fly::TerminalKey::Kind::Quit:
        case fly::TerminalKey::Kind::None:
            break;
    }
}

// Every complete key of the bytes read so far; an Esc waits a moment for the
// rest of its sequence.
void ReadKeys(Runner& r, Pilot& p, fly::FlyScreen& screen, Clock::time_point now) {
    if (p.pending.empty()) p.pendingSince = now;
    screen.ReadBytes(p.pending);
    while (!p.pending.empty() && !p.quit) {
        const bool complete =
            std::chrono::duration<double>(now - p.pendingSince).count() >= kEscWait_s;
        const fly::DecodedKey d = fly::DecodeKey(p.pending, complete);
        if (d.length == 0) break;
        p.pending.erase(0, d.length);
        p.pendingSince = now;
        HandleKey(r, p, d.key, Seconds(now));
    }
    for (DWORD code : p.repeat.Released(Seconds(now))) r.Keyboard().Release(code);
}

// The rate the world has run at over the last window of real time.
class RateMeter {
  public:
    void Add(double real_s, double sim_s) {
        real_ += real_s;
        sim_ += sim_s;
        if (real_ < kRateWindow_s) return;
        rate_ = sim_ / real_;
        real_ = sim_ = 0.0;
    }
    void Reset() { rate_ = -1.0, real_ = sim_ = 0.0; }
    double Rate() const { return rate_; }  // < 0: not measured yet

  private:
    double real_ = 0.0, sim_ = 0.0, rate_ = -1.0;
};

void Refresh(Runner& r, Pilot& p, fly::FlyScreen& screen, double rateRun) {
    host::World& w = r.World();
    p.timeline->Flush();  // between steps nothing is left to fold
    fly::ScreenState& s = p.screen;
    s.simTime_s = w.SimTime();
    s.warp = w.TimeWarp();
    s.rateRun = rateRun;
    s.paused = w.Paused();
    s.translation = r.Keyboard().TranslationMode();
    s.panel = p.reader.Read(w);
    s.hud = w.Ui().hudShown;
    s.debug = w.Ui().lastDebug;
    s.inputOpen = host::ui::InputBoxOpen(w);
    s.inputTitle = w.Ui().inputBox.title;
    int n = 0;
    s.saveTo = r.OutputPath(NextSaveName(r, p, n));
    s.held.clear();
    for (DWORD code : r.Keyboard().HeldKeys()) s.held.push_back(host::ui::KeyName(code));
    screen.Draw(s);
}

// Steps the world in real time until the pilot quits, a signal (SIGTERM, a
// closed terminal) ends the flight as Ctrl+Q does, or a step cannot go on
// (error says why, once the terminal is back).
void FlyLoop(Runner& runner, Pilot& pilot, std::string& error) {
    host::World& w = runner.World();
    fly::FlyScreen screen;
    auto last = Clock::now();
    double owed = 0.0, sinceDraw = kRedrawPeriod_s, lastWarp = w.TimeWarp();
    RateMeter meter;
    while (!pilot.quit && StopSignal() == 0) {
        const auto now = Clock::now();
        ReadKeys(runner, pilot, screen, now);
        const double real = std::chrono::duration<double>(now - last).count();
        last = now;
        if (w.TimeWarp() != lastWarp || w.Paused()) {
            meter.Reset();  // a new rate asked: measure it afresh
            lastWarp = w.TimeWarp();
        }
        if (!w.Paused()) owed += real * w.TimeWarp();
        sinceDraw += real;
        const double simStart = w.SimTime();
        while (owed >= w.StepLength() && !pilot.quit) {
            // A script given with --script plays its lines while the pilot flies.
            if (std::string why; !runner.RunDue(why)) pilot.screen.message = why;
            if (!runner.StepOnce()) {
                error = runner.StepError();
                pilot.quit = true;
                break;
            }
            owed -= w.StepLength();
            if (std::chrono::duration<double>(Clock::now() - now).count() > kPassBudget_s) {
                owed = 0.0;  // behind: run as fast as the machine can, never catch up in a burst
                break;
            }
        }
        if (!w.Paused()) meter.Add(real, w.SimTime() - simStart);
        if (sinceDraw >= kRedrawPeriod_s) {
            Refresh(runner, pilot, screen, meter.Rate());
            sinceDraw = 0.0;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(kIdle_ms));
    }
}

}  // namespace

int Fly(Runner& runner) {
    if (!::isatty(STDIN_FILENO) || !::isatty(STDOUT_FILENO)) {
        std::fprintf(stderr, "simhost: fly needs a terminal\n");
        return 2;
    }
    Pilot pilot;
    pilot.screen.scenario = std::filesystem::path(runner.Options().scenario).stem().string();
    Timeline timeline([&pilot](const std::string& line) {
        std::deque<std::string>& events = pilot.screen.events;
        events.push_back(line);
        if (events.size() > fly::FlyScreen::kEventsKept) events.pop_front();
    });
    pilot.timeline = &timeline;
    runner.ListenToEvents([&timeline](const host::Event& e) { timeline.Add(e); });
    std::string error;
    if (!runner.Prepare(error)) return runner.Finish(error);
    runner.World().SetRealTimeClock(true);
    runner.SetInteractive(true);
    {
        // What goes to standard error while the screen is up would tear it: it
        // waits in a file and comes out when the screen is gone.
        fly::StderrCapture captured;
        FlyLoop(runner, pilot, error);
    }
    runner.ListenToEvents(nullptr);
    return runner.Finish(error);
}

}  // namespace simhost
