// The HUD's texts drawn over a picture, where the vessel put them on a HUD of
// the given height, scaled to the picture.
#pragma once

#include <vector>

#include "render/Image.h"
#include "ui/HudSurface.h"

namespace simhost::render {

void DrawHudTexts(const std::vector<host::HudText>& texts, int hudHeight_px, Image& image);

}  // namespace simhost::render
