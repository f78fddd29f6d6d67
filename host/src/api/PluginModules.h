// The plug-in modules registered with oapiRegisterModule, for the step's calls.
#pragma once

#include <vector>

#include "ModuleAPI.h"

namespace host::api {

std::vector<oapi::Module*>& RegisteredModules();

}  // namespace host::api
