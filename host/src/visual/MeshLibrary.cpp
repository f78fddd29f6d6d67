#include "visual/MeshLibrary.h"

#include <filesystem>
#include <iterator>
#include <map>

#include "platform/SimPath.h"
#include "visual/MeshFile.h"

namespace host::visual {
namespace {

struct Library {
    std::map<std::string, std::shared_ptr<const Mesh>> globalByFile;  // by absolute path
    // The same meshes by the name they were asked for in a simulator directory,
    // so that a mesh asked for again is found before its path is resolved.
    std::map<std::string, const Mesh*> globalByName;
    std::map<const void*, std::shared_ptr<const Mesh>> byHandle;  // every handle given out
    std::map<const void*, bool> owned;                            // handles of LoadOwnedMesh
    // Released handles whose templates vessels still use: found while they last.
    std::map<const void*, std::weak_ptr<const Mesh>> released;
};

Library& Lib() {
    static Library lib;  // process-wide, like the simulator's mesh manager
    return lib;
}

std::string SimPathOf(std::string_view name) {
    return "Meshes\\" + std::string(name) + ".msh";
}

std::shared_ptr<const Mesh> Read(std::string_view name, std::string& resolvedOut,
                                 std::string& error) {
    std::string simPath = SimPathOf(name);
    if (!platform::ResolveSimPath(simPath, resolvedOut)) {
        error = simPath + ": no such mesh file";
        return nullptr;
    }
    auto mesh = std::make_shared<Mesh>();
    mesh->name = std::string(name);
    if (!ReadMeshFile(simPath, *mesh, error)) return nullptr;
    return mesh;
}

// The simulator directory (the working directory) and the name as asked for.
std::string NameKey(std::string_view name) {
    std::error_code ec;
    return std::filesystem::current_path(ec).string() + '\n' + std::string(name);
}

}  // namespace

MESHHANDLE LoadGlobalMesh(std::string_view name, std::string& error) {
    Library& lib = Lib();
    const std::string nameKey = NameKey(name);
    if (auto it = lib.globalByName.find(nameKey); it != lib.globalByName.end())
        return ToMeshHandle(it->second);
    std::string simPath = SimPathOf(name), resolved;
    if (!platform::ResolveSimPath(simPath, resolved)) {
        error = simPath + ": no such mesh file";
        return nullptr;
    }
    std::error_code ec;
    std::string key = std::filesystem::absolute(resolved, ec).lexically_normal().string();
    if (auto it = lib.globalByFile.find(key); it != lib.globalByFile.end()) {
        lib.globalByName[nameKey] = it->second.get();
        return ToMeshHandle(it->second.get());
    }
    auto mesh = Read(name, resolved, error);
    if (!mesh) return nullptr;
    lib.globalByFile[key] = mesh;
    lib.globalByName[nameKey] = mesh.get();
    lib.byHandle[mesh.get()] = mesh;
    return ToMeshHandle(mesh.get());
}

MESHHANDLE LoadOwnedMesh(std::string_view name, std::string& error) {
    std::string resolved;
    auto mesh = Read(name, resolved, error);
    if (!mesh) return nullptr;
    Library& lib = Lib();
    lib.byHandle[mesh.get()] = mesh;
    lib.owned[mesh.get()] = true;
    return ToMeshHandle(mesh.get());
}

bool DeleteOwnedMesh(MESHHANDLE h) {
    Library& lib = Lib();
    if (!lib.owned.erase(h)) return false;
    for (auto it = lib.released.begin(); it != lib.released.end();)
        it = it->second.expired() ? lib.released.erase(it) : std::next(it);
    lib.released[h] = lib.byHandle[h];
    lib.byHandle.erase(h);
    return true;
}

size_t OwnedMeshCount() {
    return Lib().owned.size();
}

std::shared_ptr<const Mesh> FindMesh(MESHHANDLE h) {
    Library& lib = Lib();
    auto it = lib.byHandle.find(h);
    if (it != lib.byHandle.end()) return it->second;
    auto kept = lib.released.find(h);
    return kept == lib.released.end() ? nullptr : kept->second.lock();
}

}  // namespace host::visual

namespace host::visual {

MESHHANDLE AdoptOwnedMesh(std::shared_ptr<Mesh> mesh) {
    Library& lib = Lib();
    const Mesh* raw = mesh.get();
    lib.byHandle[raw] = std::move(mesh);
    lib.owned[raw] = true;
    return ToMeshHandle(raw);
}

}  // namespace host::visual
