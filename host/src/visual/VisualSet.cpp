/*
 * Gives each visual its own moved view of the vessel's shared meshes. An animation change only
 * raises a counter on the vessel. When ShownMesh finds that counter different from the one a mesh
 * last saw, it gathers the components per group and rebuilds the groups whose steps differ.
 * TransformGroups edits that result and makes it the group's new base. The serial counter and
 * scratch lists are process-wide and take no lock, so calls must not overlap between threads.
 */
#include "visual/VisualSet.h"

#include <algorithm>

#include "core/Vessel.h"
#include "visual/GroupTransform.h"

namespace host::visual {
namespace {

// Starts at 1, so serial 0, the null handle, belongs to no visual.
unsigned g_nextSerial = 1;  // process-wide, so no two visuals ever share a handle
uint64_t g_visualsRemoved = 0;

// A component due on a group, with its step as read during collection. The pointer is borrowed
// from the vessel's animations, so it must not be used once those change.
struct Pending {
    const AnimationComponent* component;
    ComponentStep step;
};

// The components on each group of one mesh, in animation order. Kept between
// calls so that bringing a mesh up to date allocates nothing once warm.
std::vector<std::vector<Pending>>& PendingByGroup(size_t groupCount) {
    static std::vector<std::vector<Pending>> byGroup;
    if (byGroup.size() < groupCount) byGroup.resize(groupCount);
    // The lists are reused, so a result lasts only until the next call. Lists past groupCount may
    // still hold entries of an earlier, larger mesh; callers must stay below groupCount.
    for (size_t g = 0; g < groupCount; ++g) byGroup[g].clear();
    return byGroup;
}

// The components that move a group: those that list it, each followed by its
// parents, whose movement carries the group along after its own.
void CollectPending(const Vessel& v, unsigned idx, size_t groupCount,
                    std::vector<std::vector<Pending>>& byGroup) {
    auto push = [](std::vector<Pending>& list, const AnimationComponent* c) {
        list.push_back({c, {c->serial, c->applied}});
        for (const AnimationComponent* p = c->parent; p; p = p->parent)
            list.push_back({p, {p->serial, p->applied}});
    };
    for (const auto& anim : v.animations) {
        for (const auto& c : anim->components) {
            const MGROUP_TRANSFORM* r = c->transform;
            if (!r || r->mesh != idx) continue;
            // A record without a group list moves the whole mesh.
            if (!r->grp || r->ngrp == 0) {
                for (size_t g = 0; g < groupCount; ++g) push(byGroup[g], c.get());
                continue;
            }
            for (UINT i = 0; i < r->ngrp; ++i) {
                if (r->grp[i] < groupCount) push(byGroup[r->grp[i]], c.get());
            }
        }
    }
}

// A component missing from the list counts as 0.0, so its whole present share is still to be
// applied. The first match is enough: repeats within one snapshot carry the same fraction.
double FractionIn(const std::vector<ComponentStep>& steps, uint64_t component) {
    for (const ComponentStep& s : steps) {
        if (s.component == component) return s.fraction;
    }
    return 0.0;
}

// Order counts as well, since the same transforms applied in another order can end elsewhere.
bool SameSteps(const std::vector<ComponentStep>& shown, const std::vector<Pending>& pending) {
    if (shown.size() != pending.size()) return false;
    for (size_t i = 0; i < shown.size(); ++i) {
        if (!(shown[i] == pending[i].step)) return false;
    }
    return true;
}

// Rebuilds one group from its base with each component's share, in order, so
// that any sequence of changes shows what setting them all at once would. A
// group no component moves shares its base instead of holding a copy.
void UpdateGroup(const Mesh& source, Mesh& shown, VisualGroup& vg, size_t g,
                 const std::vector<Pending>& pending) {
    if (SameSteps(vg.shown, pending)) return;
    const SharedArray<MeshVertex>& base = vg.ownBase ? vg.baseVertices : source.groups[g].vertices;
    MeshGroup& out = shown.groups[g];
    bool moved = false;
    for (const Pending& p : pending) {
        // With 0.4 already in the base and the component now at 0.7, only 0.3 is applied; back at
        // 0.4 the delta is 0 and the base shows as it is.
        const double delta = p.step.fraction - FractionIn(vg.base, p.step.component);
        GroupTransform t;
        if (delta == 0.0 || !p.component->transform ||
            !FromAnimationRecord(*p.component->transform, delta, t))
            continue;
        // Copied before the first move, because out may still share its vertices with the base,
        // which must stay unmoved for the next rebuild.
        if (!moved) out.vertices.CopyFrom(base);
        moved = true;
        Apply(t, out);
    }
    if (!moved) out.vertices = base;
    vg.shown.clear();
    // Steps that moved nothing are recorded too, so that SameSteps can match the full list next
    // time.
    for (const Pending& p : pending) vg.shown.push_back(p.step);
}

void Reset(VisualMesh& vm, std::shared_ptr<const Mesh> source) {
    vm = VisualMesh();
    vm.source = std::move(source);
}

std::shared_ptr<const Mesh> SourceOf(const Vessel& v, unsigned idx) {
    const auto& entries = v.meshes.entries;
    if (idx >= entries.size() || !entries[idx].present) return nullptr;
    return entries[idx].mesh;
}

// Must follow each change to the list: a second visual leaves the first current, and removing the
// first passes the role to the next, or to null when none is left.
void RefreshCurrent(Vessel& v) {
    v.currentVisual = v.visuals.empty() ? nullptr : ToVisHandle(v.visuals.front().serial);
}

}  // namespace

Visual& AddVisual(Vessel& v) {
    Visual vis;
    vis.serial = g_nextSerial++;
    vis.meshes.resize(v.meshes.entries.size());
    for (unsigned i = 0; i < vis.meshes.size(); ++i) vis.meshes[i].source = SourceOf(v, i);
    v.visuals.push_back(std::move(vis));
    RefreshCurrent(v);
    return v.visuals.back();
}

// The handle is only a number and is not dereferenced, so one that outlived its visual is simply
// not found.
bool RemoveVisual(Vessel& v, VISHANDLE h) {
    unsigned serial = ToVisSerial(h);
    auto it = std::find_if(v.visuals.begin(), v.visuals.end(),
                           [serial](const Visual& vis) { return vis.serial == serial; });
    if (it == v.visuals.end()) return false;
    v.visuals.erase(it);
    ++g_visualsRemoved;
    RefreshCurrent(v);
    return true;
}

uint64_t VisualsRemoved() {
    return g_visualsRemoved;
}

Visual* FindVisual(Vessel& v, VISHANDLE h) {
    unsigned serial = ToVisSerial(h);
    for (Visual& vis : v.visuals) {
        if (vis.serial == serial) return &vis;
    }
    return nullptr;
}

void MeshSet(Vessel& v, unsigned idx) {
    for (Visual& vis : v.visuals) {
        // Setting index 3 on a visual with 2 slots makes 4, and slot 2 stays empty.
        if (vis.meshes.size() <= idx) vis.meshes.resize(idx + 1);
        // Drops the visual's earlier TransformGroups edits with the old mesh; a pointer ShownMesh
        // gave out for it must not be used afterwards.
        Reset(vis.meshes[idx], SourceOf(v, idx));
    }
}

void MeshCleared(Vessel& v, unsigned idx) {
    for (Visual& vis : v.visuals) {
        if (idx < vis.meshes.size()) Reset(vis.meshes[idx], nullptr);
    }
}

void AnimationChanged(Vessel& v) {
    ++v.animationChange;
}

Mesh* ShownMesh(Vessel& v, Visual& vis, unsigned idx) {
    if (idx >= vis.meshes.size() || !vis.meshes[idx].source) return nullptr;
    VisualMesh& vm = vis.meshes[idx];
    const Mesh& source = *vm.source;
    if (!vm.shown) {
        vm.shown = std::make_unique<Mesh>(source);  // the groups share the loaded vertices
        vm.groups.assign(source.groups.size(), VisualGroup());
        // Nothing is applied yet: unless the vessel's counter is itself still 0, the test below
        // fails and the components' present steps are worked in.
        vm.seenChange = 0;
    }
    if (vm.seenChange == v.animationChange) return vm.shown.get();
    vm.seenChange = v.animationChange;
    const size_t groupCount = source.groups.size();
    auto& pending = PendingByGroup(groupCount);
    CollectPending(v, idx, groupCount, pending);
    for (size_t g = 0; g < groupCount; ++g)
        UpdateGroup(source, *vm.shown, vm.groups[g], g, pending[g]);
    return vm.shown.get();
}

bool TransformGroups(Vessel& v, Visual& vis, const MESHGROUP_TRANSFORM& mt) {
    // Tested before the cast, which would turn a negative number into a huge index.
    if (mt.nmesh < 0) return false;
    const unsigned idx = static_cast<unsigned>(mt.nmesh);
    const int group = mt.ngrp < 0 ? -1 : mt.ngrp;
    GroupTransform t;
    // Brings the groups up to date first, so that the transform lands on the current animation
    // state and vg.shown describes the very vertices being edited.
    Mesh* mesh = ShownMesh(v, vis, idx);
    if (!mesh || !FromMeshgroupTransform(mt, t)) return false;
    // The refusals all come before the loop, so false means that no group was transformed.
    if (group >= 0 && static_cast<size_t>(group) >= mesh->groups.size()) return false;
    VisualMesh& vm = vis.meshes[idx];
    const size_t first = group < 0 ? 0 : static_cast<size_t>(group);
    const size_t last = group < 0 ? mesh->groups.size() : first + 1;
    for (size_t g = first; g < last; ++g) {
        Apply(t, mesh->groups[g]);
        // The moved group is the new base: later animation changes act on it.
        VisualGroup& vg = vm.groups[g];
        vg.baseVertices = mesh->groups[g].vertices;
        vg.ownBase = true;
        // Notes which steps those vertices already contain; without this UpdateGroup would apply
        // them a second time.
        vg.base = vg.shown;
    }
    return true;
}

}  // namespace host::visual
