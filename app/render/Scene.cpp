/*
 * Collects the triangles to draw, as batches of one material in the pictured vessel's frame.
 * BuildScene walks the world's vessels and works out a Placement for each; AddVessel picks the
 * meshes the view shows, and AddGroup turns their groups into batches. Frame then measures the
 * pictured vessel's own batches for the camera, so it has to follow the gathering. The ground
 * plane, its marks and the cockpit camera are filled in last.
 */
#include "render/Scene.h"

#include <algorithm>
#include <cmath>

#include "core/World.h"
#include "physics/VectorMath.h"
#include "visual/Mesh.h"

namespace simhost::render {
namespace {
using namespace host::physics;

constexpr WORD kExternalBit = MESHVIS_EXTERNAL;  // shown from outside
constexpr WORD kCockpitBits = MESHVIS_COCKPIT | MESHVIS_VC;

// Only the pictured vessel in the cockpit view is tested against the cockpit bits; its neighbours
// are seen from outside even then.
bool Shown(WORD mode, bool ownInCockpit) {
    return ownInCockpit ? (mode & kCockpitBits) != 0 : (mode & kExternalBit) != 0;
}

Colour ColourOf(const float c[4]) {
    return {c[0], c[1], c[2], c[3]};
}

// Turns a point of another vessel's frame into the pictured vessel's frame.
struct Placement {
    MATRIX3 R;      // other frame -> pictured frame
    VECTOR3 shift;  // the other vessel's origin in the pictured frame
    VECTOR3 Point(const VECTOR3& p) const { return Mul(R, p) + shift; }
};

// The rotation matrices take a vessel's frame to the global one, and a transposed rotation is its
// inverse. A point p of the other vessel lies at Ro p + po globally, hence at Rt^T Ro p + Rt^T (po
// - pt) in the target's frame: the two parts returned.
Placement PlacementOf(VESSEL& target, VESSEL& other) {
    MATRIX3 Rt, Ro;
    VECTOR3 pt, po;
    target.GetRotationMatrix(Rt);
    other.GetRotationMatrix(Ro);
    target.GetGlobalPos(pt);
    other.GetGlobalPos(po);
    return {Mul(Transpose(Rt), Ro), TMul(Rt, po - pt)};
}

void Push(std::vector<float>& out, const VECTOR3& v) {
    out.push_back(static_cast<float>(v.x));
    out.push_back(static_cast<float>(v.y));
    out.push_back(static_cast<float>(v.z));
}

void AddGroup(const host::Mesh& mesh, const host::MeshGroup& g, const VECTOR3& offset,
              const Placement& at, bool own, Scene& scene) {
    if (g.triangles.empty()) return;
    Batch b;
    b.own = own;
    // Material numbers count from 1, so 1 picks materials[0]; 0 or a number past the list leaves
    // the batch's default white.
    if (g.material > 0 && static_cast<size_t>(g.material) <= mesh.materials.size()) {
        const host::MeshMaterial& m = mesh.materials[static_cast<size_t>(g.material) - 1];
        b.diffuse = ColourOf(m.diffuse);
        b.ambient = ColourOf(m.ambient);
        b.emissive = ColourOf(m.emissive);
    } else {
        // A Colour starts as white, which as emission would make the group glow at full
        // brightness.
        b.emissive = {0, 0, 0, 1};
    }
    const size_t n = g.vertices.size();
    for (size_t i = 0; i + 2 < g.triangles.size(); i += 3) {
        const unsigned ia = g.triangles[i], ib = g.triangles[i + 1], ic = g.triangles[i + 2];
        if (ia >= n || ib >= n || ic >= n) continue;  // a face past the vertices is not drawn
        const host::MeshVertex* v[3] = {&g.vertices[ia], &g.vertices[ib], &g.vertices[ic]};
        VECTOR3 p[3];
        // The mesh offset is in its own vessel's frame, so it is added before the placement turns
        // and shifts the point. Normals are directions and are only turned.
        for (int k = 0; k < 3; ++k) p[k] = at.Point(_V(v[k]->x, v[k]->y, v[k]->z) + offset);
        VECTOR3 face = Cross(p[1] - p[0], p[2] - p[0]);
        for (int k = 0; k < 3; ++k) {
            VECTOR3 nrm = Mul(at.R, _V(v[k]->nx, v[k]->ny, v[k]->nz));
            // Meshes without normals get the face's, in this frame's handedness.
            if (Length(nrm) < 1e-9) nrm = -face;
            Push(b.positions, p[k]);
            // A face without area has a zero cross product, so a missing normal may still have no
            // length here; the fixed direction avoids dividing by zero.
            Push(b.normals, Length(nrm) > 1e-12 ? Unit(nrm) : _V(0, 1, 0));
        }
    }
    // A group whose faces were all skipped adds no batch, so an empty list does mean that nothing
    // is shown.
    if (!b.positions.empty()) scene.batches.push_back(std::move(b));
}

// Every mesh of one vessel that the view shows, from its current visual.
void AddVessel(host::Vessel& vessel, const Placement& at, bool own, View view, Scene& scene) {
    VESSEL* iface = vessel.Interface();
    VISHANDLE* vis = oapiObjectVisualPtr(vessel.Handle());
    // A vessel without a visual adds nothing, and this is no error.
    if (!iface || !vis || !*vis) return;
    const bool ownInCockpit = own && view == View::Cockpit;
    for (UINT i = 0; i < iface->GetMeshCount(); ++i) {
        if (!Shown(iface->GetMeshVisibilityMode(i), ownInCockpit)) continue;
        const auto* mesh = static_cast<const host::Mesh*>(iface->GetMesh(*vis, i));
        VECTOR3 offset = _V(0, 0, 0);
        if (!mesh || !iface->GetMeshOffset(i, offset)) continue;
        for (const host::MeshGroup& g : mesh->groups) AddGroup(*mesh, g, offset, at, own, scene);
    }
}

// Takes the box round the pictured vessel's vertices and the sphere through its corners. A box of
// 4 by 2 by 4 m has a diagonal of 6 m, so the radius is 3 m; tiny vessels get at least 0.5 m. With
// no own mesh the Scene's defaults stay.
void Frame(Scene& scene) {
    VECTOR3 lo = _V(1e30, 1e30, 1e30), hi = _V(-1e30, -1e30, -1e30);
    bool any = false;
    for (const Batch& b : scene.batches) {
        if (!b.own) continue;
        for (size_t i = 0; i + 2 < b.positions.size(); i += 3) {
            for (int k = 0; k < 3; ++k) {
                lo.data[k] = std::min(lo.data[k], static_cast<double>(b.positions[i + k]));
                hi.data[k] = std::max(hi.data[k], static_cast<double>(b.positions[i + k]));
            }
            any = true;
        }
    }
    if (!any) return;
    scene.centre = 0.5 * (lo + hi);
    scene.radius_m = std::max(0.5, 0.5 * Length(hi - lo));
}

}  // namespace

// An unknown name leaves `view` as it was.
bool ParseView(std::string_view name, View& view) {
    static const struct {
        const char* name;
        View view;
    } kViews[] = {{"exterior", View::Exterior},
                  {"cockpit", View::Cockpit},
                  {"top", View::Top},
                  {"side", View::Side},
                  {"front", View::Front}};
    for (const auto& v : kViews) {
        if (name == v.name) return view = v.view, true;
    }
    return false;
}

bool BuildScene(host::World& world, host::Vessel& target, View view, Scene& scene,
                std::string& error) {
    VESSEL* self = target.Interface();
    if (!self) {
        error = target.Name() + " has no vessel interface";
        return false;
    }
    scene = Scene();
    for (host::Vessel* v : world.Vessels()) {
        if (!v->Interface()) continue;
        const bool own = v == &target;
        Placement at =
            own ? Placement{Identity(), _V(0, 0, 0)} : PlacementOf(*self, *v->Interface());
        // Measured between the vessels' origins, not their hulls; one at exactly kNearby_m is
        // still included.
        if (!own && Length(at.shift) > kNearby_m) continue;
        AddVessel(*v, at, own, view, scene);
    }
    Frame(scene);

    VECTOR3 pos;
    MATRIX3 R;
    self->GetGlobalPos(pos);
    self->GetRotationMatrix(R);
    // The global position serves as the up direction, which takes the centre of the body below to
    // be the global origin; the transposed rotation brings it into the vessel's frame.
    scene.groundUp = Unit(TMul(R, pos));
    scene.groundHeight_m = self->GetAltitude();
    // Needs the up direction and height set just above.
    scene.marks = FindGroundMarks(world, target, scene.groundUp, scene.groundHeight_m);
    self->GetCameraOffset(scene.cameraOffset);
    self->GetCameraDefaultDirection(scene.cameraDirection);
    if (scene.batches.empty()) {
        error = target.Name() + " shows no mesh in this view";
        return false;
    }
    return true;
}

}  // namespace simhost::render
