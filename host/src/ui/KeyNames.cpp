/*
 * Translates between key names and key codes through one table, searched from the top in both
 * directions. KeyCodeByName accepts a name with or without the OAPI_KEY_ prefix; KeyName gives the
 * table's spelling, which Keyboard.cpp also writes into its key events.
 */
#include "ui/KeyNames.h"

#include <strings.h>

namespace host::ui {
namespace {

// One key: name is the spelling without the prefix, and must not be null, since the lookup
// compares it as a C string.
struct KeyRow {
    const char* name;
    DWORD code;
};

// The first matching row wins, so a second row with the same code would be found by its name but
// would not be returned by KeyName. Changing a name here changes both what scripts must write and
// what the events show.
const KeyRow kKeys[] = {
    {"ESCAPE", OAPI_KEY_ESCAPE},
    {"1", OAPI_KEY_1},
    {"2", OAPI_KEY_2},
    {"3", OAPI_KEY_3},
    {"4", OAPI_KEY_4},
    {"5", OAPI_KEY_5},
    {"6", OAPI_KEY_6},
    {"7", OAPI_KEY_7},
    {"8", OAPI_KEY_8},
    {"9", OAPI_KEY_9},
    {"0", OAPI_KEY_0},
    {"MINUS", OAPI_KEY_MINUS},
    {"Q", OAPI_KEY_Q},
    {"W", OAPI_KEY_W},
    {"E", OAPI_KEY_E},
    {"R", OAPI_KEY_R},
    {"T", OAPI_KEY_T},
    {"Y", OAPI_KEY_Y},
    {"U", OAPI_KEY_U},
    {"I", OAPI_KEY_I},
    {"O", OAPI_KEY_O},
    {"P", OAPI_KEY_P},
    {"A", OAPI_KEY_A},
    {"S", OAPI_KEY_S},
    {"D", OAPI_KEY_D},
    {"F", OAPI_KEY_F},
    {"G", OAPI_KEY_G},
    {"H", OAPI_KEY_H},
    {"J", OAPI_KEY_J},
    {"K", OAPI_KEY_K},
    {"L", OAPI_KEY_L},
    {"Z", OAPI_KEY_Z},
    {"X", OAPI_KEY_X},
    {"C", OAPI_KEY_C},
    {"V", OAPI_KEY_V},
    {"B", OAPI_KEY_B},
    {"N", OAPI_KEY_N},
    {"M", OAPI_KEY_M},
    {"LCONTROL", OAPI_KEY_LCONTROL},
    {"LSHIFT", OAPI_KEY_LSHIFT},
    {"RSHIFT", OAPI_KEY_RSHIFT},
    {"LALT", OAPI_KEY_LALT},
    {"RCONTROL", OAPI_KEY_RCONTROL},
    {"RALT", OAPI_KEY_RALT},
    {"MULTIPLY", OAPI_KEY_MULTIPLY},
    {"NUMPAD7", OAPI_KEY_NUMPAD7},
    {"NUMPAD8", OAPI_KEY_NUMPAD8},
    {"NUMPAD9", OAPI_KEY_NUMPAD9},
    {"SUBTRACT", OAPI_KEY_SUBTRACT},
    {"NUMPAD4", OAPI_KEY_NUMPAD4},
    {"NUMPAD5", OAPI_KEY_NUMPAD5},
    {"NUMPAD6", OAPI_KEY_NUMPAD6},
    {"ADD", OAPI_KEY_ADD},
    {"NUMPAD1", OAPI_KEY_NUMPAD1},
    {"NUMPAD2", OAPI_KEY_NUMPAD2},
    {"NUMPAD3", OAPI_KEY_NUMPAD3},
    {"NUMPAD0", OAPI_KEY_NUMPAD0},
    {"DECIMAL", OAPI_KEY_DECIMAL},
    {"DIVIDE", OAPI_KEY_DIVIDE},
    {"F3", OAPI_KEY_F3},
    {"EQUALS", OAPI_KEY_EQUALS},
    {"BACK", OAPI_KEY_BACK},
    {"TAB", OAPI_KEY_TAB},
    {"LBRACKET", OAPI_KEY_LBRACKET},
    {"RBRACKET", OAPI_KEY_RBRACKET},
    {"RETURN", OAPI_KEY_RETURN},
    {"SEMICOLON", OAPI_KEY_SEMICOLON},
    {"APOSTROPHE", OAPI_KEY_APOSTROPHE},
    {"GRAVE", OAPI_KEY_GRAVE},
    {"BACKSLASH", OAPI_KEY_BACKSLASH},
    {"COMMA", OAPI_KEY_COMMA},
    {"PERIOD", OAPI_KEY_PERIOD},
    {"SLASH", OAPI_KEY_SLASH},
    {"SPACE", OAPI_KEY_SPACE},
    {"F1", OAPI_KEY_F1},
    {"F2", OAPI_KEY_F2},
    {"F4", OAPI_KEY_F4},
    {"F5", OAPI_KEY_F5},
    {"F6", OAPI_KEY_F6},
    {"F7", OAPI_KEY_F7},
    {"F8", OAPI_KEY_F8},
    {"F9", OAPI_KEY_F9},
    {"F10", OAPI_KEY_F10},
    {"F11", OAPI_KEY_F11},
    {"F12", OAPI_KEY_F12},
    {"NUMPADENTER", OAPI_KEY_NUMPADENTER},
    {"HOME", OAPI_KEY_HOME},
    {"UP", OAPI_KEY_UP},
    {"PRIOR", OAPI_KEY_PRIOR},
    {"LEFT", OAPI_KEY_LEFT},
    {"RIGHT", OAPI_KEY_RIGHT},
    {"END", OAPI_KEY_END},
    {"DOWN", OAPI_KEY_DOWN},
    {"NEXT", OAPI_KEY_NEXT},
    {"INSERT", OAPI_KEY_INSERT},
    {"DELETE", OAPI_KEY_DELETE},
};

}  // namespace

// code is written only on success, so a caller's value survives an unknown name.
bool KeyCodeByName(const std::string& name, DWORD& code) {
    std::string n = name;
    // The prefix is matched with its letter case and only at the start: "OAPI_KEY_e" becomes "e"
    // and finds E, while "oapi_key_e" stays whole and finds nothing.
    if (n.rfind("OAPI_KEY_", 0) == 0) n = n.substr(9);
    for (const KeyRow& k : kKeys) {
        if (::strcasecmp(k.name, n.c_str()) == 0) {
            code = k.code;
            return true;
        }
    }
    return false;
}

std::string KeyName(DWORD code) {
    for (const KeyRow& k : kKeys) {
        if (k.code == code) return k.name;
    }
    // A code outside the table becomes its decimal number, which KeyCodeByName does not turn back
    // into a code.
    return std::to_string(code);
}

}  // namespace host::ui
