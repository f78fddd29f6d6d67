// The whole of Lua's C interface for C++ sources, from the system's Lua 5.1.
#pragma once

#include "lua/lauxlib.h"
#include "lua/lua.h"
#include "lua/lualib.h"
