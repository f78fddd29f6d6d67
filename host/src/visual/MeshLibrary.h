// The mesh templates of the process, by handle. Global meshes are read once per
// file and kept until the process ends; a mesh loaded with oapiLoadMesh is the
// caller's until oapiDeleteMesh. Deleting a template that a vessel still uses
// ends the run (TemplateUse.h), as it would crash the simulator; the vessel's own
// reference only keeps the template for vessels already taken out of the world.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "OrbiterAPI.h"
#include "visual/Mesh.h"

namespace host::visual {

// "Meshes\<name>.msh", read once and cached by the file it resolves to.
MESHHANDLE LoadGlobalMesh(std::string_view name, std::string& error);
// The same file, read into a new template of the caller's.
MESHHANDLE LoadOwnedMesh(std::string_view name, std::string& error);
// Releases a mesh of LoadOwnedMesh; false for any other handle (global meshes stay).
bool DeleteOwnedMesh(MESHHANDLE h);
// Meshes of LoadOwnedMesh not yet released, so that a caller that forgets
// oapiDeleteMesh shows.
size_t OwnedMeshCount();
// The template behind a handle; null for a handle the library did not give out.
// A released handle still finds its template while a vessel taken out of the
// world, not yet destroyed, holds it.
std::shared_ptr<const Mesh> FindMesh(MESHHANDLE h);

inline MESHHANDLE ToMeshHandle(const Mesh* m) {
    return const_cast<Mesh*>(m);
}

}  // namespace host::visual

namespace host::visual {

// A mesh the module made or copied (oapiCreateMesh, CopyMeshFromTemplate):
// the caller's, as one of LoadOwnedMesh, until oapiDeleteMesh.
MESHHANDLE AdoptOwnedMesh(std::shared_ptr<Mesh> mesh);

}  // namespace host::visual
