// The API's view of a host mesh: its groups as MESHGROUP records with NTVERTEX
// vertices and WORD indices, and its materials as MATERIAL records, as
// oapiMeshGroup and oapiMeshMaterial hand them out. The host's meshes keep
// double vertices; a view is made on first asking and kept for the mesh's
// life, so that its pointers stay good. Edits through the API
// (oapiEditMeshGroup, oapiAddMeshGroup) reach both the mesh and its view.
#pragma once

#include "OrbiterAPI.h"
#include "visual/Mesh.h"

namespace host::visual {

// The view of group idx; null where the mesh has no such group.
MESHGROUP* GroupView(const Mesh& mesh, DWORD idx);
MATERIAL* MaterialView(const Mesh& mesh, DWORD idx);
// The mesh's groups read back from their views (after a module wrote to the
// vertices it was handed).
void TakeBackViews(Mesh& mesh);

// Applies an edit to a group and to its view. Returns 0 done, -1 no such group.
int EditGroup(Mesh& mesh, DWORD idx, const GROUPEDITSPEC& edit);
// Appends a group made of the module's vertices and indices; its index.
DWORD AppendGroup(Mesh& mesh, const NTVERTEX* vtx, DWORD nvtx, const WORD* idx, DWORD nidx,
                  DWORD material, DWORD texture);
// Appends vertices and triangles to a group (indices of the block count from 0).
bool AppendToGroup(Mesh& mesh, DWORD grp, const NTVERTEX* vtx, DWORD nvtx, const WORD* idx,
                   DWORD nidx);
// The view goes, with its mesh.
void ForgetViews(const Mesh& mesh);
// The view made afresh from the mesh, in place: what a module holds stays good.
void RefreshViews(const Mesh& mesh);

MeshVertex FromNtVertex(const NTVERTEX& v);

}  // namespace host::visual
