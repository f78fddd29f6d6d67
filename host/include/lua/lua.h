// The Lua interpreter's C interface as vessel modules include it
// (<lua/lua.h>): the system's Lua 5.1, with C linkage.
#pragma once

#if __has_include(<lua5.1/lua.h>)
extern "C" {
#include <lua5.1/lua.h>
}
#else
struct lua_State;
#endif
