// The drawing surface of the HUD: TextOutA records each text with its position,
// as it would land on the screen. One surface per world, cleared every frame.
#pragma once

#include <string>
#include <vector>

namespace host {

struct HudText {
    int x = 0, y = 0;  // [pixel] from the top left
    std::string text;
    bool operator==(const HudText&) const = default;
};

struct HudSurface {
    std::vector<HudText> texts;
};

}  // namespace host
