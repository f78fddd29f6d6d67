// One visual of a vessel. Animations act on every visual of the vessel;
// MeshgroupTransform on the one it is given.
//
// A visual shares the loaded meshes: its own mesh is made only when somebody
// reads it (GetMesh, a render, a test), and its groups share the loaded
// vertices until one is moved. Animation changes are recorded on the vessel
// and brought into a visual's mesh when it is read, once per change. Copies
// keep the mesh's own coordinates; the mesh offset is applied when drawn.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "visual/Mesh.h"

namespace host {

// One component's share of a group's movement: the fraction of its full
// transform, by the component's serial.
struct ComponentStep {
    uint64_t component = 0;
    double fraction = 0.0;
    bool operator==(const ComponentStep&) const = default;
};

// What one group of a visual's mesh shows: its base (the loaded group, or its
// own vertices after a MeshgroupTransform) moved by each component in order.
struct VisualGroup {
    std::vector<ComponentStep> shown;  // components applied to the shown vertices
    std::vector<ComponentStep> base;   // components already in the base vertices
    bool ownBase = false;
    SharedArray<MeshVertex> baseVertices;  // the base when ownBase
};

struct VisualMesh {
    std::shared_ptr<const Mesh> source;  // the loaded mesh; null where the index is empty
    // The visual's own mesh, made on the first read; it stays at its address
    // while the index keeps its mesh, so GetMesh handles stay valid.
    std::unique_ptr<Mesh> shown;
    std::vector<VisualGroup> groups;
    uint64_t seenChange = 0;  // the vessel's animation change it shows; 0 none yet
};

struct Visual {
    unsigned serial = 0;             // VISHANDLE value: unique in the process, never 0
    std::vector<VisualMesh> meshes;  // by mesh index
};

}  // namespace host
