// The bytes a terminal sends, as "simhost fly" reads them: the simulator key
// and the modifiers held, the program's own keys, what a key types into an
// input box, and when a sequence is not complete yet. Each row is what an
// xterm-like terminal (tmux among them) sends for one key.
#include <gtest/gtest.h>

#include <string>

#include "fly/TerminalKeys.h"
#include "ui/KeyNames.h"
#include "ui/Keyboard.h"

namespace {

using simhost::fly::DecodeKey;
using simhost::fly::LineKey;
using Kind = simhost::fly::TerminalKey::Kind;

struct Row {
    const char* bytes;
    Kind kind;
    const char* key;   // the simulator key's name (Kind::Simulator)
    const char* mods;  // as the key event names them
};

std::string Describe(const std::string& bytes) {
    std::string out;
    for (unsigned char c : bytes) {
        char part[8];
        std::snprintf(part, sizeof part, c >= 0x20 && c < 0x7f ? "%c" : "\\x%02x", c);
        out += part;
    }
    return out;
}

TEST(TerminalKeys, EachSequenceIsTheSimulatorKeyWithTheModifiersItCarries) {
    const Row rows[] = {
        // Letters: a capital is Shift, a control byte is Ctrl, Esc before a key is Alt.
        {"c", Kind::Simulator, "C", ""},
        {"C", Kind::Simulator, "C", "shift"},
        {"\x13", Kind::Simulator, "S", "ctrl"},
        {"\x10", Kind::Simulator, "P", "ctrl"},
        {"\033e", Kind::Simulator, "E", "alt"},
        {"\033E", Kind::Simulator, "E", "shift+alt"},
        // Symbols: the key that types them on a US keyboard.
        {"9", Kind::Simulator, "9", ""},
        {"(", Kind::Simulator, "9", "shift"},
        {"!", Kind::Simulator, "1", "shift"},
        {"-", Kind::Simulator, "MINUS", ""},
        {"_", Kind::Simulator, "MINUS", "shift"},
        {"+", Kind::Simulator, "EQUALS", "shift"},
        {";", Kind::Simulator, "SEMICOLON", ""},
        {" ", Kind::Simulator, "SPACE", ""},
        {"\r", Kind::Simulator, "RETURN", ""},
        {"\x7f", Kind::Simulator, "BACK", ""},
        {"\033", Kind::Simulator, "ESCAPE", ""},
        // The keypad in application mode.
        {"\033Op", Kind::Simulator, "NUMPAD0", ""},
        {"\033On", Kind::Simulator, "DECIMAL", ""},
        {"\033Ou", Kind::Simulator, "NUMPAD5", ""},
        {"\033Ox", Kind::Simulator, "NUMPAD8", ""},
        {"\033Ok", Kind::Simulator, "ADD", ""},
        {"\033O5k", Kind::Simulator, "ADD", "ctrl"},
        {"\033Oo", Kind::Simulator, "DIVIDE", ""},
        {"\033[E", Kind::Simulator, "NUMPAD5", ""},  // keypad 5 without Num Lock
        // Fallbacks for the host's keys, with the modifiers that came.
        {"\033[5~", Kind::Simulator, "NUMPAD0", ""},
        {"\033[5;5~", Kind::Simulator, "NUMPAD0", "ctrl"},
        {"\033[6~", Kind::Simulator, "DECIMAL", ""},
        {"\033[6;5~", Kind::Simulator, "DECIMAL", "ctrl"},
        {"\033[A", Kind::Simulator, "NUMPAD8", ""},
        {"\033OA", Kind::Simulator, "NUMPAD8", ""},
        {"\033[1;5B", Kind::Simulator, "NUMPAD2", "ctrl"},
        {"\033[1;2D", Kind::Simulator, "NUMPAD4", "shift"},
        {"\033[H", Kind::Simulator, "NUMPAD1", ""},
        {"\033[4~", Kind::Simulator, "NUMPAD3", ""},
        {"]", Kind::Simulator, "ADD", "ctrl"},
        {"[", Kind::Simulator, "SUBTRACT", "ctrl"},
        {"\033[2~", Kind::Simulator, "ADD", "ctrl"},
        {"\033[3~", Kind::Simulator, "SUBTRACT", "ctrl"},
        {"/", Kind::Simulator, "DIVIDE", ""},
        {"\\", Kind::Simulator, "NUMPAD5", ""},
        {"\t", Kind::Simulator, "F3", ""},
        {"\033OR", Kind::Simulator, "F3", ""},
        {">", Kind::Simulator, "T", ""},
        {"<", Kind::Simulator, "R", ""},
        {"\033[15~", Kind::Simulator, "F5", ""},
        {"\033[[E", Kind::Simulator, "F5", ""},  // the Linux console
        // The program's own keys.
        {"?", Kind::Help, "", ""},
        {"\033OP", Kind::Help, "", ""},
        {"\033OQ", Kind::Save, "", ""},
        {"\033[12~", Kind::Save, "", ""},
        {"\x11", Kind::Quit, "", ""},
        {"\x03", Kind::Quit, "", ""},
        // Bytes of no key are passed over one by one.
        {"\xc3", Kind::None, "", ""},
    };
    for (const Row& r : rows) {
        const std::string bytes = r.bytes;
        // A key follows, so only the first may be taken (a lone Esc stands alone:
        // with a key after it, it is that key with Alt).
        const auto d = DecodeKey(bytes == "\033" ? bytes : bytes + "x", true);
        SCOPED_TRACE(Describe(bytes));
        EXPECT_EQ(d.length, bytes.size());
        EXPECT_EQ(d.key.kind, r.kind);
        if (r.kind != Kind::Simulator) continue;
        EXPECT_EQ(host::ui::KeyName(d.key.code), r.key);
        EXPECT_EQ(host::ui::ModifierNames(d.key.held), r.mods);
    }
}

TEST(TerminalKeys, AnInputBoxTakesTheCharactersTypedAndTheEditingKeys) {
    struct LineRow {
        const char* bytes;
        LineKey line;
        char text;
    };
    const LineRow rows[] = {
        {"J", LineKey::Character, 'J'}, {"(", LineKey::Character, '('},
        {" ", LineKey::Character, ' '}, {"\r", LineKey::Enter, 0},
        {"\n", LineKey::Enter, 0},      {"\x7f", LineKey::Backspace, 0},
        {"\b", LineKey::Backspace, 0},  {"\033", LineKey::Escape, 0},
        {"\033[A", LineKey::Other, 0},  {"\033a", LineKey::Other, 0},
    };
    for (const LineRow& r : rows) {
        SCOPED_TRACE(Describe(r.bytes));
        const auto d = DecodeKey(r.bytes, true);
        EXPECT_EQ(d.key.line, r.line);
        EXPECT_EQ(d.key.text, r.text);
    }
}

TEST(TerminalKeys, AnEscWaitsForTheRestOfItsSequence) {
    for (const char* start :
         {"\033", "\033[", "\033[5;", "\033[5;5", "\033O", "\033O5", "\033[["}) {
        SCOPED_TRACE(Describe(start));
        EXPECT_EQ(DecodeKey(start, false).length, 0u);
    }
    // Complete, what came is all there is: a lone Esc, or Alt with the next byte.
    EXPECT_EQ(host::ui::KeyName(DecodeKey("\033", true).key.code), "ESCAPE");
    const auto altBracket = DecodeKey("\033[", true);
    EXPECT_EQ(altBracket.length, 2u);
    EXPECT_EQ(host::ui::KeyName(altBracket.key.code), "SUBTRACT");  // Alt+[, the fallback
    // A sequence of no known key is taken whole and means nothing.
    const auto unknown = DecodeKey("\033[99~x", false);
    EXPECT_EQ(unknown.length, 5u);
    EXPECT_EQ(unknown.key.kind, Kind::None);
}

}  // namespace
