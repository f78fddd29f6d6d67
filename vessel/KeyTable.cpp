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
    // Cargo; Ctrl+9 has no row, so it does nothing and is passed on.
    {OAPI_KEY_9, KeyModifiers::Plain, &VEXA550::KeyCargoType},
    {OAPI_KEY_9, KeyModifiers::Shift, &VEXA550::KeyAddCargo},
    {OAPI_KEY_C, KeyModifiers::Plain, &VEXA550::KeyGrappleCargo},
    {OAPI_KEY_C, KeyModifiers::Shift, &VEXA550::KeyReleaseCargo},
    {OAPI_KEY_C, KeyModifiers::Ctrl, &VEXA550::KeyEvaMesh},
    {OAPI_KEY_8, KeyModifiers::Plain, &VEXA550::KeyCargoInfo},
    // Crew.
    {OAPI_KEY_E, KeyModifiers::Plain, &VEXA550::KeyEva},
    {OAPI_KEY_1, KeyModifiers::Plain, &VEXA550::KeyNextCrew},
    {OAPI_KEY_2, KeyModifiers::Plain, &VEXA550::KeyPreviousCrew},
    {OAPI_KEY_D, KeyModifiers::Plain, &VEXA550::KeyAirlockDoor},
    {OAPI_KEY_S, KeyModifiers::Any, &VEXA550::KeyCrewInfo},
    {OAPI_KEY_ESCAPE, KeyModifiers::Plain, &VEXA550::KeyEject},
    {OAPI_KEY_M, KeyModifiers::Plain, &VEXA550::KeyAddCrew},
    {OAPI_KEY_0, KeyModifiers::Any, &VEXA550::KeyPreviousAirlock},
    {OAPI_KEY_MINUS, KeyModifiers::Any, &VEXA550::KeyNextAirlock},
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
