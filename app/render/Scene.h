// What a picture shows, gathered from the world through the vessel interface:
// the triangles of every mesh that the view shows, each vessel's meshes where
// its visual has them now (animations applied), placed in the frame of the
// pictured vessel, with the ground below it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "OrbiterAPI.h"
#include "render/GroundMarks.h"

namespace host {
class World;
class Vessel;
}  // namespace host

namespace simhost::render {

enum class View { Exterior, Cockpit, Top, Side, Front };

// "exterior", "cockpit", "top", "side" or "front".
bool ParseView(std::string_view name, View& view);

struct Colour {
    float r = 1, g = 1, b = 1, a = 1;
};

// Triangles of one material: three vertices a face, positions and normals in
// the pictured vessel's frame [m].
struct Batch {
    Colour diffuse, ambient, emissive;
    std::vector<float> positions;
    std::vector<float> normals;
    bool own = false;  // a mesh of the pictured vessel (framed by the camera)
};

struct Scene {
    std::vector<Batch> batches;
    // The ground plane: its up direction in the pictured vessel's frame, and the
    // height of the vessel's origin above it [m].
    VECTOR3 groundUp = {{0, 1, 0}};
    double groundHeight_m = 0.0;
    // Pads and the grid on the ground.
    GroundMarks marks;
    // The pictured vessel's own meshes: the centre and radius of a sphere round them [m].
    VECTOR3 centre = {{0, 0, 0}};
    double radius_m = 1.0;
    // Its cockpit camera.
    VECTOR3 cameraOffset = {{0, 0, 0}};
    VECTOR3 cameraDirection = {{0, 0, 1}};
};

// Vessels farther than this from the pictured one are left out [m].
constexpr double kNearby_m = 2000.0;

// Gathers the scene round `target`; false (with the reason) when it shows nothing.
bool BuildScene(host::World& world, host::Vessel& target, View view, Scene& scene,
                std::string& error);

}  // namespace simhost::render
