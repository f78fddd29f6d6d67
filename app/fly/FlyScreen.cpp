/*
 * Draws the whole flight screen from one ScreenState and hands the terminal's raw bytes to the
 * caller. Draw fills the title row, then either the help page or the panel with the lists below
 * it, and last the bottom row. Rows carries the position down the screen and drops what does not
 * fit, so the drawing functions need not count lines. The constructor sets up the terminal modes
 * that ReadBytes and Draw depend on, and the destructor undoes them.
 */
#include "fly/FlyScreen.h"

#include <curses.h>

#include <algorithm>
#include <cstdarg>
#include <cmath>
#include <cstdio>

#include "fly/TerminalKeys.h"

namespace simhost::fly {
namespace {

// printf into a string; the formats are this file's own literals.
__attribute__((format(printf, 1, 2))) std::string Format(const char* format, ...) {
    // Longer results are cut to 511 characters, which vsnprintf ends with a terminator.
    char text[512];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    return text;
}

// A cursor that moves down from row 1, below the title, to the last row given. Once past it, Put
// does nothing and the row stays at last_ + 1.
class Rows {
  public:
    explicit Rows(int last) : last_(last) {}
    bool Full() const { return row_ > last_; }
    int Left() const { return last_ - row_ + 1; }
    void Put(const std::string& text, attr_t attr = A_NORMAL) {
        if (Full()) return;
        attron(attr);
        mvaddnstr(row_++, 0, text.c_str(), COLS);
        attroff(attr);
    }
    void Heading(const char* title) {
        std::string line = Format("-- %s ", title);
        if (static_cast<int>(line.size()) < COLS) line.append(COLS - line.size(), '-');
        Put(line, A_BOLD);
    }

  private:
    int row_ = 1;
    int last_;
};

// The text for none appears only when the list is empty. Callers that pass "" have checked
// beforehand that there is something to join.
std::string Join(const std::vector<std::string>& parts, const char* none) {
    if (parts.empty()) return none;
    std::string out;
    for (const std::string& p : parts) out += (out.empty() ? "" : ", ") + p;
    return out;
}

std::string Doors(const std::vector<std::string>& doors) {
    std::string out;
    for (size_t i = 0; i < doors.size(); ++i)
        out += Format("%s%zu %s", i ? "   " : "", i + 1, doors[i].c_str());
    return out;
}

void DrawPanel(Rows& rows, const Panel& p) {
    if (!p.hasFocus) {
        rows.Put(" no focus vessel");
        return;
    }
    rows.Put(Format(" %s (%s)   %s", p.vessel.c_str(), p.className.c_str(),
                    p.onGround ? "on the ground" : "flying"),
             A_BOLD);
    rows.Put(Format(" altitude %9.1f m     vertical speed %+7.1f m/s", p.alt_m, p.vspeed_mps));
    rows.Put(Format(" airspeed %9.1f m/s   ground speed   %7.1f m/s", p.airspeed_mps,
                    p.groundspeed_mps));
    rows.Put(Format(" heading  %9.1f deg   pitch %+6.1f deg   bank %+6.1f deg", p.heading_deg,
                    p.pitch_deg, p.bank_deg));
    if (p.moving) {
        // Below 0.05 degrees the drift would print as 0.0, so no side is named for it.
        const char* side = p.drift_deg > 0.05 ? "right of" : p.drift_deg < -0.05 ? "left of" : "on";
        rows.Put(Format(" track    %9.1f deg   drift %5.1f deg %s the nose", p.track_deg,
                        std::fabs(p.drift_deg), side));
    } else {
        rows.Put(" track            -       still over the ground");
    }
    rows.Put(" nav      " +
             (p.navmodes.empty()
                  ? std::string("none  (A hold altitude, L level, keypad 5 kill rotation)")
                  : Join(p.navmodes, "")));
    if (!p.engine.empty() || !p.rotor.empty())
        rows.Put(Format(" engine   %-12s rotor %s", p.engine.empty() ? "-" : p.engine.c_str(),
                        p.rotor.empty() ? "-" : p.rotor.c_str()));
    if (p.hasHover)
        rows.Put(Format(" hover    %5.1f %%      maximum %.1f kN", p.hoverLevel * 100.0,
                        p.hoverMax_N / 1000.0));
    if (!p.gear.empty() || !p.doors.empty())
        rows.Put(Format(" gear     %-12s doors %s", p.gear.empty() ? "-" : p.gear.c_str(),
                        Doors(p.doors).c_str()));
    // A vessel without tanks has a maximum of 0 and shows 0 % instead of dividing by it.
    const double fuel = p.fuelMax_kg > 0 ? p.fuel_kg / p.fuelMax_kg * 100.0 : 0.0;
    rows.Put(Format(" fuel     %5.1f %% (%.0f kg)   mass %.0f kg", fuel, p.fuel_kg, p.mass_kg));
    rows.Put(" crew     " + Join(p.crew, "none aboard"));
    rows.Put(" cargo    " + Join(p.cargo, "none"));
}

void DrawBelow(Rows& rows, const ScreenState& s) {
    rows.Put(" F2 saves the flight as " + s.saveTo, A_DIM);
    rows.Heading("HUD");
    for (const host::HudText& t : s.hud)
        rows.Put(Format(" (%4d,%4d) %s", t.x, t.y, t.text.c_str()));
    if (!s.debug.empty()) rows.Put(" debug: " + s.debug);
    rows.Heading("nearby");
    if (s.panel.nearby.empty()) rows.Put(" nothing within 5 km");
    for (const Nearby& n : s.panel.nearby)
        rows.Put(Format(" %-24s %9.1f m   bearing %05.1f deg", n.name.c_str(), n.distance_m,
                        n.bearing_deg));
    rows.Heading("events");
    // Events come last and get whatever rows are left, the newest being kept: with 50 events and
    // room for 12, drawing starts at index 38. The max guards the subtraction below on a terminal
    // so small that Left is negative.
    const int room = std::max(0, rows.Left());
    const size_t first = s.events.size() > static_cast<size_t>(room) ? s.events.size() - room : 0;
    for (size_t i = first; i < s.events.size(); ++i) rows.Put(s.events[i]);
}

void DrawHelp() {
    const std::vector<std::string>& lines = HelpLines();
    // Covers only the rows between the title and the bottom line, which Draw fills itself.
    for (int row = 1; row < LINES - 1; ++row) {
        move(row, 0);
        clrtoeol();
        const size_t i = static_cast<size_t>(row - 1);
        if (i < lines.size()) mvaddnstr(row, 2, lines[i].c_str(), COLS - 2);
    }
}

}  // namespace

FlyScreen::FlyScreen() {
    initscr();
    raw();  // Ctrl+C, Ctrl+S and Ctrl+Q reach the program as keys
    noecho();
    nonl();
    keypad(stdscr, FALSE);  // the bytes as they come: TerminalKeys reads the sequences
    nodelay(stdscr, TRUE);
    curs_set(0);
    // putp writes through stdout, so the sequence is flushed at once and does not wait in the
    // buffer.
    putp(kKeypadOn);
    std::fflush(stdout);
}

FlyScreen::~FlyScreen() {
    // Sent before endwin, while curses still has the terminal.
    putp(kKeypadOff);
    endwin();
}

void FlyScreen::ReadBytes(std::string& bytes) {
    // nodelay, set in the constructor, makes getch return ERR when no byte is waiting. Without it
    // this loop would block the program.
    for (int c = getch(); c != ERR; c = getch()) bytes.push_back(static_cast<char>(c));
}

void FlyScreen::Draw(const ScreenState& s) {
    erase();
    // The rate asked for, and the rate run when the machine falls short of it.
    std::string rate = Format("x%g", s.warp);
    // A shortfall of up to a tenth is not shown. At warp 10 a run rate of 9.5 leaves "x10", while
    // 8.5 gives "x10 asked, x8.5 run". From 100 upwards whole numbers are printed, since %.3g
    // would turn 1234 into 1.23e+03.
    if (!s.paused && s.rateRun >= 0 && s.rateRun < 0.9 * s.warp)
        rate += s.rateRun >= 100 ? Format(" asked, x%.0f run", s.rateRun)
                                 : Format(" asked, x%.3g run", s.rateRun);
    std::string title = Format(" simhost fly  %s   t %.1f s   %s%s%s", s.scenario.c_str(),
                               s.simTime_s, rate.c_str(), s.paused ? "   PAUSED" : "",
                               s.translation ? "   keypad: translation" : "");
    if (!s.held.empty()) title += "   held: " + Join(s.held, "");
    const char* right = "? help  Ctrl+Q quit ";
    // The 20 is the length of the text in right and must change with it, or the text no longer
    // ends at the right edge.
    if (static_cast<int>(title.size() + 20) < COLS) title.append(COLS - title.size() - 20, ' ');
    attron(A_REVERSE);
    mvaddnstr(0, 0, (title + right).c_str(), COLS);
    attroff(A_REVERSE);
    if (s.help) {
        DrawHelp();
    } else {
        // Stops one row early, keeping the bottom row for the input box or the message.
        Rows rows(LINES - 2);
        DrawPanel(rows, s.panel);
        DrawBelow(rows, s);
    }
    if (s.inputOpen) {
        attron(A_BOLD);
        mvaddnstr(LINES - 1, 0,
                  Format("%s > %s_", s.inputTitle.c_str(), s.inputText.c_str()).c_str(), COLS);
        attroff(A_BOLD);
    } else if (!s.message.empty()) {
        mvaddnstr(LINES - 1, 0, s.message.c_str(), COLS);
    }
    refresh();
}

}  // namespace simhost::fly
