// The user interface state of a world: the HUD surface and what it showed last,
// the debug line as last reported, the open input box, and which vessel's
// virtual cockpit is loaded.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "OrbiterAPI.h"
#include "core/Handles.h"
#include "ui/HudSurface.h"
#include "ui/InputBox.h"

namespace host {

struct UiState {
    bool drawing = true;            // false: no frames are drawn (no visuals, no HUD)
    int hudHeight_px = 600;         // height of the HUD paint area
    HudSurface hud;                 // the surface handed to clbkDrawHUD as its HDC
    std::vector<HudText> hudShown;  // what the last frame showed
    std::string hudVessel;          // whose HUD the last frame drew (its name outlives it)
    std::string lastDebug;          // the debug line as last reported
    InputBox inputBox;
    ObjectId cockpitVessel = 0;  // whose virtual cockpit is loaded
    char heldKeys[256] = {};     // the keys held down now (0x80 each), as oapiGetKeyState gives them
    ObjectId cockpitTarget = 0;  // set while clbkLoadVC runs: the vessel the oapiVC... calls act on
    // The vessels made and the visuals removed when a frame last found every
    // vessel with its visual: while both stand, no frame needs to look again.
    uint64_t allVisualsAtVessels = UINT64_MAX, allVisualsAtRemovals = UINT64_MAX;
};

}  // namespace host
