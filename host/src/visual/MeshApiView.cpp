/*
 * Keeps single-precision copies of mesh groups and materials in the API's record types, and
 * carries changes between them and the host's meshes. The copies sit in one map keyed by the
 * mesh's address and are made when GroupView or MaterialView first asks. EditGroup and
 * AppendToGroup change the mesh first and then refill an existing copy, while TakeBackViews goes
 * the other way, from copy to mesh. Writes made straight into a copy must therefore be taken back
 * before an edit or refresh of that group, or the refill overwrites them. ForgetViews has to run
 * before a mesh's address is used for another mesh.
 */
#include "visual/MeshApiView.h"

#include <map>
#include <memory>
#include <vector>

namespace host::visual {
namespace {

// Owns the arrays that group.Vtx and group.Idx point into, so the record is good only as long as
// this object lives.
struct GroupCopy {
    MESHGROUP group{};
    std::vector<NTVERTEX> vertices;
    std::vector<WORD> indices;
};

// Each record has its own allocation: the vectors may grow and move their pointers, but the
// addresses already handed out stay the same.
struct View {
    std::vector<std::unique_ptr<GroupCopy>> groups;
    std::vector<std::unique_ptr<MATERIAL>> materials;
};

std::map<const Mesh*, View>& Views() {
    static std::map<const Mesh*, View> views;
    return views;
}

NTVERTEX ToNtVertex(const MeshVertex& v) {
    NTVERTEX n;
    n.x = float(v.x), n.y = float(v.y), n.z = float(v.z);
    n.nx = float(v.nx), n.ny = float(v.ny), n.nz = float(v.nz);
    n.tu = float(v.u), n.tv = float(v.v);
    return n;
}

// Also used to refill a copy in place. The resize can move the arrays, so Vtx and Idx are set
// again each time; the MESHGROUP itself stays where it is.
void Fill(GroupCopy& gv, const MeshGroup& g) {
    gv.vertices.resize(g.vertices.size());
    for (size_t i = 0; i < g.vertices.size(); ++i) gv.vertices[i] = ToNtVertex(g.vertices[i]);
    gv.indices.resize(g.triangles.size());
    for (size_t i = 0; i < g.triangles.size(); ++i) gv.indices[i] = WORD(g.triangles[i]);
    gv.group.Vtx = gv.vertices.data();
    gv.group.nVtx = DWORD(gv.vertices.size());
    gv.group.Idx = gv.indices.data();
    gv.group.nIdx = DWORD(gv.indices.size());
    // The file's material and texture numbers count from 1 with 0 for none;
    // the API's count from 0 with (DWORD)-1 for none.
    gv.group.MtrlIdx = g.material > 0 ? DWORD(g.material - 1) : DWORD(-1);
    gv.group.TexIdx = g.texture > 0 ? DWORD(g.texture - 1) : DWORD(-1);
    gv.group.UsrFlag = g.flags;
    gv.group.zBias = WORD(g.zBias);
    gv.group.Flags = 0;
}

// Copies only the groups the view does not have yet, which picks up those added by AppendGroup
// since the last call. Groups already copied are left alone, so what a module wrote into them
// survives.
View& ViewOf(const Mesh& mesh) {
    View& view = Views()[&mesh];
    while (view.groups.size() < mesh.groups.size()) {
        auto gv = std::make_unique<GroupCopy>();
        Fill(*gv, mesh.groups[view.groups.size()]);
        view.groups.push_back(std::move(gv));
    }
    return view;
}

}  // namespace

MeshVertex FromNtVertex(const NTVERTEX& n) {
    MeshVertex v;
    v.x = n.x, v.y = n.y, v.z = n.z;
    v.nx = n.nx, v.ny = n.ny, v.nz = n.nz;
    v.u = n.tu, v.v = n.tv;
    return v;
}

MESHGROUP* GroupView(const Mesh& mesh, DWORD idx) {
    // Tested before ViewOf, so that a bad index does not create a view.
    if (idx >= mesh.groups.size()) return nullptr;
    return &ViewOf(mesh).groups[idx]->group;
}

MATERIAL* MaterialView(const Mesh& mesh, DWORD idx) {
    if (idx >= mesh.materials.size()) return nullptr;
    View& view = Views()[&mesh];
    // Materials are copied once, all together on the first request, and then handed out from the
    // same place.
    while (view.materials.size() < mesh.materials.size()) {
        const MeshMaterial& m = mesh.materials[view.materials.size()];
        auto mat = std::make_unique<MATERIAL>();
        mat->diffuse = {m.diffuse[0], m.diffuse[1], m.diffuse[2], m.diffuse[3]};
        mat->ambient = {m.ambient[0], m.ambient[1], m.ambient[2], m.ambient[3]};
        mat->specular = {m.specular[0], m.specular[1], m.specular[2], m.specular[3]};
        mat->emissive = {m.emissive[0], m.emissive[1], m.emissive[2], m.emissive[3]};
        mat->power = m.power;
        view.materials.push_back(std::move(mat));
    }
    return view.materials[idx].get();
}

// Reads back vertices only; indices, flags and materials in the view are not looked at. A mesh
// without a view is left as it is.
void TakeBackViews(Mesh& mesh) {
    auto it = Views().find(&mesh);
    if (it == Views().end()) return;
    for (size_t g = 0; g < it->second.groups.size() && g < mesh.groups.size(); ++g) {
        const GroupCopy& gv = *it->second.groups[g];
        MeshGroup& group = mesh.groups[g];
        // With differing counts the copy does not describe the group's present vertices, so the
        // group is passed over.
        if (gv.vertices.size() != group.vertices.size()) continue;
        bool same = true;
        for (size_t i = 0; same && i < gv.vertices.size(); ++i) {
            // The comparison is made in single precision. A double such as 0.1 differs from its
            // float copy even when nobody wrote to it, and comparing them directly would round
            // every untouched group.
            const NTVERTEX n = ToNtVertex(group.vertices[i]);
            same = n.x == gv.vertices[i].x && n.y == gv.vertices[i].y && n.z == gv.vertices[i].z &&
                   n.nx == gv.vertices[i].nx && n.ny == gv.vertices[i].ny &&
                   n.nz == gv.vertices[i].nz && n.tu == gv.vertices[i].tu &&
                   n.tv == gv.vertices[i].tv;
        }
        if (same) continue;
        // One changed vertex is enough for the whole group to take the view's rounded values.
        for (size_t i = 0; i < gv.vertices.size(); ++i)
            group.vertices[i] = FromNtVertex(gv.vertices[i]);
    }
}

int EditGroup(Mesh& mesh, DWORD idx, const GROUPEDITSPEC& edit) {
    if (idx >= mesh.groups.size()) return -1;
    MeshGroup& g = mesh.groups[idx];
    // Set comes before add and delete, so the three combine in one call: set 1, add 4 and delete 1
    // leave 4.
    if (edit.flags & GRPEDIT_SETUSERFLAG) g.flags = edit.UsrFlag;
    if (edit.flags & GRPEDIT_ADDUSERFLAG) g.flags |= edit.UsrFlag;
    if (edit.flags & GRPEDIT_DELUSERFLAG) g.flags &= ~edit.UsrFlag;
    if ((edit.flags & GRPEDIT_VTXMOD) && edit.Vtx) {
        for (DWORD k = 0; k < edit.nVtx; ++k) {
            // Without vIdx, record k goes to vertex k. With vIdx = {7, 2}, Vtx[0] goes to vertex 7
            // and Vtx[1] to vertex 2.
            const DWORD i = edit.vIdx ? edit.vIdx[k] : k;
            // An index past the end skips that record alone; the others still apply and the call
            // still returns 0.
            if (i >= g.vertices.size()) continue;
            MeshVertex& v = g.vertices[i];
            const NTVERTEX& n = edit.Vtx[k];
            const DWORD f = edit.flags;
            if (f & GRPEDIT_VTXCRDX) v.x = n.x;
            if (f & GRPEDIT_VTXCRDY) v.y = n.y;
            if (f & GRPEDIT_VTXCRDZ) v.z = n.z;
            if (f & GRPEDIT_VTXNMLX) v.nx = n.nx;
            if (f & GRPEDIT_VTXNMLY) v.ny = n.ny;
            if (f & GRPEDIT_VTXNMLZ) v.nz = n.nz;
            if (f & GRPEDIT_VTXTEXU) v.u = n.tu;
            if (f & GRPEDIT_VTXTEXV) v.v = n.tv;
            if (f & GRPEDIT_VTXCRDADDX) v.x += n.x;
            if (f & GRPEDIT_VTXCRDADDY) v.y += n.y;
            if (f & GRPEDIT_VTXCRDADDZ) v.z += n.z;
            if (f & GRPEDIT_VTXNMLADDX) v.nx += n.nx;
            if (f & GRPEDIT_VTXNMLADDY) v.ny += n.ny;
            if (f & GRPEDIT_VTXNMLADDZ) v.nz += n.nz;
            if (f & GRPEDIT_VTXTEXADDU) v.u += n.tu;
            if (f & GRPEDIT_VTXTEXADDV) v.v += n.tv;
        }
    }
    // Only a copy that exists is refilled; otherwise the next GroupView makes it from the edited
    // mesh.
    if (auto it = Views().find(&mesh); it != Views().end() && idx < it->second.groups.size())
        Fill(*it->second.groups[idx], g);
    return 0;
}

// A null vtx or idx adds none of that sort. The view is not touched here, as ViewOf copies the new
// group when next asked.
DWORD AppendGroup(Mesh& mesh, const NTVERTEX* vtx, DWORD nvtx, const WORD* idx, DWORD nidx,
                  DWORD material, DWORD texture) {
    MeshGroup g;
    for (DWORD i = 0; vtx && i < nvtx; ++i) g.vertices.push_back(FromNtVertex(vtx[i]));
    for (DWORD i = 0; idx && i < nidx; ++i) g.triangles.push_back(idx[i]);
    // Back to numbers that count from 1: 2 becomes 3, and (DWORD)-1 becomes 0.
    g.material = material == DWORD(-1) ? 0 : int(material) + 1;
    g.texture = texture == DWORD(-1) ? 0 : int(texture) + 1;
    mesh.groups.push_back(std::move(g));
    return DWORD(mesh.groups.size() - 1);
}

bool AppendToGroup(Mesh& mesh, DWORD grp, const NTVERTEX* vtx, DWORD nvtx, const WORD* idx,
                   DWORD nidx) {
    if (grp >= mesh.groups.size()) return false;
    MeshGroup& g = mesh.groups[grp];
    // Taken before the new vertices go in. In a group of 4 vertices, a block's triangle 0, 1, 2 is
    // stored as 4, 5, 6.
    const unsigned base = unsigned(g.vertices.size());
    for (DWORD i = 0; vtx && i < nvtx; ++i) g.vertices.push_back(FromNtVertex(vtx[i]));
    for (DWORD i = 0; idx && i < nidx; ++i) g.triangles.push_back(base + idx[i]);
    if (auto it = Views().find(&mesh); it != Views().end() && grp < it->second.groups.size())
        Fill(*it->second.groups[grp], g);
    return true;
}

void RefreshViews(const Mesh& mesh) {
    auto it = Views().find(&mesh);
    if (it == Views().end()) return;
    for (size_t g = 0; g < it->second.groups.size() && g < mesh.groups.size(); ++g)
        Fill(*it->second.groups[g], mesh.groups[g]);
}

// Frees the records, so pointers from GroupView and MaterialView for this mesh end here.
void ForgetViews(const Mesh& mesh) {
    Views().erase(&mesh);
}

}  // namespace host::visual
