// Where a picture is taken from: an eye, a viewing direction and a field of
// view, in the pictured vessel's frame. Outside views frame the vessel's own
// meshes; the cockpit view sits at the vessel's cockpit camera.
#pragma once

#include "OrbiterAPI.h"
#include "render/Scene.h"

namespace simhost::render {

struct Camera {
    VECTOR3 eye = {{0, 0, 0}};
    VECTOR3 forward = {{0, 0, 1}}, up = {{0, 1, 0}}, right = {{1, 0, 0}};  // unit vectors
    double fovY_rad = 0.7;
    double near_m = 0.1, far_m = 5000.0;
    int width = 320, height = 240;  // [pixel]
};

Camera MakeCamera(const Scene& scene, View view, int width, int height);

// Pixel position (from the top left) of a point of the vessel frame; false when
// it lies behind the eye.
bool Project(const Camera& camera, const VECTOR3& point, double& px, double& py);

}  // namespace simhost::render
