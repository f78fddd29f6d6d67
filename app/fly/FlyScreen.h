// The terminal screen of "simhost fly", drawn with ncurses: a title line (the
// time acceleration asked for, and the rate run when the machine cannot keep
// up), the focus vessel's panel, a line with the program's own keys, the HUD
// lines as the vessel drew them, the debug line, the vessels nearby, and the
// run's events scrolling below; the help page over it all when asked for; the
// open input box on the last line.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "fly/FlightPanel.h"
#include "ui/HudSurface.h"

namespace simhost::fly {

struct ScreenState {
    std::string scenario;
    double simTime_s = 0, warp = 1;
    double rateRun = -1;  // the rate the world ran at lately; < 0: not measured yet
    bool paused = false, translation = false;
    Panel panel;
    std::vector<host::HudText> hud;
    std::string debug;
    std::deque<std::string> events;  // newest last
    std::string message;             // the last refusal of a key, shown until the next key
    bool inputOpen = false;
    std::string inputTitle, inputText;
    bool help = false;
    std::string saveTo;  // where the save key writes next
    std::vector<std::string> held;  // the keys held down now, by name
};

class FlyScreen {
  public:
    // Takes the terminal (raw bytes, no echo, the keypad's application mode);
    // gives it back when destroyed.
    FlyScreen();
    ~FlyScreen();
    FlyScreen(const FlyScreen&) = delete;
    FlyScreen& operator=(const FlyScreen&) = delete;

    // Appends the bytes the terminal has sent (TerminalKeys decodes them).
    void ReadBytes(std::string& bytes);
    void Draw(const ScreenState& s);

    static constexpr size_t kEventsKept = 200;
};

}  // namespace simhost::fly
