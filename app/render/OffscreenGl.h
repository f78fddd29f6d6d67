// Draws a scene with OpenGL into memory, through Mesa's offscreen rasteriser:
// no display and no graphics card needed.
#pragma once

#include <string>

#include "render/Camera.h"
#include "render/Image.h"
#include "render/Scene.h"

namespace simhost::render {

// The largest picture side [pixel].
constexpr int kMaxSide_px = 4096;

bool DrawScene(const Scene& scene, const Camera& camera, Image& image, std::string& error);

}  // namespace simhost::render
