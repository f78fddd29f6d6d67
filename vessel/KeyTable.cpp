// A key press is looked up by its code and modifier condition; the row's action
// gives the result (1 consumed, 0 the host may handle it too). Releases and keys
// without a matching row give 0.
#include "KeyTable.h"

#include "VEXA550.h"

namespace {

struct KeyRow {
    DWORD key;
    KeyModifiers modifiers;
    int (VEXA550::*action)();
};

const KeyRow kKeyRows[] = {
    {OAPI_KEY_V, KeyModifiers::Any, &VEXA550::KeyCamera},
    {OAPI_KEY_K, KeyModifiers::Any, &VEXA550::KeyIgnition},
    {OAPI_KEY_G, KeyModifiers::Any, &VEXA550::KeyGear},
};

bool Down(const char* kstate, DWORD key) {
    return KEYDOWN(kstate, key);
}

}  // namespace

KeyModifiers ModifiersOf(const char* kstate) {
    const bool ctrl = Down(kstate, OAPI_KEY_LCONTROL) || Down(kstate, OAPI_KEY_RCONTROL);
    const bool shift = Down(kstate, OAPI_KEY_LSHIFT) || Down(kstate, OAPI_KEY_RSHIFT);
    if (ctrl) return KeyModifiers::Ctrl;
    return shift ? KeyModifiers::Shift : KeyModifiers::Plain;
}

int VEXA550::clbkConsumeBufferedKey(DWORD key, bool down, char* kstate) {
    if (!down || !kstate) return 0;
    const KeyModifiers held = ModifiersOf(kstate);
    for (const KeyRow& row : kKeyRows) {
        if (row.key != key) continue;
        if (row.modifiers == KeyModifiers::Any || row.modifiers == held)
            return (this->*row.action)();
    }
    return 0;
}
