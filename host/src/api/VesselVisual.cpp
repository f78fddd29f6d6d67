// Meshes and visuals of the VESSEL interface. Mesh indices never move: an index
// past the end leaves empty indices before it, a deleted mesh leaves its index
// empty. Every change of a mesh reaches the visuals that exist at the time.
#include <algorithm>

#include "VesselAPI.h"
#include "api/VesselRecord.h"
#include "core/World.h"
#include "visual/MeshApiView.h"
#include "visual/MeshLibrary.h"
#include "visual/VisualSet.h"

namespace {

constexpr UINT kNoMesh = static_cast<UINT>(-1);

void Warn(const std::string& message) {
    if (host::World* w = host::World::Current()) w->Warn(message);
}

host::MeshEntry* Entry(host::Vessel& v, UINT idx) {
    auto& e = v.meshes.entries;
    return idx < e.size() && e[idx].present ? &e[idx] : nullptr;
}

UINT PlaceMesh(host::Vessel& v, MESHHANDLE hMesh, UINT idx, const VECTOR3* ofs, const char* call) {
    std::shared_ptr<const host::Mesh> mesh = host::visual::FindMesh(hMesh);
    if (!mesh) {
        Warn(v.Name() + ": " + call + " with a mesh handle the host did not give out");
        return kNoMesh;
    }
    auto& entries = v.meshes.entries;
    if (entries.size() <= idx) entries.resize(idx + 1);
    host::MeshEntry& e = entries[idx];
    e.present = true;
    e.mesh = std::move(mesh);
    e.offset = ofs ? *ofs : _V(0, 0, 0);
    e.visibility = MESHVIS_EXTERNAL;
    host::visual::MeshSet(v, idx);
    return idx;
}

MESHHANDLE LoadByName(host::Vessel& v, const char* meshname) {
    std::string error;
    MESHHANDLE h = meshname ? host::visual::LoadGlobalMesh(meshname, error) : nullptr;
    if (!h) Warn(v.Name() + ": " + (meshname ? error : std::string("a mesh without a name")));
    return h;
}

// Without retain_anim, the components that move the mesh go with it.
void DropComponentsOf(host::Vessel& v, UINT idx) {
    host::visual::AnimationChanged(v);
    for (auto& a : v.animations) {
        auto& c = a->components;
        c.erase(std::remove_if(c.begin(), c.end(),
                               [idx](const std::unique_ptr<host::AnimationComponent>& p) {
                                   return p->transform && p->transform->mesh == idx;
                               }),
                c.end());
    }
}

}  // namespace

UINT VESSEL::AddMesh(MESHHANDLE hMesh, const VECTOR3* ofs) const {
    return PlaceMesh(host::RecordOf(*this), hMesh,
                     static_cast<UINT>(host::RecordOf(*this).meshes.entries.size()), ofs,
                     "AddMesh");
}

UINT VESSEL::AddMesh(const char* meshname, const VECTOR3* ofs) const {
    MESHHANDLE h = LoadByName(host::RecordOf(*this), meshname);
    return h ? AddMesh(h, ofs) : kNoMesh;
}

UINT VESSEL::InsertMesh(MESHHANDLE hMesh, UINT idx, const VECTOR3* ofs) const {
    if (idx == kNoMesh) {
        Warn(host::RecordOf(*this).Name() + ": InsertMesh at index -1");
        return kNoMesh;
    }
    return PlaceMesh(host::RecordOf(*this), hMesh, idx, ofs, "InsertMesh");
}

UINT VESSEL::InsertMesh(const char* meshname, UINT idx, const VECTOR3* ofs) const {
    MESHHANDLE h = LoadByName(host::RecordOf(*this), meshname);
    return h ? InsertMesh(h, idx, ofs) : kNoMesh;
}

bool VESSEL::DelMesh(UINT idx, bool retain_anim) const {
    host::MeshEntry* e = Entry(host::RecordOf(*this), idx);
    if (!e) return false;
    *e = host::MeshEntry();
    host::visual::MeshCleared(host::RecordOf(*this), idx);
    if (!retain_anim) DropComponentsOf(host::RecordOf(*this), idx);
    return true;
}

void VESSEL::ClearMeshes(bool retain_anim) const {
    for (UINT i = 0; i < host::RecordOf(*this).meshes.entries.size(); ++i) DelMesh(i, retain_anim);
    host::RecordOf(*this).meshes.entries.clear();
}

UINT VESSEL::GetMeshCount() const {
    return static_cast<UINT>(host::RecordOf(*this).meshes.entries.size());
}

const MESHHANDLE VESSEL::GetMeshTemplate(UINT idx) const {
    host::MeshEntry* e = Entry(host::RecordOf(*this), idx);
    return e ? host::visual::ToMeshHandle(e->mesh.get()) : nullptr;
}

bool VESSEL::GetMeshOffset(UINT idx, VECTOR3& ofs) const {
    host::MeshEntry* e = Entry(host::RecordOf(*this), idx);
    if (!e) return false;
    ofs = e->offset;
    return true;
}

// The visual's own mesh: a host::Mesh, brought up to date with the animations and
// the transforms of that visual whenever it is asked for again.
MESHHANDLE VESSEL::GetMesh(VISHANDLE vis, UINT idx) const {
    host::Visual* v = host::visual::FindVisual(host::RecordOf(*this), vis);
    return v ? host::visual::ToMeshHandle(host::visual::ShownMesh(host::RecordOf(*this), *v, idx))
             : nullptr;
}
// The same mesh under the device-mesh type: the host's visual meshes are its
// device meshes.
DEVMESHHANDLE VESSEL::GetDevMesh(VISHANDLE vis, UINT idx) const {
    return static_cast<DEVMESHHANDLE>(GetMesh(vis, idx));
}

void VESSEL::SetMeshVisibilityMode(UINT idx, WORD mode) const {
    if (host::MeshEntry* e = Entry(host::RecordOf(*this), idx)) e->visibility = mode;
}

WORD VESSEL::GetMeshVisibilityMode(UINT idx) const {
    host::MeshEntry* e = Entry(host::RecordOf(*this), idx);
    return e ? e->visibility : MESHVIS_NEVER;
}

bool VESSEL::MeshgroupTransform(VISHANDLE vis, const MESHGROUP_TRANSFORM& mt) const {
    host::Visual* v = host::visual::FindVisual(host::RecordOf(*this), vis);
    return v && host::visual::TransformGroups(host::RecordOf(*this), *v, mt);
}

// Every mesh moves by ofs in the vessel frame.
bool VESSEL::ShiftMesh(UINT idx, const VECTOR3& ofs) const {
    host::MeshEntry* e = Entry(host::RecordOf(*this), idx);
    if (!e) return false;
    e->offset = e->offset + ofs;
    return true;
}
void VESSEL::ShiftMeshes(const VECTOR3& ofs) const {
    for (UINT i = 0; i < GetMeshCount(); ++i) ShiftMesh(i, ofs);
}
// The name the mesh was loaded by; null for an empty index or a mesh of no file.
const char* VESSEL::GetMeshName(UINT idx) const {
    host::MeshEntry* e = Entry(host::RecordOf(*this), idx);
    return e && !e->mesh->name.empty() ? e->mesh->name.c_str() : nullptr;
}
// A copy of the mesh's template, the caller's until oapiDeleteMesh.
MESHHANDLE VESSEL::CopyMeshFromTemplate(UINT idx) const {
    host::MeshEntry* e = Entry(host::RecordOf(*this), idx);
    return e ? host::visual::AdoptOwnedMesh(std::make_shared<host::Mesh>(*e->mesh)) : nullptr;
}
// A mesh shown in the cockpit too, or in outside views only.
void VESSEL::SetMeshVisibleInternal(UINT idx, bool visible) const {
    SetMeshVisibilityMode(idx, visible ? MESHVIS_ALWAYS : MESHVIS_EXTERNAL);
}
// The module wrote to a mesh it was handed: the host reads the group back.
int VESSEL::MeshModified(MESHHANDLE hMesh, UINT, DWORD) {
    host::Vessel& v = host::RecordOf(*this);
    for (host::Visual& vis : v.visuals)
        for (host::VisualMesh& vm : vis.meshes)
            if (vm.shown.get() == hMesh) {
                host::visual::TakeBackViews(*vm.shown);
                return 0;
            }
    return -1;
}
// Every mesh goes; the animations stay, as for ClearMeshes(true).
void VESSEL::ClearMeshes() const {
    ClearMeshes(true);
}
