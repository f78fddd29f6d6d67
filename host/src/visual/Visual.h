// One visual of a vessel: its own transformed copy of every mesh. Animations act
// on every visual of the vessel; MeshgroupTransform on the one it is given.
#pragma once

#include <vector>

#include "visual/Mesh.h"

namespace host {

struct Visual {
    unsigned serial = 0;      // VISHANDLE value: unique in the world
    std::vector<Mesh> meshes;  // by mesh index; an empty Mesh where the index is empty
};

}  // namespace host
