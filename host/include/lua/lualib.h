// The Lua standard libraries' openers, from the system's Lua 5.1.
#pragma once

#include "lua/lua.h"
extern "C" {
#include <lua5.1/lualib.h>
}
