// The visuals of one vessel and what keeps them in step with its meshes and
// animations. A new visual shares every mesh of the vessel; a mesh added or
// removed later is added to or removed from each visual. Animation states are
// only recorded when they change (AnimationChanged); ShownMesh brings a
// visual's mesh up to date when somebody reads or draws it.
#pragma once

#include <cstdint>

#include "OrbiterAPI.h"
#include "visual/Animation.h"
#include "visual/Visual.h"

namespace host {
class Vessel;
}

namespace host::visual {

inline VISHANDLE ToVisHandle(unsigned serial) {
    return reinterpret_cast<VISHANDLE>(static_cast<uintptr_t>(serial));
}
inline unsigned ToVisSerial(VISHANDLE h) {
    return static_cast<unsigned>(reinterpret_cast<uintptr_t>(h));
}

// Builds a new visual of the vessel and returns it; the first visual becomes
// the current one. No callback is made.
Visual& AddVisual(Vessel& v);
// Removes a visual; false when the vessel has no such visual. No callback is made.
bool RemoveVisual(Vessel& v, VISHANDLE vis);
// How many visuals were removed in this process: while it and a world's count
// of vessels made stand still, none of its vessels can have lost its visual.
uint64_t VisualsRemoved();
Visual* FindVisual(Vessel& v, VISHANDLE vis);

// Mesh index idx of the vessel was set (added or inserted): every visual shows
// the new mesh, moved by the animation components on that index as they stand.
void MeshSet(Vessel& v, unsigned idx);
// Mesh index idx was emptied.
void MeshCleared(Vessel& v, unsigned idx);

// An animation state or the set of components changed: visuals catch up when read.
void AnimationChanged(Vessel& v);

// Mesh idx of the visual with every animation change and every transform of
// that visual applied, in their order; null where the index is empty. A
// renderer asks for the meshes it draws (not for hidden ones), every frame:
// the mesh is brought up to date only when something changed since.
Mesh* ShownMesh(Vessel& v, Visual& vis, unsigned idx);

// Moves groups of one visual's mesh as a MeshgroupTransform asks (a negative
// group: every group); false for an empty index, a group the mesh does not have
// or an unknown kind. Later animation changes act on the moved groups.
bool TransformGroups(Vessel& v, Visual& vis, const MESHGROUP_TRANSFORM& mt);

}  // namespace host::visual
