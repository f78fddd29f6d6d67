// User interface state of the world (placeholder until the HUD and input box land).
#pragma once

namespace host {
struct UiState {};
}  // namespace host
