// The terminal front end. Keys: letters and digits as on the simulator's
// keyboard (a capital letter is Shift+letter, Ctrl+letter is Ctrl), '-' MINUS,
// Esc ESCAPE; the host's own flight keys: Page Up / Page Down hover throttle
// +/- 5 %, the arrows pitch and bank (a short attitude pulse), Home / End main
// throttle, '>' and '<' time acceleration x10 / x0.1, Ctrl+Q quit. While an
// input box is open, a typed line answers it (an empty line escapes). The
// host's own keys work as in every run: T and R (when the vessel passes them
// on) time acceleration, Ctrl+P pause, Ctrl+S quick save.
#include "FlyMode.h"

#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

#include "ui/InputBox.h"
#include "ui/UiState.h"

namespace simhost {
namespace {

constexpr double kRedrawPeriod_s = 0.25;
constexpr double kPulse_s = 0.3;  // how long an arrow key holds an attitude group

class RawTerminal {
  public:
    RawTerminal() {
        ok_ = ::tcgetattr(STDIN_FILENO, &saved_) == 0;
        if (!ok_) return;
        termios raw = saved_;
        raw.c_lflag &= ~(ICANON | ECHO | ISIG);
        raw.c_iflag &= ~(IXON | ICRNL);
        raw.c_cc[VMIN] = 0;
        raw.c_cc[VTIME] = 0;
        ::tcsetattr(STDIN_FILENO, TCSANOW, &raw);
    }
    ~RawTerminal() {
        if (ok_) ::tcsetattr(STDIN_FILENO, TCSANOW, &saved_);
    }
    bool Ok() const { return ok_; }

  private:
    termios saved_{};
    bool ok_ = false;
};

// Reads what the terminal has; -1 when nothing is waiting.
int ReadByte(int timeout_ms) {
    pollfd p{STDIN_FILENO, POLLIN, 0};
    if (::poll(&p, 1, timeout_ms) <= 0) return -1;
    unsigned char c;
    return ::read(STDIN_FILENO, &c, 1) == 1 ? c : -1;
}

struct Pilot {
    double hover = 0.0, main = 0.0;
    double pulseUntil = -1.0;
    THGROUP_TYPE pulseGroup = THGROUP_ATT_PITCHUP;
    bool quit = false;
    std::string message;
};

void SetGroup(host::World& w, THGROUP_TYPE g, double level) {
    if (host::Vessel* f = w.Focus()) f->Interface()->SetThrusterGroupLevel(g, level);
}

void HostKey(Runner& r, Pilot& p, const std::string& seq) {
    host::World& w = r.World();
    auto pulse = [&](THGROUP_TYPE g) {
        if (p.pulseUntil > 0) SetGroup(w, p.pulseGroup, 0.0);
        p.pulseGroup = g;
        p.pulseUntil = w.SimTime() + kPulse_s;
        SetGroup(w, g, 1.0);
    };
    if (seq == "[5~")
        p.hover = std::min(1.0, p.hover + 0.05), SetGroup(w, THGROUP_HOVER, p.hover);
    else if (seq == "[6~")
        p.hover = std::max(0.0, p.hover - 0.05), SetGroup(w, THGROUP_HOVER, p.hover);
    else if (seq == "[H" || seq == "[1~")
        p.main = std::min(1.0, p.main + 0.1), SetGroup(w, THGROUP_MAIN, p.main);
    else if (seq == "[F" || seq == "[4~")
        p.main = std::max(0.0, p.main - 0.1), SetGroup(w, THGROUP_MAIN, p.main);
    else if (seq == "[A")
        pulse(THGROUP_ATT_PITCHDOWN);
    else if (seq == "[B")
        pulse(THGROUP_ATT_PITCHUP);
    else if (seq == "[C")
        pulse(THGROUP_ATT_BANKRIGHT);
    else if (seq == "[D")
        pulse(THGROUP_ATT_BANKLEFT);
}

void Press(Runner& r, Pilot& p, const std::string& key, std::vector<std::string> mods) {
    std::string error;
    if (!r.PressKey(key, mods, error)) p.message = error;
}

void HandleByte(Runner& r, Pilot& p, int c) {
    if (c == 0x11 || c == 0x03) {  // Ctrl+Q, Ctrl+C
        p.quit = true;
    } else if (c == 0x1b) {
        int next = ReadByte(20);
        if (next == '[') {
            std::string seq = "[";
            for (int k = ReadByte(20); k >= 0; k = ReadByte(20)) {
                seq.push_back(static_cast<char>(k));
                if (std::isalpha(k) || k == '~') break;
            }
            HostKey(r, p, seq);
        } else {
            Press(r, p, "ESCAPE", {});
        }
    } else if (c == '>') {
        r.World().SetTimeWarp(r.World().TimeWarp() * 10.0);
    } else if (c == '<') {
        r.World().SetTimeWarp(r.World().TimeWarp() / 10.0);
    } else if (c >= 1 && c <= 26 && c != '\t' && c != '\r') {
        Press(r, p, std::string(1, static_cast<char>('A' + c - 1)), {"ctrl"});
    } else if (std::isupper(c)) {
        Press(r, p, std::string(1, static_cast<char>(c)), {"shift"});
    } else if (std::islower(c) || std::isdigit(c)) {
        Press(r, p, std::string(1, static_cast<char>(std::toupper(c))), {});
    } else if (c == '-') {
        Press(r, p, "MINUS", {});
    }
}

void AnswerBox(Runner& r, Pilot& p) {
    host::World& w = r.World();
    std::printf("\n%s > ", w.Ui().inputBox.title.c_str());
    std::fflush(stdout);
    std::string line;
    for (int c = ReadByte(-1); c >= 0 && c != '\r' && c != '\n'; c = ReadByte(-1)) {
        if (c == 0x7f && !line.empty())
            line.pop_back();
        else if (c >= 0x20 && c < 0x7f)
            line.push_back(static_cast<char>(c));
        std::printf("\r%s > %s \b", w.Ui().inputBox.title.c_str(), line.c_str());
        std::fflush(stdout);
    }
    std::string error;
    bool ok = line.empty() ? host::ui::EscapeInputBox(w, error)
                           : host::ui::AnswerInputBox(w, line, error);
    if (!ok) p.message = error;
}

void Draw(Runner& r, const Pilot& p) {
    host::World& w = r.World();
    std::printf("\x1b[H\x1b[2J");
    std::printf("simhost fly   t = %.1f s   x%g%s   Ctrl+Q quits\r\n", w.SimTime(), w.TimeWarp(),
                w.Paused() ? "   paused" : "");
    if (host::Vessel* f = w.Focus()) {
        VESSEL& v = *f->Interface();
        std::printf("%s (%s)  alt %.1f m  airspeed %.1f m/s  %s  hover %.0f %%\r\n",
                    f->Name().c_str(), f->ClassName().c_str(), v.GetAltitude(), v.GetAirspeed(),
                    v.GroundContact() ? "on the ground" : "flying", p.hover * 100.0);
    }
    for (const host::HudText& t : w.Ui().hudShown)
        std::printf("  HUD (%d,%d) %s\r\n", t.x, t.y, t.text.c_str());
    if (w.DebugString()[0]) std::printf("  debug: %s\r\n", w.DebugString());
    if (!p.message.empty()) std::printf("  %s\r\n", p.message.c_str());
    std::fflush(stdout);
}

}  // namespace

int Fly(Runner& runner) {
    std::string error;
    if (!runner.Prepare(error)) {
        std::fprintf(stderr, "simhost: %s\n", error.c_str());
        return 2;
    }
    RawTerminal terminal;
    if (!terminal.Ok()) {
        std::fprintf(stderr, "simhost: fly needs a terminal\n");
        return 2;
    }
    host::World& w = runner.World();
    w.SetRealTimeClock(true);
    runner.SetInteractive(true);
    Pilot pilot;
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    double owed = 0.0, sinceDraw = kRedrawPeriod_s;
    while (!pilot.quit) {
        for (int c = ReadByte(0); c >= 0 && !pilot.quit; c = ReadByte(0))
            HandleByte(runner, pilot, c);
        if (host::ui::InputBoxOpen(w)) AnswerBox(runner, pilot);
        auto now = Clock::now();
        double real = std::chrono::duration<double>(now - last).count();
        last = now;
        if (!w.Paused()) owed += real * w.TimeWarp();
        sinceDraw += real;
        int steps = 0;
        while (owed >= w.StepLength() && steps < 1000) {
            runner.StepOnce();
            owed -= w.StepLength();
            ++steps;
            if (pilot.pulseUntil > 0 && w.SimTime() >= pilot.pulseUntil) {
                SetGroup(w, pilot.pulseGroup, 0.0);
                pilot.pulseUntil = -1.0;
            }
        }
        if (steps == 1000) owed = 0.0;  // the machine cannot keep up: drop the backlog
        if (sinceDraw >= kRedrawPeriod_s) {
            Draw(runner, pilot);
            sinceDraw = 0.0;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    std::printf("\r\n");
    return runner.Finish();
}

}  // namespace simhost
