// What the bytes a terminal sends for a key mean in "simhost fly". The screen
// reads the bytes as they come and this file decodes them, so the same table
// serves every terminal that speaks the xterm way (xterm, GNOME's and KDE's
// terminals, tmux, screen, the Linux console):
//   a letter          the key; a capital is Shift+letter, Ctrl+letter comes as its
//                     control byte, Alt+key as Esc before the key
//   a symbol          the key of a US keyboard that types it, with Shift where
//                     that needs it: "(" is Shift+9, "_" Shift+minus
//   Esc [ ... / Esc O ...   cursor, editing, function and keypad keys, with the
//                     modifiers xterm encodes in them ("Esc [5;5~" is Ctrl+Page Up);
//                     the keypad sends its own keys in the terminal's application
//                     mode, which the screen switches on
// Keyboards without a keypad, or terminals that send plain digits for it, have
// fallbacks for the host's keys (their modifiers go with them: Ctrl is fine control):
//   Page Up / Page Down   keypad 0 / keypad .  (hover throttle)
//   arrows                keypad 8 2 4 6       (pitch down, pitch up, bank left, bank right)
//   Home / End            keypad 1 3           (yaw left, yaw right)
//   ] / [ , Ins / Del     Ctrl+keypad + / -    (main throttle)
//   /                     keypad /             (rotation or translation)
//   \                     keypad 5             (kill rotation)
//   Tab                   F3                   (next focus vessel)
//   > / <                 T / R                (time acceleration)
// The program's own, which never reach the vessel: ? or F1 help, F2 save the
// flight, Ctrl+Q (or Ctrl+C) quit.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "OrbiterAPI.h"

namespace simhost::fly {

// What a key does to the line typed into an open input box.
enum class LineKey { Other, Enter, Escape, Backspace, Character };

struct TerminalKey {
    enum class Kind { None, Simulator, Help, Save, Quit };
    Kind kind = Kind::None;
    DWORD code = 0;           // Simulator: the key code
    std::vector<DWORD> held;  // Simulator: the modifier keys held with it
    LineKey line = LineKey::Other;
    char text = 0;  // LineKey::Character: the character typed
};

struct DecodedKey {
    TerminalKey key;
    size_t length = 0;  // bytes taken; 0: the start of a longer sequence, wait for more
};

// Decodes the first key at the start of bytes. complete: no more bytes came
// within the wait, so what is there is all of the key (a lone Esc is the Esc key).
DecodedKey DecodeKey(std::string_view bytes, bool complete);

// The terminal's application mode for the keypad and the cursor keys, and back.
extern const char kKeypadOn[];
extern const char kKeypadOff[];

// The help page's lines.
const std::vector<std::string>& HelpLines();

}  // namespace simhost::fly
