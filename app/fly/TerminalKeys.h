// What a key read from the terminal (an ncurses key code) means in "simhost fly".
// Letters, digits, '-' and Esc are the simulator's keys (a capital letter is
// Shift+letter, Ctrl+letter is Ctrl); the numeric keypad is read in the
// terminal's application mode. Keyboards without a keypad, or terminals that
// send plain digits for it, have fallbacks:
//   Page Up / Page Down   keypad 0 / keypad .  (hover throttle)
//   arrows                keypad 8 2 4 6       (pitch down, pitch up, bank left, bank right)
//   Home / End            keypad 1 3           (yaw left, yaw right)
//   ] / [ , Ins / Del     Ctrl+keypad + / -    (main throttle)
//   /                     keypad /             (rotation or translation)
//   Tab, F3               F3                   (next focus vessel)
//   > / <                 T / R                (time acceleration)
// The program's own: ? or F1 help, Ctrl+Q (or Ctrl+C) quit.
#pragma once

#include <string>
#include <vector>

#include "OrbiterAPI.h"

namespace simhost::fly {

struct TerminalKey {
    enum class Kind { None, Simulator, Help, Quit };
    Kind kind = Kind::None;
    DWORD code = 0;           // Simulator: the key code
    std::vector<DWORD> held;  // Simulator: the modifier keys held with it
};

// What a key does to the line typed into an open input box.
enum class LineKey { Other, Enter, Escape, Backspace, Character };
LineKey EditKey(int key);

// Teaches the terminal library the keypad's application-mode sequences.
void DefineKeypadKeys();
TerminalKey Translate(int key);
// The help screen's lines.
const std::vector<std::string>& HelpLines();

}  // namespace simhost::fly
