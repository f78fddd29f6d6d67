// The host's mesh reader: each input is a mesh file. A mesh it accepts must
// be one a visual can use as it stands: every triangle names vertices of its
// own group, and every group's material and texture are in their lists (or
// the default).
#include "FuzzSupport.h"
#include "visual/MeshFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    host::Mesh mesh;
    std::string error;
    if (!host::visual::ParseMesh(fuzz::Text(data, size), "Meshes\\Fuzz.msh", mesh, error)) {
        FUZZ_CHECK(error.rfind("Meshes\\Fuzz.msh:", 0) == 0, "an error without its place: %s",
                   error.c_str());
        return 0;
    }
    for (size_t g = 0; g < mesh.groups.size(); ++g) {
        const host::MeshGroup& group = mesh.groups[g];
        FUZZ_CHECK(group.triangles.size() % 3 == 0, "group %zu has %zu triangle indices", g,
                   group.triangles.size());
        for (unsigned index : group.triangles)
            FUZZ_CHECK(index < group.vertices.size(), "group %zu names vertex %u of %zu", g, index,
                       group.vertices.size());
        FUZZ_CHECK(group.material >= 0 && group.material <= static_cast<int>(mesh.materials.size()),
                   "group %zu uses material %d of %zu", g, group.material, mesh.materials.size());
        FUZZ_CHECK(group.texture >= 0 && group.texture <= static_cast<int>(mesh.textures.size()),
                   "group %zu uses texture %d of %zu", g, group.texture, mesh.textures.size());
    }
    return 0;
}
