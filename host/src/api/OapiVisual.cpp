// The oapi... functions of meshes and visuals.
#include <cstring>

#include "OrbiterAPI.h"
#include "api/Headless.h"
#include "core/World.h"
#include "visual/MeshApiView.h"
#include "visual/MeshLibrary.h"
#include "visual/TemplateUse.h"
#include "visual/VisualEdit.h"
#include "visual/VisualSet.h"

namespace {

// Without a current world the message is dropped silently, so the callers below still have to
// signal failure through their return value.
void Warn(const std::string& message) {
    if (host::World* w = host::World::Current()) w->Warn(message);
}

// Both public loaders end here. The flag picks the library call, and with it who owns the mesh: a
// global mesh stays loaded, while an owned one can go through oapiDeleteMesh.
MESHHANDLE Load(const char* fname, bool global) {
    if (!fname) {
        Warn("oapiLoadMesh: no mesh name");
        return nullptr;
    }
    std::string error;
    MESHHANDLE h = global ? host::visual::LoadGlobalMesh(fname, error)
                          : host::visual::LoadOwnedMesh(fname, error);
    // The library writes the reason into error when it gives no handle, so the warning carries its
    // text and the caller just gets null.
    if (!h) Warn(error);
    return h;
}

}  // namespace

const MESHHANDLE oapiLoadMeshGlobal(const char* fname) {
    return Load(fname, true);
}
MESHHANDLE oapiLoadMesh(const char* fname) {
    return Load(fname, false);
}

void oapiDeleteMesh(MESHHANDLE hMesh) {
    if (!hMesh) return;
    // The use test must run before the deletion below, while the handle still names a template
    // that vessels can be compared against.
    if (host::World* w = host::World::Current())
        host::visual::StopIfTemplateInUse(*w, hMesh, "oapiDeleteMesh");
    if (!host::visual::DeleteOwnedMesh(hMesh))
        Warn("oapiDeleteMesh: not a mesh of oapiLoadMesh (global meshes stay loaded)");
}

DWORD oapiMeshGroupCount(MESHHANDLE hMesh) {
    auto mesh = host::visual::FindMesh(hMesh);
    return mesh ? static_cast<DWORD>(mesh->groups.size()) : 0;
}

// The address of the vessel's current visual handle; it holds null while the
// vessel has no visual. Null for an object that is not a vessel.
VISHANDLE* oapiObjectVisualPtr(OBJHANDLE hObj) {
    // The result points into the vessel object itself, so a module may keep it and see later
    // changes of the visual, but only while that vessel exists.
    host::World* w = host::World::Current();
    host::Vessel* v = w ? w->Find(hObj) : nullptr;
    return v ? &v->currentVisual : nullptr;
}

// --- Meshes beyond loading.
namespace {

// The host mesh of a template handle, writable: the module edits its own
// templates. Null for a handle the library did not give out.
host::Mesh* Template(MESHHANDLE h) {
    // The raw pointer holds no share in the mesh: it is good only as long as the library keeps its
    // own reference, so use it within the call and don't store it.
    return const_cast<host::Mesh*>(host::visual::FindMesh(h).get());
}

// A visual's own mesh handed out as a device mesh (GetDevMesh), brought up to date.
host::Mesh* DeviceMesh(DEVMESHHANDLE h, host::visual::ShownMeshPlace& place) {
    // FindShownMesh fills place with the vessel, visual and mesh index, and ShownMesh then reads
    // them. The order is fixed, and place means nothing to the caller when null comes back.
    host::World* w = host::World::Current();
    if (!w || !host::visual::FindShownMesh(*w, h, place)) return nullptr;
    return host::visual::ShownMesh(*place.vessel, *place.visual, place.index);
}

}  // namespace

const MESHHANDLE oapiLoadMeshGlobal(const char* fname, LoadMeshClbkFunc onLoad) {
    MESHHANDLE h = oapiLoadMeshGlobal(fname);
    // The callback runs before the handle is returned, and not at all when the load failed. It
    // gets true after each successful load.
    if (h && onLoad) onLoad(h, true);
    return h;
}
const char* oapiGetMeshFilename(MESHHANDLE hMesh) {
    host::Mesh* m = Template(hMesh);
    // The text belongs to the mesh, so the pointer ends with it; a caller that deletes the mesh
    // must copy the name first.
    return m ? m->name.c_str() : nullptr;
}
// A mesh of the module's groups, the module's until oapiDeleteMesh.
MESHHANDLE oapiCreateMesh(DWORD ngrp, MESHGROUP* grp) {
    auto mesh = std::make_shared<host::Mesh>();
    // A null group array gives an empty mesh whatever ngrp says, and that mesh is still adopted
    // and gets a handle.
    for (DWORD i = 0; grp && i < ngrp; ++i)
        host::visual::AppendGroup(*mesh, grp[i].Vtx, grp[i].nVtx, grp[i].Idx, grp[i].nIdx,
                                  grp[i].MtrlIdx, grp[i].TexIdx);
    return host::visual::AdoptOwnedMesh(std::move(mesh));
}
DWORD oapiGetMeshFlags(MESHHANDLE hMesh) {
    host::Mesh* m = Template(hMesh);
    return m && m->staticMesh ? 1 : 0;
}
MESHGROUP* oapiMeshGroup(MESHHANDLE hMesh, DWORD idx) {
    host::Mesh* m = Template(hMesh);
    if (!m) {
        // A handle the library doesn't know is tried as a visual's mesh. The cast selects the
        // other overload; without it this function would call itself without end.
        return oapiMeshGroup(static_cast<DEVMESHHANDLE>(hMesh), idx);
    }
    return host::visual::GroupView(*m, idx);
}
MESHGROUP* oapiMeshGroup(DEVMESHHANDLE hMesh, DWORD idx) {
    host::visual::ShownMeshPlace place;
    host::Mesh* m = DeviceMesh(hMesh, place);
    if (!m) return nullptr;
    // The visual's mesh moves with its animations: its view is made afresh.
    host::visual::RefreshViews(*m);
    return host::visual::GroupView(*m, idx);
}
MESHGROUPEX* oapiMeshGroupEx(MESHHANDLE hMesh, DWORD idx) {
    // One buffer serves all calls, so the next call overwrites the previous result. Changes to its
    // plain fields stay in the buffer, while its copied pointers still lead to the group view's
    // own arrays.
    static MESHGROUPEX ex;
    MESHGROUP* g = oapiMeshGroup(hMesh, idx);
    if (!g) return nullptr;
    // Copies just the MESHGROUP part, which relies on MESHGROUPEX starting with the same layout.
    // The extra texture fields lie beyond it and are cleared by hand below.
    std::memcpy(&ex, g, sizeof *g);
    ex.TexIdxEx[0] = 0;
    ex.TexMixEx[0] = 0.0f;
    return &ex;
}
DWORD oapiAddMeshGroup(MESHHANDLE hMesh, MESHGROUP* grp) {
    host::Mesh* m = Template(hMesh);
    // Failure is the largest DWORD, 4294967295, since 0 could be a real group index.
    if (!m || !grp) return DWORD(-1);
    return host::visual::AppendGroup(*m, grp->Vtx, grp->nVtx, grp->Idx, grp->nIdx, grp->MtrlIdx,
                                     grp->TexIdx);
}
bool oapiAddMeshGroupBlock(MESHHANDLE hMesh, DWORD grpidx, const NTVERTEX* vtx, DWORD nvtx,
                           const WORD* idx, DWORD nidx) {
    host::Mesh* m = Template(hMesh);
    return m && host::visual::AppendToGroup(*m, grpidx, vtx, nvtx, idx, nidx);
}
// Copies of the group's vertices and indices into the caller's buffers, as
// many as they hold; the permutation lists pick which ones.
int oapiGetMeshGroup(DEVMESHHANDLE hMesh, DWORD grpidx, GROUPREQUESTSPEC* grs) {
    host::visual::ShownMeshPlace place;
    host::Mesh* m = DeviceMesh(hMesh, place);
    // The codes differ: -2 means no such mesh or no request, -1 means a group, vertex or index
    // number out of range.
    if (!m || !grs) return -2;
    if (grpidx >= m->groups.size()) return -1;
    const host::MeshGroup& g = m->groups[grpidx];
    for (DWORD i = 0; grs->Vtx && i < grs->nVtx; ++i) {
        // With VtxPerm {5, 2} and nVtx 2, the buffer receives vertex 5 and then vertex 2. A bad
        // number ends the call with -1, but entries copied before it stay written.
        const DWORD k = grs->VtxPerm ? grs->VtxPerm[i] : i;
        if (k >= g.vertices.size()) return -1;
        const host::MeshVertex& v = g.vertices[k];
        grs->Vtx[i] = {float(v.x),  float(v.y),  float(v.z), float(v.nx),
                       float(v.ny), float(v.nz), float(v.u), float(v.v)};
    }
    for (DWORD i = 0; grs->Idx && i < grs->nIdx; ++i) {
        // The triangles are one flat list of indices, so k counts single corners: the second
        // triangle of a group starts at k = 3.
        const DWORD k = grs->IdxPerm ? grs->IdxPerm[i] : i;
        if (k >= g.triangles.size()) return -1;
        grs->Idx[i] = WORD(g.triangles[k]);
    }
    // The host counts materials and textures from 1 with 0 for none, the API from 0. Material 3 is
    // reported as 2, and material 0 as DWORD(-1).
    grs->MtrlIdx = g.material > 0 ? DWORD(g.material - 1) : DWORD(-1);
    grs->TexIdx = g.texture > 0 ? DWORD(g.texture - 1) : DWORD(-1);
    return 0;
}
int oapiEditMeshGroup(MESHHANDLE hMesh, DWORD grpidx, GROUPEDITSPEC* ges) {
    host::Mesh* m = Template(hMesh);
    if (!m) return oapiEditMeshGroup(static_cast<DEVMESHHANDLE>(hMesh), grpidx, ges);
    // A null edit request gives -1 for a template, but -2 on the device mesh path.
    return ges ? host::visual::EditGroup(*m, grpidx, *ges) : -1;
}
int oapiEditMeshGroup(DEVMESHHANDLE hMesh, DWORD grpidx, GROUPEDITSPEC* ges) {
    host::visual::ShownMeshPlace place;
    host::World* w = host::World::Current();
    // Only the place is looked up here, not the mesh through DeviceMesh, because EditShownGroup
    // works from the vessel, visual and index.
    if (!ges || !w || !host::visual::FindShownMesh(*w, hMesh, place)) return -2;
    return host::visual::EditShownGroup(place, grpidx, *ges);
}
DWORD oapiMeshTextureCount(MESHHANDLE hMesh) {
    host::Mesh* m = Template(hMesh);
    return m ? DWORD(m->textures.size()) : 0;
}
// Textures are names here: a handle is the texture's index plus one, per mesh.
SURFHANDLE oapiGetTextureHandle(MESHHANDLE hMesh, DWORD texidx) {
    host::Mesh* m = Template(hMesh);
    // The handle carries no mesh: number 2 of one mesh equals number 2 of another. With three
    // textures, 1 to 3 are accepted and 0 or 4 give null.
    return m && texidx >= 1 && texidx <= m->textures.size()
               ? reinterpret_cast<SURFHANDLE>(static_cast<uintptr_t>(texidx))
               : nullptr;
}
SURFHANDLE oapiLoadTexture(const char* fname, bool) {
    return oapiLoadSurfaceEx(fname, OAPISURFACE_TEXTURE);
}
void oapiReleaseTexture(SURFHANDLE hTex) {
    oapiDestroySurface(hTex);
}
bool oapiSetTexture(MESHHANDLE, DWORD, SURFHANDLE) {
    // Neither the mesh nor the texture is looked at, so true comes back even for an unknown
    // handle.
    host::api::NoEffect("oapiSetTexture");
    return true;
}
bool oapiSetTexture(DEVMESHHANDLE, DWORD, SURFHANDLE) {
    host::api::NoEffect("oapiSetTexture");
    return true;
}
DWORD oapiMeshMaterialCount(MESHHANDLE hMesh) {
    host::Mesh* m = Template(hMesh);
    return m ? DWORD(m->materials.size()) : 0;
}
MATERIAL* oapiMeshMaterial(MESHHANDLE hMesh, DWORD idx) {
    host::Mesh* m = Template(hMesh);
    return m ? host::visual::MaterialView(*m, idx) : nullptr;
}
int oapiMeshMaterial(DEVMESHHANDLE hMesh, DWORD idx, MATERIAL* mat) {
    host::visual::ShownMeshPlace place;
    host::Mesh* m = DeviceMesh(hMesh, place);
    MATERIAL* view = m ? host::visual::MaterialView(*m, idx) : nullptr;
    // 3 is the failure code of the device material calls, given for an unknown mesh, a material
    // without a view or a null output.
    if (!view || !mat) return 3;
    *mat = *view;
    return 0;
}
int oapiMeshMaterialEx(DEVMESHHANDLE hMesh, DWORD idx, MatProp prop, oapi::FVECTOR4* out) {
    MATERIAL mat;
    if (oapiMeshMaterial(hMesh, idx, &mat) != 0 || !out) return 3;
    // Any property other than these three falls through to the diffuse colour.
    const COLOUR4& c = prop == Ambient    ? mat.ambient
                       : prop == Specular ? mat.specular
                       : prop == Emission ? mat.emissive
                                          : mat.diffuse;
    float* f = reinterpret_cast<float*>(out);
    f[0] = c.r, f[1] = c.g, f[2] = c.b, f[3] = c.a;
    return 0;
}
DWORD oapiAddMaterial(MESHHANDLE hMesh, MATERIAL* mat) {
    host::Mesh* m = Template(hMesh);
    if (!m || !mat) return DWORD(-1);
    host::MeshMaterial mm;
    // The two arrays pair up by position, so source and target must keep the same order or colours
    // land in the wrong slot.
    const COLOUR4* cs[4] = {&mat->diffuse, &mat->ambient, &mat->specular, &mat->emissive};
    float* fs[4] = {mm.diffuse, mm.ambient, mm.specular, mm.emissive};
    for (int i = 0; i < 4; ++i)
        fs[i][0] = cs[i]->r, fs[i][1] = cs[i]->g, fs[i][2] = cs[i]->b, fs[i][3] = cs[i]->a;
    mm.power = mat->power;
    m->materials.push_back(mm);
    // The index counts from 0, so the first material added gives 0; a group that uses it stores
    // index + 1, as oapiGetMeshGroup shows.
    return DWORD(m->materials.size() - 1);
}
bool oapiDeleteMaterial(MESHHANDLE hMesh, DWORD idx) {
    host::Mesh* m = Template(hMesh);
    if (!m || idx >= m->materials.size()) return false;
    // Later materials move down by one: after deleting index 1 of three, the former index 2 is
    // found at 1.
    m->materials.erase(m->materials.begin() + idx);
    return true;
}
int oapiSetMaterial(DEVMESHHANDLE hMesh, DWORD, const MATERIAL*) {
    host::visual::ShownMeshPlace place;
    // Only the handle is checked; the index and the material are not read.
    return DeviceMesh(hMesh, place) ? 0 : 3;
}
int oapiSetMaterialEx(DEVMESHHANDLE hMesh, DWORD, MatProp, const oapi::FVECTOR4*) {
    host::visual::ShownMeshPlace place;
    return DeviceMesh(hMesh, place) ? 0 : 3;
}
bool oapiSetMeshProperty(MESHHANDLE hMesh, DWORD, DWORD) {
    return Template(hMesh) != nullptr;
}
bool oapiSetMeshProperty(DEVMESHHANDLE hMesh, DWORD, DWORD) {
    host::visual::ShownMeshPlace place;
    return DeviceMesh(hMesh, place) != nullptr;
}
// Exhaust, reentry and particle textures are names to the host; it draws none.
SURFHANDLE oapiRegisterExhaustTexture(char* name) {
    return oapiLoadTexture(name);
}
SURFHANDLE oapiRegisterReentryTexture(char* name) {
    return oapiLoadTexture(name);
}
SURFHANDLE oapiRegisterParticleTexture(char* name) {
    return oapiLoadTexture(name);
}
// The handle is the stream's address but doesn't say whose it is, so all vessels are searched. The
// pointer is stored, not the value, so the module's variable must outlive the stream.
void oapiParticleSetLevelRef(PSTREAM_HANDLE ph, double* level) {
    if (host::World* w = host::World::Current())
        for (host::Vessel* v : w->Vessels())
            if (v->extras)
                for (auto& s : v->extras->streams)
                    if (s.get() == ph) s->level = level;
}
void oapiSetShowGrapplePoints(bool show) {
    host::api::ShowGrapplePoints() = show;
}
bool oapiGetShowGrapplePoints() {
    return host::api::ShowGrapplePoints();
}
