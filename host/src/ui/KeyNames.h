// Key names of scripts and the terminal ("E", "9", "MINUS", "NUMPAD0") to the
// simulator's key codes, and back.
#pragma once

#include <string>

#include "OrbiterAPI.h"

namespace host::ui {

// False when the name is not a key; letter case does not matter.
bool KeyCodeByName(const std::string& name, DWORD& code);
std::string KeyName(DWORD code);

}  // namespace host::ui
