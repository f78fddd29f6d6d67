// One visual of a vessel: its own transformed copy of every mesh. Animations act
// on every visual of the vessel; MeshgroupTransform on the one it is given.
// Copies keep the mesh's own coordinates; the mesh offset is applied when drawn.
#pragma once

#include <memory>
#include <vector>

#include "visual/Mesh.h"

namespace host {

struct Visual {
    unsigned serial = 0;  // VISHANDLE value: unique in the process, never 0
    // By mesh index; null where the index is empty. Each copy stays at its
    // address while the visual lives, so GetMesh handles stay valid.
    std::vector<std::unique_ptr<Mesh>> meshes;
};

}  // namespace host
