// The terminal front end: steps the world in real time (times the time
// acceleration), runs the script's lines at their times when one is given,
// hands the keys to the host's keyboard unit and redraws the screen a few
// times a second. While an input box is open, the typed line
// answers it (Enter) or closes it (Esc); the world goes on meanwhile.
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
#include "fly/TerminalKeys.h"
#include "ui/InputBox.h"
#include "ui/UiState.h"

namespace simhost {
namespace {

constexpr double kRedrawPeriod_s = 0.2;
constexpr int kMaxStepsPerPass = 1000;  // beyond this the machine cannot keep up
constexpr int kIdle_ms = 5;

struct Pilot {
    fly::ScreenState screen;
    fly::PanelReader reader;
    bool quit = false;
};

void TypeInBox(Runner& r, Pilot& p, int key) {
    host::World& w = r.World();
    std::string& line = p.screen.inputText;
    std::string error;
    switch (fly::EditKey(key)) {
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
            line.push_back(static_cast<char>(key));
            break;
        case fly::LineKey::Other:
            break;
    }
}

void HandleKey(Runner& r, Pilot& p, int key) {
    if (host::ui::InputBoxOpen(r.World())) {
        if (fly::Translate(key).kind == fly::TerminalKey::Kind::Quit) p.quit = true;
        return TypeInBox(r, p, key);
    }
    const fly::TerminalKey k = fly::Translate(key);
    if (p.screen.help && k.kind != fly::TerminalKey::Kind::Quit) {
        p.screen.help = false;  // any key closes the help page
        return;
    }
    switch (k.kind) {
        case fly::TerminalKey::Kind::Quit:
            p.quit = true;
            break;
        case fly::TerminalKey::Kind::Help:
            p.screen.help = true;
            break;
        case fly::TerminalKey::Kind::Simulator: {
            std::string error;
            p.screen.message.clear();
            if (!r.Keyboard().Press(k.code, k.held, error)) p.screen.message = error;
            break;
        }
        case fly::TerminalKey::Kind::None:
            break;
    }
}

void Refresh(Runner& r, Pilot& p, fly::FlyScreen& screen) {
    host::World& w = r.World();
    fly::ScreenState& s = p.screen;
    s.simTime_s = w.SimTime();
    s.warp = w.TimeWarp();
    s.paused = w.Paused();
    s.translation = r.Keyboard().TranslationMode();
    s.panel = p.reader.Read(w);
    s.hud = w.Ui().hudShown;
    s.debug = w.Ui().lastDebug;
    s.inputOpen = host::ui::InputBoxOpen(w);
    s.inputTitle = w.Ui().inputBox.title;
    screen.Draw(s);
}

}  // namespace

int Fly(Runner& runner) {
    if (!::isatty(STDIN_FILENO) || !::isatty(STDOUT_FILENO)) {
        std::fprintf(stderr, "simhost: fly needs a terminal\n");
        return 2;
    }
    Pilot pilot;
    pilot.screen.scenario = std::filesystem::path(runner.Options().scenario).stem().string();
    runner.ListenToEvents([&pilot](const host::Event& e) {
        std::deque<std::string>& events = pilot.screen.events;
        events.push_back(TimelineLine(e));
        if (events.size() > fly::FlyScreen::kEventsKept) events.pop_front();
    });
    std::string error;
    if (!runner.Prepare(error)) return runner.Finish(error);
    host::World& w = runner.World();
    w.SetRealTimeClock(true);
    runner.SetInteractive(true);
    {
        fly::FlyScreen screen;
        using Clock = std::chrono::steady_clock;
        auto last = Clock::now();
        double owed = 0.0, sinceDraw = kRedrawPeriod_s;
        // A signal (SIGTERM, a closed terminal) ends the flight as Ctrl+Q does.
        while (!pilot.quit && StopSignal() == 0) {
            for (int key = screen.ReadKey(); key >= 0 && !pilot.quit; key = screen.ReadKey())
                HandleKey(runner, pilot, key);
            const auto now = Clock::now();
            const double real = std::chrono::duration<double>(now - last).count();
            last = now;
            if (!w.Paused()) owed += real * w.TimeWarp();
            sinceDraw += real;
            int steps = 0;
            for (; owed >= w.StepLength() && steps < kMaxStepsPerPass; ++steps) {
                // A script given with --script plays its lines while the pilot flies.
                if (std::string why; !runner.RunDue(why)) pilot.screen.message = why;
                if (!runner.StepOnce()) {
                    error = runner.StepError();  // said once the terminal is back
                    pilot.quit = true;
                    break;
                }
                owed -= w.StepLength();
            }
            if (steps == kMaxStepsPerPass) owed = 0.0;  // drop the backlog
            if (sinceDraw >= kRedrawPeriod_s) {
                Refresh(runner, pilot, screen);
                sinceDraw = 0.0;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(kIdle_ms));
        }
    }
    runner.ListenToEvents(nullptr);
    return runner.Finish(error);
}

}  // namespace simhost
