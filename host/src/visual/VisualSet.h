// The visuals of one vessel and what keeps them in step with its meshes and
// animations: a new visual copies every mesh and shows every animation where it
// stands; a mesh added or removed later is added to or removed from each visual.
#pragma once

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

// Builds a new visual of the vessel (its mesh copies with every animation applied)
// and returns it; the first visual becomes the current one. No callback is made.
Visual& AddVisual(Vessel& v);
// Removes a visual; false when the vessel has no such visual. No callback is made.
bool RemoveVisual(Vessel& v, VISHANDLE vis);
Visual* FindVisual(Vessel& v, VISHANDLE vis);

// Mesh index idx of the vessel was set (added or inserted): every visual gets a
// fresh copy, moved by the animation components on that mesh as they stand.
void MeshSet(Vessel& v, unsigned idx);
// Mesh index idx was emptied.
void MeshCleared(Vessel& v, unsigned idx);

// Moves the groups of one component by `fraction` of its full transform in every visual.
void ApplyComponent(Vessel& v, const AnimationComponent& c, double fraction);

}  // namespace host::visual
