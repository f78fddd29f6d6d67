// The ImGui dialogs modules have open (oapiOpenDialog), in the order opened.
#pragma once

#include <vector>

#include "OrbiterAPI.h"

namespace host::api {

std::vector<ImGuiDialog*>& OpenImGuiDialogs();

}  // namespace host::api
