// The oapi... functions of meshes and visuals.
#include "OrbiterAPI.h"
#include "core/World.h"
#include "visual/MeshLibrary.h"
#include "visual/TemplateUse.h"

namespace {

void Warn(const std::string& message) {
    if (host::World* w = host::World::Current()) w->Warn(message);
}

MESHHANDLE Load(const char* fname, bool global) {
    if (!fname) {
        Warn("oapiLoadMesh: no mesh name");
        return nullptr;
    }
    std::string error;
    MESHHANDLE h = global ? host::visual::LoadGlobalMesh(fname, error)
                          : host::visual::LoadOwnedMesh(fname, error);
    if (!h) Warn(error);
    return h;
}

}  // namespace

MESHHANDLE oapiLoadMeshGlobal(const char* fname) {
    return Load(fname, true);
}
MESHHANDLE oapiLoadMesh(const char* fname) {
    return Load(fname, false);
}

void oapiDeleteMesh(MESHHANDLE hMesh) {
    if (!hMesh) return;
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
    host::World* w = host::World::Current();
    host::Vessel* v = w ? w->Find(hObj) : nullptr;
    return v ? &v->currentVisual : nullptr;
}
