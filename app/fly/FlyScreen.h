// The terminal screen of "simhost fly", drawn with ncurses: a title line, the
// focus vessel's panel, its HUD lines as the vessel drew them, the debug line,
// the vessels nearby, and the run's events scrolling below; the help page over
// it all when asked for; the open input box on the last line.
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
    bool paused = false, translation = false;
    Panel panel;
    std::vector<host::HudText> hud;
    std::string debug;
    std::deque<std::string> events;  // newest last
    std::string message;             // the last refusal of a key, shown until the next key
    bool inputOpen = false;
    std::string inputTitle, inputText;
    bool help = false;
};

class FlyScreen {
  public:
    // Takes the terminal (raw keys, no echo, keypad on); gives it back when destroyed.
    FlyScreen();
    ~FlyScreen();
    FlyScreen(const FlyScreen&) = delete;
    FlyScreen& operator=(const FlyScreen&) = delete;

    // The next key, or -1 when none is waiting.
    int ReadKey();
    void Draw(const ScreenState& s);

    static constexpr size_t kEventsKept = 200;
};

}  // namespace simhost::fly
