/*
 * Finds which vessel, visual and mesh index a mesh handle belongs to, and edits a group of that
 * mesh so that the edit outlasts later animation.
 */
#include "visual/VisualEdit.h"

#include "core/Vessel.h"
#include "core/World.h"
#include "visual/MeshApiView.h"
#include "visual/VisualSet.h"

namespace host::visual {

bool FindShownMesh(World& world, const void* handle, ShownMeshPlace& place) {
    if (!handle) return false;
    for (Vessel* v : world.Vessels()) {
        for (Visual& vis : v->visuals) {
            for (unsigned i = 0; i < vis.meshes.size(); ++i) {
                if (vis.meshes[i].shown.get() != handle) continue;
                place = {v, &vis, i};
                return true;
            }
        }
    }
    return false;
}

int EditShownGroup(const ShownMeshPlace& place, DWORD grp, const GROUPEDITSPEC& edit) {
    Mesh* mesh = ShownMesh(*place.vessel, *place.visual, place.index);
    if (!mesh) return -2;
    const int result = EditGroup(*mesh, grp, edit);
    // A failed edit returns before the base is touched.
    if (result != 0) return result;
    // The edited group is the new base: later animation changes act on it.
    VisualGroup& vg = place.visual->meshes[place.index].groups[grp];
    vg.baseVertices = mesh->groups[grp].vertices;
    vg.ownBase = true;
    // The vertices just taken as base already contain the movement of the shown components;
    // recording them here keeps it from being applied twice.
    vg.base = vg.shown;
    return 0;
}

}  // namespace host::visual
