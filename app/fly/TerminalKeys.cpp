#include "fly/TerminalKeys.h"

#include <curses.h>

#include <cctype>

#include "ui/KeyNames.h"

namespace simhost::fly {
namespace {

// Key codes of our own for the keypad sequences, above those ncurses uses.
constexpr int kKeypadBase = KEY_MAX + 1;

struct KeypadRow {
    const char* sequence;  // what the terminal sends in application keypad mode
    DWORD code;
};

constexpr KeypadRow kKeypad[] = {
    {"\033Op", OAPI_KEY_NUMPAD0},  {"\033Oq", OAPI_KEY_NUMPAD1},  {"\033Or", OAPI_KEY_NUMPAD2},
    {"\033Os", OAPI_KEY_NUMPAD3},  {"\033Ot", OAPI_KEY_NUMPAD4},  {"\033Ou", OAPI_KEY_NUMPAD5},
    {"\033Ov", OAPI_KEY_NUMPAD6},  {"\033Ow", OAPI_KEY_NUMPAD7},  {"\033Ox", OAPI_KEY_NUMPAD8},
    {"\033Oy", OAPI_KEY_NUMPAD9},  {"\033On", OAPI_KEY_DECIMAL},  {"\033Ok", OAPI_KEY_ADD},
    {"\033Om", OAPI_KEY_SUBTRACT}, {"\033Oj", OAPI_KEY_MULTIPLY}, {"\033Oo", OAPI_KEY_DIVIDE},
};

struct FallbackRow {
    int key;
    DWORD code;
    bool ctrl;
};

constexpr FallbackRow kFallbacks[] = {
    {KEY_PPAGE, OAPI_KEY_NUMPAD0, false},
    {KEY_NPAGE, OAPI_KEY_DECIMAL, false},
    {KEY_UP, OAPI_KEY_NUMPAD8, false},
    {KEY_DOWN, OAPI_KEY_NUMPAD2, false},
    {KEY_LEFT, OAPI_KEY_NUMPAD4, false},
    {KEY_RIGHT, OAPI_KEY_NUMPAD6, false},
    {KEY_HOME, OAPI_KEY_NUMPAD1, false},
    {KEY_END, OAPI_KEY_NUMPAD3, false},
    {']', OAPI_KEY_ADD, true},
    {'[', OAPI_KEY_SUBTRACT, true},
    {KEY_IC, OAPI_KEY_ADD, true},
    {KEY_DC, OAPI_KEY_SUBTRACT, true},
    {'/', OAPI_KEY_DIVIDE, false},
    {'\t', OAPI_KEY_F3, false},
    {KEY_F(3), OAPI_KEY_F3, false},
    {'>', OAPI_KEY_T, false},
    {'<', OAPI_KEY_R, false},
    {'-', OAPI_KEY_MINUS, false},
    {27, OAPI_KEY_ESCAPE, false},
};

constexpr int kCtrlQ = 17, kCtrlC = 3;

TerminalKey Simulator(DWORD code, std::vector<DWORD> held = {}) {
    return {TerminalKey::Kind::Simulator, code, std::move(held)};
}

bool KeyOfCharacter(char c, DWORD& code) {
    return host::ui::KeyCodeByName(std::string(1, c), code);
}

}  // namespace

LineKey EditKey(int key) {
    if (key == '\r' || key == '\n' || key == KEY_ENTER) return LineKey::Enter;
    if (key == 27) return LineKey::Escape;
    if (key == 127 || key == '\b' || key == KEY_BACKSPACE) return LineKey::Backspace;
    if (key >= 0x20 && key < 0x7f) return LineKey::Character;
    return LineKey::Other;
}

void DefineKeypadKeys() {
    for (size_t i = 0; i < std::size(kKeypad); ++i)
        define_key(kKeypad[i].sequence, kKeypadBase + static_cast<int>(i));
}

TerminalKey Translate(int key) {
    if (key == kCtrlQ || key == kCtrlC) return {TerminalKey::Kind::Quit, 0, {}};
    if (key == '?' || key == KEY_F(1)) return {TerminalKey::Kind::Help, 0, {}};
    const int pad = key - kKeypadBase;
    if (pad >= 0 && pad < static_cast<int>(std::size(kKeypad))) return Simulator(kKeypad[pad].code);
    for (const FallbackRow& f : kFallbacks) {
        if (f.key != key) continue;
        return f.ctrl ? Simulator(f.code, {OAPI_KEY_LCONTROL}) : Simulator(f.code);
    }
    DWORD code = 0;
    if (key >= 1 && key <= 26 && key != '\t' && key != '\n' && key != '\r' &&
        KeyOfCharacter(static_cast<char>('A' + key - 1), code))
        return Simulator(code, {OAPI_KEY_LCONTROL});
    if (key >= 'A' && key <= 'Z' && KeyOfCharacter(static_cast<char>(key), code))
        return Simulator(code, {OAPI_KEY_LSHIFT});
    if (key >= 0 && key < 128 && std::isalnum(key) &&
        KeyOfCharacter(static_cast<char>(std::toupper(key)), code))
        return Simulator(code);
    return {};
}

const std::vector<std::string>& HelpLines() {
    static const std::vector<std::string> lines = {
        "simhost fly: the keys",
        "",
        "Every key goes first to the focus vessel, as in the simulator; what it",
        "passes on goes to the host. A capital letter is Shift+letter.",
        "",
        "The helicopter: K engine, G gear, V camera, E EVA, 1 2 crew member,",
        "  D airlock door, S crew info, M add crew, C grapple, Shift+C release,",
        "  9 cargo type, Shift+9 add cargo, 8 cargo info, Esc eject, 0 - airlock.",
        "",
        "Host keys (numeric keypad, or the fallback):",
        "  hover throttle up / down     keypad 0 / .      Page Up / Page Down",
        "  pitch down / up              keypad 8 / 2      Up / Down",
        "  bank left / right            keypad 4 / 6      Left / Right",
        "  yaw left / right             keypad 1 / 3      Home / End",
        "  main throttle up / down      Ctrl+keypad + -   ] / [  or Ins / Del",
        "  rotation / translation       keypad /          /",
        "  next focus vessel            F3                Tab",
        "  time faster / slower         T / R             > / <",
        "  pause                        Ctrl+P",
        "  quick save                   Ctrl+S (when the vessel passes it on)",
        "",
        "? or F1 shows or hides this page; Ctrl+Q quits.",
    };
    return lines;
}

}  // namespace simhost::fly
