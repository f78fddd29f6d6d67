// Script interpreters: Lua states of the system's Lua 5.1 with its standard
// libraries. A new interpreter is offered to every vessel that takes VESSEL3
// callbacks (clbkGeneric with VMSG_LUAINTERPRETER), as the simulator does, so
// that modules register their script functions in it.
#include <memory>
#include <vector>

#include "OrbiterAPI.h"
#include "VesselAPI.h"
#include "api/Headless.h"
#include "core/Vessel.h"
#include "core/World.h"

#if __has_include(<lua5.1/lua.h>)
#define VEXA_HAVE_LUA 1
extern "C" {
#include <lua5.1/lauxlib.h>
#include <lua5.1/lualib.h>
}
#endif

#ifdef VEXA_HAVE_LUA
namespace {

std::vector<lua_State*>& Interpreters() {
    static std::vector<lua_State*> list;
    return list;
}

}  // namespace
#endif

INTERPRETERHANDLE oapiCreateInterpreter() {
#ifdef VEXA_HAVE_LUA
    lua_State* L = luaL_newstate();
    if (!L) return nullptr;
    luaL_openlibs(L);
    Interpreters().push_back(L);
    if (host::World* w = host::World::Current())
        for (host::Vessel* v : w->Vessels())
            if (VESSEL3* cb = v->Interface3()) cb->clbkGeneric(VMSG_LUAINTERPRETER, 0, L);
    return L;
#else
    host::api::NoEffect("oapiCreateInterpreter (built without Lua)");
    return nullptr;
#endif
}

int oapiDelInterpreter(INTERPRETERHANDLE hInterp) {
#ifdef VEXA_HAVE_LUA
    auto& list = Interpreters();
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (*it != hInterp) continue;
        lua_close(*it);
        list.erase(it);
        return 0;
    }
#endif
    (void)hInterp;
    return -1;
}

// Runs a chunk of script text at once; false when it does not load or fails.
bool oapiExecScriptCmd(INTERPRETERHANDLE hInterp, const char* cmd) {
#ifdef VEXA_HAVE_LUA
    auto* L = static_cast<lua_State*>(hInterp);
    if (!L || !cmd) return false;
    if (luaL_dostring(L, cmd) != 0) {
        oapiWriteLogV("script: %s", lua_tostring(L, -1));
        lua_pop(L, 1);
        return false;
    }
    return true;
#else
    (void)hInterp, (void)cmd;
    return false;
#endif
}
// The host's scripts run to their end in one go: asynchronous runs are synchronous.
bool oapiAsyncScriptCmd(INTERPRETERHANDLE hInterp, const char* cmd) {
    return oapiExecScriptCmd(hInterp, cmd);
}
lua_State* oapiGetLua(INTERPRETERHANDLE hInterp) {
    return static_cast<lua_State*>(hInterp);
}
