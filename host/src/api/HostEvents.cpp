// The host's extension for its stand-in services: events, time and vessel names
// of the running world, each harmless without one.
#include "HostEvents.h"

#include "core/World.h"

namespace host {

void EmitEvent(const Event& e) {
    if (World* world = World::Current()) world->Emit(e);
}

double EventTime() {
    World* world = World::Current();
    return world ? world->SimTime() : 0.0;
}

bool VesselNameOf(OBJHANDLE hVessel, std::string& name) {
    World* world = World::Current();
    Vessel* vessel = world && hVessel ? world->Find(hVessel) : nullptr;
    if (!vessel) return false;
    name = vessel->Name();
    return true;
}

}  // namespace host
