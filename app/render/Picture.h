// One picture of a vessel as the world stands: the scene, the camera and the
// drawing, with the HUD texts on top when asked.
#pragma once

#include <string>

#include "render/Camera.h"
#include "render/Image.h"
#include "render/Scene.h"

namespace host {
class World;
class Vessel;
}  // namespace host

namespace simhost::render {

struct PictureSpec {
    View view = View::Exterior;
    int width = 640, height = 480;  // [pixel]
    bool hud = false;
};

struct Picture {
    Image image;
    Camera camera;  // where it was taken from, to find things in it
};

bool TakePicture(host::World& world, host::Vessel& vessel, const PictureSpec& spec,
                 Picture& picture, std::string& error);

}  // namespace simhost::render
