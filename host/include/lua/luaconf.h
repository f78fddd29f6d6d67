// Lua's build configuration, from the system's Lua 5.1.
#pragma once

#include <lua5.1/luaconf.h>
