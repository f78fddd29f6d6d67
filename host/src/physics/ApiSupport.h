// What the VESSEL and oapi calls of the flight world share: the current world,
// and a loud warning for a handle that names nothing of the vessel.
#pragma once

#include <string>

#include "core/World.h"

namespace host::api {

inline World& CurrentWorld() {
    return *CurrentWorldInHost();
}

// A call given a handle it cannot resolve does nothing but say so.
inline void WarnBadHandle(const char* call, const Vessel& v) {
    CurrentWorld().Warn(std::string(call) + ": unknown handle for vessel " + v.Name());
}

}  // namespace host::api
