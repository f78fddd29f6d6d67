#include "visual/VisualSet.h"

#include <algorithm>

#include "core/Vessel.h"
#include "visual/GroupTransform.h"

namespace host::visual {
namespace {

unsigned g_nextSerial = 1;  // process-wide, so no two visuals ever share a handle

void ApplyToMesh(const AnimationComponent& c, double fraction, Mesh& mesh) {
    GroupTransform t;
    if (!c.transform || !FromAnimationRecord(*c.transform, fraction, t)) return;
    const MGROUP_TRANSFORM& r = *c.transform;
    if (!r.grp || r.ngrp == 0) {
        for (MeshGroup& g : mesh.groups) Apply(t, g);
        return;
    }
    for (UINT i = 0; i < r.ngrp; ++i) {
        if (r.grp[i] < mesh.groups.size()) Apply(t, mesh.groups[r.grp[i]]);
    }
}

Mesh* MeshOf(Visual& vis, unsigned idx) {
    return idx < vis.meshes.size() ? vis.meshes[idx].get() : nullptr;
}

// A fresh copy of mesh idx in one visual, showing every animation as it stands.
void RebuildMesh(const Vessel& v, Visual& vis, unsigned idx) {
    if (vis.meshes.size() <= idx) vis.meshes.resize(idx + 1);
    const auto& entries = v.meshes.entries;
    if (idx >= entries.size() || !entries[idx].present || !entries[idx].mesh) {
        vis.meshes[idx].reset();
        return;
    }
    vis.meshes[idx] = std::make_unique<Mesh>(*entries[idx].mesh);
    for (const auto& anim : v.animations) {
        for (const auto& c : anim->components) {
            if (c->applied != 0.0 && c->transform && c->transform->mesh == idx)
                ApplyToMesh(*c, c->applied, *vis.meshes[idx]);
        }
    }
}

void RefreshCurrent(Vessel& v) {
    v.currentVisual = v.visuals.empty() ? nullptr : ToVisHandle(v.visuals.front().serial);
}

}  // namespace

Visual& AddVisual(Vessel& v) {
    Visual vis;
    vis.serial = g_nextSerial++;
    for (unsigned i = 0; i < v.meshes.entries.size(); ++i) RebuildMesh(v, vis, i);
    v.visuals.push_back(std::move(vis));
    RefreshCurrent(v);
    return v.visuals.back();
}

bool RemoveVisual(Vessel& v, VISHANDLE h) {
    unsigned serial = ToVisSerial(h);
    auto it = std::find_if(v.visuals.begin(), v.visuals.end(),
                           [serial](const Visual& vis) { return vis.serial == serial; });
    if (it == v.visuals.end()) return false;
    v.visuals.erase(it);
    RefreshCurrent(v);
    return true;
}

Visual* FindVisual(Vessel& v, VISHANDLE h) {
    unsigned serial = ToVisSerial(h);
    for (Visual& vis : v.visuals) {
        if (vis.serial == serial) return &vis;
    }
    return nullptr;
}

void MeshSet(Vessel& v, unsigned idx) {
    for (Visual& vis : v.visuals) RebuildMesh(v, vis, idx);
}

void MeshCleared(Vessel& v, unsigned idx) {
    for (Visual& vis : v.visuals) {
        if (idx < vis.meshes.size()) vis.meshes[idx].reset();
    }
}

void ApplyComponent(Vessel& v, const AnimationComponent& c, double fraction) {
    if (!c.transform || fraction == 0.0) return;
    for (Visual& vis : v.visuals) {
        if (Mesh* m = MeshOf(vis, c.transform->mesh)) ApplyToMesh(c, fraction, *m);
    }
}

}  // namespace host::visual
