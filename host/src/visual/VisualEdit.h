// Edits of one visual's own meshes (the device meshes of GetDevMesh): found by
// the mesh they hand out, edited like a MeshgroupTransform, so that later
// animation changes act on the edited vertices.
#pragma once

#include "OrbiterAPI.h"
#include "visual/Visual.h"

namespace host {
class Vessel;
class World;
}  // namespace host

namespace host::visual {

struct ShownMeshPlace {
    Vessel* vessel = nullptr;
    Visual* visual = nullptr;
    unsigned index = 0;
};

// Where a visual's mesh handed out as a device mesh belongs; false for any other.
bool FindShownMesh(World& world, const void* handle, ShownMeshPlace& place);
// Edits group grp of that mesh; 0 done, -1 no such group, -2 no such mesh.
int EditShownGroup(const ShownMeshPlace& place, DWORD grp, const GROUPEDITSPEC& edit);

}  // namespace host::visual
