// A mesh in memory: groups of vertices and triangles, and materials.
// Vertices stay in double precision: every visual shares the loaded mesh and
// copies only the groups it moves, so single precision would save little
// memory, and readers would see the animated parts in rounding steps.
#pragma once

#include <string>
#include <vector>

#include "visual/SharedArray.h"

namespace host {

struct MeshVertex {
    double x = 0, y = 0, z = 0;     // vessel frame [m]
    double nx = 0, ny = 0, nz = 0;  // normal
    double u = 0, v = 0;            // texture coordinates
};

struct MeshGroup {
    std::string label;
    int material = 0;  // 1-based into the material list, 0 the default
    int texture = 0;
    unsigned flags = 0;
    bool staticGroup = false;  // STATIC: never transformed
    int zBias = 0;             // drawing order hint for coplanar groups
    std::string texWrap;       // "U", "V" or "UV": texture coordinates wrap
    // Shared with the loaded mesh by every visual until the visual moves the group.
    SharedArray<MeshVertex> vertices;
    SharedArray<unsigned> triangles;  // three indices a face
};

struct MeshMaterial {
    std::string name;
    float diffuse[4] = {1, 1, 1, 1};
    float ambient[4] = {1, 1, 1, 1};
    float specular[4] = {0, 0, 0, 1};
    float power = 0;
    float emissive[4] = {0, 0, 0, 1};
};

struct Mesh {
    std::string name;  // as loaded ("VEXA550C")
    std::vector<MeshGroup> groups;
    std::vector<MeshMaterial> materials;
    std::vector<std::string> textures;
    std::vector<char> textureFlags;  // per texture: its flag letter, 0 none
    bool staticMesh = false;         // STATICMESH: no group of it ever moves
};

}  // namespace host
