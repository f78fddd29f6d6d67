/*
 * Searches the vessels' mesh entries for one template, compared by address and not by name, and
 * ends the process with a message if an entry still holds it.
 */
#include "visual/TemplateUse.h"

#include <cstdio>
#include <cstdlib>

#include "core/World.h"

namespace host::visual {

TemplateUse FindTemplateUse(const World& world, MESHHANDLE h) {
    for (const Vessel* v : world.Vessels()) {
        const auto& entries = v->meshes.entries;
        for (size_t i = 0; i < entries.size(); ++i) {
            if (entries[i].present && entries[i].mesh.get() == h)
                return {v, static_cast<unsigned>(i)};
        }
    }
    return {};
}

void StopIfTemplateInUse(const World& world, MESHHANDLE h, const char* call) {
    const TemplateUse use = FindTemplateUse(world, h);
    if (!use.vessel) return;
    const Vessel& v = *use.vessel;
    // The entry found shares ownership of the template, so its name can still be read here.
    const std::string& mesh = v.meshes.entries[use.index].mesh->name;
    std::fprintf(stderr,
                 "simhost: error: %s: vessel %s still uses the mesh template %s (its mesh %u); "
                 "the simulator would free it and copy freed memory into the vessel's next "
                 "visual\n",
                 call, v.Name().c_str(), mesh.c_str(), use.index);
    std::fflush(stderr);
    // abort runs no destructors or exit handlers.
    std::abort();
}

}  // namespace host::visual
