#include "fly/TerminalKeys.h"

#include <cctype>

namespace simhost::fly {
namespace {

constexpr char kEsc = 0x1b;
constexpr char kCtrlC = 0x03, kCtrlQ = 0x11;

// A key as the terminal says it: the key and the modifiers it reports.
struct Pressed {
    DWORD code = 0;
    bool shift = false, ctrl = false, alt = false;
};

// The printable characters of a US keyboard: the key that types each, with
// Shift where it needs it.
struct CharRow {
    char c;
    DWORD code;
    bool shift;
};

constexpr CharRow kSymbols[] = {
    {' ', OAPI_KEY_SPACE, false},
    {'-', OAPI_KEY_MINUS, false},
    {'=', OAPI_KEY_EQUALS, false},
    {'[', OAPI_KEY_LBRACKET, false},
    {']', OAPI_KEY_RBRACKET, false},
    {';', OAPI_KEY_SEMICOLON, false},
    {'\'', OAPI_KEY_APOSTROPHE, false},
    {'`', OAPI_KEY_GRAVE, false},
    {'\\', OAPI_KEY_BACKSLASH, false},
    {',', OAPI_KEY_COMMA, false},
    {'.', OAPI_KEY_PERIOD, false},
    {'/', OAPI_KEY_SLASH, false},
    {'!', OAPI_KEY_1, true},
    {'@', OAPI_KEY_2, true},
    {'#', OAPI_KEY_3, true},
    {'$', OAPI_KEY_4, true},
    {'%', OAPI_KEY_5, true},
    {'^', OAPI_KEY_6, true},
    {'&', OAPI_KEY_7, true},
    {'*', OAPI_KEY_8, true},
    {'(', OAPI_KEY_9, true},
    {')', OAPI_KEY_0, true},
    {'_', OAPI_KEY_MINUS, true},
    {'+', OAPI_KEY_EQUALS, true},
    {'{', OAPI_KEY_LBRACKET, true},
    {'}', OAPI_KEY_RBRACKET, true},
    {':', OAPI_KEY_SEMICOLON, true},
    {'"', OAPI_KEY_APOSTROPHE, true},
    {'~', OAPI_KEY_GRAVE, true},
    {'|', OAPI_KEY_BACKSLASH, true},
    {'<', OAPI_KEY_COMMA, true},
    {'>', OAPI_KEY_PERIOD, true},
    {'?', OAPI_KEY_SLASH, true},
};

// The letters in alphabetical order, and the digits from 1 to 0, as the
// keyboard's rows number them.
constexpr DWORD kLetters[26] = {
    OAPI_KEY_A, OAPI_KEY_B, OAPI_KEY_C, OAPI_KEY_D, OAPI_KEY_E, OAPI_KEY_F, OAPI_KEY_G,
    OAPI_KEY_H, OAPI_KEY_I, OAPI_KEY_J, OAPI_KEY_K, OAPI_KEY_L, OAPI_KEY_M, OAPI_KEY_N,
    OAPI_KEY_O, OAPI_KEY_P, OAPI_KEY_Q, OAPI_KEY_R, OAPI_KEY_S, OAPI_KEY_T, OAPI_KEY_U,
    OAPI_KEY_V, OAPI_KEY_W, OAPI_KEY_X, OAPI_KEY_Y, OAPI_KEY_Z,
};
constexpr DWORD kDigits[10] = {
    OAPI_KEY_0, OAPI_KEY_1, OAPI_KEY_2, OAPI_KEY_3, OAPI_KEY_4,
    OAPI_KEY_5, OAPI_KEY_6, OAPI_KEY_7, OAPI_KEY_8, OAPI_KEY_9,
};

// The final byte of "Esc O x" in the keypad's application mode, and of the
// cursor and function keys sent as "Esc O x" or "Esc [ ... x".
struct FinalRow {
    char final;
    DWORD code;
};
constexpr FinalRow kCursorFinals[] =
    {
        {'A', OAPI_KEY_UP},      {'B', OAPI_KEY_DOWN}, {'C', OAPI_KEY_RIGHT},
        {'D', OAPI_KEY_LEFT},    {'H', OAPI_KEY_HOME}, {'F', OAPI_KEY_END},
        {'E', OAPI_KEY_NUMPAD5},  // keypad 5 without Num Lock
        {'G', OAPI_KEY_NUMPAD5},  // the same on the Linux console
        {'P', OAPI_KEY_F1},      {'Q', OAPI_KEY_F2},   {'R', OAPI_KEY_F3},
        {'S', OAPI_KEY_F4},
};
constexpr FinalRow kKeypadFinals[] = {
    {'p', OAPI_KEY_NUMPAD0},     {'q', OAPI_KEY_NUMPAD1},  {'r', OAPI_KEY_NUMPAD2},
    {'s', OAPI_KEY_NUMPAD3},     {'t', OAPI_KEY_NUMPAD4},  {'u', OAPI_KEY_NUMPAD5},
    {'v', OAPI_KEY_NUMPAD6},     {'w', OAPI_KEY_NUMPAD7},  {'x', OAPI_KEY_NUMPAD8},
    {'y', OAPI_KEY_NUMPAD9},     {'n', OAPI_KEY_DECIMAL},  {'k', OAPI_KEY_ADD},
    {'m', OAPI_KEY_SUBTRACT},    {'j', OAPI_KEY_MULTIPLY}, {'o', OAPI_KEY_DIVIDE},
    {'M', OAPI_KEY_NUMPADENTER},
};

// "Esc [ n ~": the editing and function keys by their number.
struct TildeRow {
    int number;
    DWORD code;
};
constexpr TildeRow kTildeKeys[] = {
    {1, OAPI_KEY_HOME},  {2, OAPI_KEY_INSERT}, {3, OAPI_KEY_DELETE}, {4, OAPI_KEY_END},
    {5, OAPI_KEY_PRIOR}, {6, OAPI_KEY_NEXT},   {7, OAPI_KEY_HOME},   {8, OAPI_KEY_END},
    {11, OAPI_KEY_F1},   {12, OAPI_KEY_F2},    {13, OAPI_KEY_F3},    {14, OAPI_KEY_F4},
    {15, OAPI_KEY_F5},   {17, OAPI_KEY_F6},    {18, OAPI_KEY_F7},    {19, OAPI_KEY_F8},
    {20, OAPI_KEY_F9},   {21, OAPI_KEY_F10},   {23, OAPI_KEY_F11},   {24, OAPI_KEY_F12},
};

template <typename Row, size_t N, typename Match>
const Row* Find(const Row (&rows)[N], Match match) {
    for (const Row& r : rows)
        if (match(r)) return &r;
    return nullptr;
}

// xterm's modifier parameter: 1 + (Shift 1, Alt 2, Ctrl 4).
void ApplyModifiers(int param, Pressed& p) {
    if (param < 2) return;
    const int bits = param - 1;
    p.shift = (bits & 1) != 0;
    p.alt = (bits & 2) != 0;
    p.ctrl = (bits & 4) != 0;
}

// One byte that is not part of a sequence; false when it names no key.
bool PlainByte(char c, Pressed& p, TerminalKey& k) {
    const unsigned char u = static_cast<unsigned char>(c);
    if (c >= 'a' && c <= 'z') {
        p.code = kLetters[c - 'a'];
    } else if (c >= 'A' && c <= 'Z') {
        p.code = kLetters[c - 'A'];
        p.shift = true;
    } else if (c >= '0' && c <= '9') {
        p.code = kDigits[c - '0'];
    } else if (const CharRow* s = Find(kSymbols, [c](const CharRow& r) { return r.c == c; })) {
        p.code = s->code;
        p.shift = s->shift;
    } else if (c == '\r' || c == '\n') {
        p.code = OAPI_KEY_RETURN;
        k.line = LineKey::Enter;
        return true;
    } else if (c == '\t') {
        p.code = OAPI_KEY_TAB;
        return true;
    } else if (u == 0x7f || c == '\b') {
        p.code = OAPI_KEY_BACK;
        k.line = LineKey::Backspace;
        return true;
    } else if (c == kEsc) {
        p.code = OAPI_KEY_ESCAPE;
        k.line = LineKey::Escape;
        return true;
    } else if (u >= 1 && u <= 26) {
        p.code = kLetters[u - 1];  // Ctrl+letter
        p.ctrl = true;
        return true;
    } else if (u == 0) {
        p.code = OAPI_KEY_SPACE;
        p.ctrl = true;
        return true;
    } else if (u >= 0x1c && u <= 0x1f) {
        constexpr DWORD kCtrlSymbols[] = {OAPI_KEY_BACKSLASH, OAPI_KEY_RBRACKET, OAPI_KEY_6,
                                          OAPI_KEY_MINUS};
        p.code = kCtrlSymbols[u - 0x1c];
        p.ctrl = true;
        return true;
    } else {
        return false;  // beyond ASCII: no key of the simulator's
    }
    k.line = LineKey::Character;
    k.text = c;
    return true;
}

// "Esc [ params final": its length, or 0 while the final byte has not come.
size_t Csi(std::string_view b, Pressed& p) {
    // The Linux console's F1 to F5: Esc [ [ A to E.
    if (b.size() >= 3 && b[2] == '[') {
        if (b.size() < 4) return 0;
        if (b[3] >= 'A' && b[3] <= 'E') {
            constexpr DWORD kConsoleF[] = {OAPI_KEY_F1, OAPI_KEY_F2, OAPI_KEY_F3, OAPI_KEY_F4,
                                           OAPI_KEY_F5};
            p.code = kConsoleF[b[3] - 'A'];
        }
        return 4;
    }
    int params[2] = {0, 0};
    int count = 0;
    size_t i = 2;
    for (; i < b.size(); ++i) {
        const char c = b[i];
        if (std::isdigit(static_cast<unsigned char>(c))) {
            if (count == 0) count = 1;
            if (count <= 2) params[count - 1] = params[count - 1] * 10 + (c - '0');
        } else if (c == ';') {
            count = count == 0 ? 2 : count + 1;
        } else {
            break;
        }
    }
    if (i >= b.size()) return 0;
    const char final = b[i];
    if (final == '~') {
        if (const TildeRow* t =
                Find(kTildeKeys, [&](const TildeRow& r) { return r.number == params[0]; }))
            p.code = t->code;
    } else if (final == 'Z') {
        p.code = OAPI_KEY_TAB;  // Shift+Tab
        p.shift = true;
    } else if (const FinalRow* f =
                   Find(kCursorFinals, [&](const FinalRow& r) { return r.final == final; })) {
        p.code = f->code;
    }
    ApplyModifiers(params[1], p);
    return i + 1;
}

// "Esc O [modifier] final": the keypad, and cursor and function keys. Its
// length, or 0 while it has not all come.
size_t Ss3(std::string_view b, Pressed& p) {
    size_t i = 2;
    int modifier = 0;
    while (i < b.size() && std::isdigit(static_cast<unsigned char>(b[i])))
        modifier = modifier * 10 + (b[i++] - '0');
    if (i >= b.size()) return 0;
    const char final = b[i];
    if (const FinalRow* f =
            Find(kKeypadFinals, [&](const FinalRow& r) { return r.final == final; }))
        p.code = f->code;
    else if (const FinalRow* c =
                 Find(kCursorFinals, [&](const FinalRow& r) { return r.final == final; }))
        p.code = c->code;
    ApplyModifiers(modifier, p);
    return i + 1;
}

// The host keys of keyboards without a keypad. The cursor and editing keys
// carry their modifiers over; a character's row matches it as typed, without
// Shift, or with the Shift that typed it, which it then spends ("<" is T).
enum class ShiftRule { Any, None, Typed };
struct FallbackRow {
    DWORD from;
    ShiftRule shift;
    DWORD to;
    bool ctrl;  // the host key needs Ctrl
};
constexpr FallbackRow kFallbacks[] = {
    {OAPI_KEY_PRIOR, ShiftRule::Any, OAPI_KEY_NUMPAD0, false},
    {OAPI_KEY_NEXT, ShiftRule::Any, OAPI_KEY_DECIMAL, false},
    {OAPI_KEY_UP, ShiftRule::Any, OAPI_KEY_NUMPAD8, false},
    {OAPI_KEY_DOWN, ShiftRule::Any, OAPI_KEY_NUMPAD2, false},
    {OAPI_KEY_LEFT, ShiftRule::Any, OAPI_KEY_NUMPAD4, false},
    {OAPI_KEY_RIGHT, ShiftRule::Any, OAPI_KEY_NUMPAD6, false},
    {OAPI_KEY_HOME, ShiftRule::Any, OAPI_KEY_NUMPAD1, false},
    {OAPI_KEY_END, ShiftRule::Any, OAPI_KEY_NUMPAD3, false},
    {OAPI_KEY_INSERT, ShiftRule::Any, OAPI_KEY_ADD, true},
    {OAPI_KEY_DELETE, ShiftRule::Any, OAPI_KEY_SUBTRACT, true},
    {OAPI_KEY_TAB, ShiftRule::None, OAPI_KEY_F3, false},
    {OAPI_KEY_RBRACKET, ShiftRule::None, OAPI_KEY_ADD, true},
    {OAPI_KEY_LBRACKET, ShiftRule::None, OAPI_KEY_SUBTRACT, true},
    {OAPI_KEY_SLASH, ShiftRule::None, OAPI_KEY_DIVIDE, false},
    {OAPI_KEY_BACKSLASH, ShiftRule::None, OAPI_KEY_NUMPAD5, false},
    {OAPI_KEY_PERIOD, ShiftRule::Typed, OAPI_KEY_T, false},  // >
    {OAPI_KEY_COMMA, ShiftRule::Typed, OAPI_KEY_R, false},   // <
};

bool Matches(const FallbackRow& r, const Pressed& p) {
    if (r.from != p.code) return false;
    return r.shift == ShiftRule::Any || (r.shift == ShiftRule::Typed) == p.shift;
}

TerminalKey Meaning(Pressed p, TerminalKey k) {
    if (p.code == 0) return {};
    if ((p.code == OAPI_KEY_SLASH && p.shift && !p.ctrl && !p.alt) || p.code == OAPI_KEY_F1) {
        k.kind = TerminalKey::Kind::Help;
        return k;
    }
    if (p.code == OAPI_KEY_F2) {
        k.kind = TerminalKey::Kind::Save;
        return k;
    }
    if (const FallbackRow* f =
            Find(kFallbacks, [&](const FallbackRow& r) { return Matches(r, p); })) {
        p.code = f->to;
        if (f->shift == ShiftRule::Typed) p.shift = false;
        if (f->ctrl) p.ctrl = true;
    }
    k.kind = TerminalKey::Kind::Simulator;
    k.code = p.code;
    if (p.shift) k.held.push_back(OAPI_KEY_LSHIFT);
    if (p.ctrl) k.held.push_back(OAPI_KEY_LCONTROL);
    if (p.alt) k.held.push_back(OAPI_KEY_LALT);
    return k;
}

}  // namespace

// DECCKM and DECKPAM: the cursor keys and the keypad send their application
// codes; DECCKM reset and DECKPNM give the terminal back its usual ones.
const char kKeypadOn[] = "\033[?1h\033=";
const char kKeypadOff[] = "\033[?1l\033>";

DecodedKey DecodeKey(std::string_view b, bool complete) {
    if (b.empty()) return {};
    Pressed p;
    TerminalKey k;
    if (b[0] == kCtrlQ || b[0] == kCtrlC) {
        k.kind = TerminalKey::Kind::Quit;
        return {k, 1};
    }
    if (b[0] != kEsc) {
        if (!PlainByte(b[0], p, k)) return {{}, 1};
        return {Meaning(p, k), 1};
    }
    if (b.size() == 1) {
        if (!complete) return {};
        PlainByte(kEsc, p, k);
        return {Meaning(p, k), 1};
    }
    size_t length = 0;
    if (b[1] == '[' || b[1] == 'O') {
        length = b[1] == '[' ? Csi(b, p) : Ss3(b, p);
        if (length == 0 && !complete) return {};
    }
    if (length == 0) {
        // Alt with a key: Esc, then the key's own byte (a sequence cut short
        // reads the same way, as Alt with its second byte).
        if (!PlainByte(b[1], p, k) || b[1] == kEsc) return {{}, 2};
        p.alt = true;
        k.line = LineKey::Other;
        k.text = 0;
        return {Meaning(p, k), 2};
    }
    return {Meaning(p, TerminalKey{}), length};
}

const std::vector<std::string>& HelpLines() {
    static const std::vector<std::string> lines = {
        "simhost fly: the keys",
        "",
        "Every key goes first to the focus vessel, as in the simulator; what it",
        "passes on goes to the host. A capital is Shift+letter, a symbol is the key",
        "that types it (\"(\" is Shift+9); Ctrl+letter and Alt+key as the terminal sends them.",
        "",
        "The helicopter: K engine, G gear, V camera, E EVA, 1 2 crew member,",
        "  D airlock door, S crew info, M add crew, C grapple, Shift+C release,",
        "  9 cargo type, Shift+9 add cargo, 8 cargo info, Esc eject, 0 - airlock.",
        "",
        "Host keys (numeric keypad, or the fallback):",
        "  hover throttle up / down     keypad 0 / .      Page Up / Page Down",
        "  main throttle up / down      Ctrl+keypad + -   ] / [  or Ins / Del",
        "    held, a throttle moves 20 % a second; a tap moves it 1 %; Ctrl: a tenth",
        "  pitch down / up              keypad 8 / 2      Up / Down",
        "  bank left / right            keypad 4 / 6      Left / Right",
        "  yaw left / right             keypad 1 / 3      Home / End",
        "    held, they fire; a tap fires 1/4 s; Ctrl: a tenth of the power",
        "  rotation / translation       keypad /          /",
        "  kill rotation                keypad 5          \\",
        "  level horizon, hold altitude L, A",
        "  next focus vessel            F3                Tab",
        "  time faster / slower         T / R             > / <",
        "  pause                        Ctrl+P",
        "",
        "The program's own (never sent to the vessel): F2 saves the flight,",
        "? or F1 shows or hides this page, Ctrl+Q quits.",
    };
    return lines;
}

}  // namespace simhost::fly
