// Who still uses a mesh template. In the simulator a vessel keeps the template
// handle that AddMesh or InsertMesh was given and copies the template into every
// visual it makes later, so a template freed while a vessel holds it is read
// after it is gone, at the vessel's next visual. simhost shares its templates
// and would hide that; it stops the run instead, naming the call and the vessel.
#pragma once

#include "OrbiterAPI.h"

namespace host {
class Vessel;
class World;
}  // namespace host

namespace host::visual {

struct TemplateUse {
    const Vessel* vessel = nullptr;  // null: no vessel of the world holds the template
    unsigned index = 0;              // the vessel's mesh index that holds it
};

// The first vessel of the world, in index order, holding the template h at one
// of its mesh indices.
TemplateUse FindTemplateUse(const World& world, MESHHANDLE h);

// call is about to free the template h: when a vessel of the world still holds
// it, prints the error on standard error and ends the process, as the freed
// memory would end it in the simulator (less predictably, and later).
void StopIfTemplateInUse(const World& world, MESHHANDLE h, const char* call);

}  // namespace host::visual
