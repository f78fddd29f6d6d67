// The meshes of one vessel by index. An index may be empty (a gap left by
// InsertMesh at a high index or by DelMesh); indices of other meshes never move.
#pragma once

#include <memory>
#include <vector>

#include "OrbiterAPI.h"
#include "visual/Mesh.h"

namespace host {

struct MeshEntry {
    bool present = false;
    std::shared_ptr<const Mesh> mesh;  // the template, shared with the loader's cache
    VECTOR3 offset = {{0, 0, 0}};
    WORD visibility = MESHVIS_EXTERNAL;
};

struct MeshSet {
    std::vector<MeshEntry> entries;
};

}  // namespace host
