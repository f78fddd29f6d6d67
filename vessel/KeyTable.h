// The helicopter's key table: one row per key and modifier condition. Only the
// shift and control keys count as modifiers; Alt is never looked at.
#pragma once

#include "Orbitersdk.h"

enum class KeyModifiers {
    Any,    // the modifiers are not looked at
    Plain,  // no shift and no control key
    Shift,  // a shift key, no control key
    Ctrl,   // a control key, with or without a shift key
};

// The modifier condition that the key state satisfies (Plain, Shift or Ctrl).
KeyModifiers ModifiersOf(const char* kstate);
