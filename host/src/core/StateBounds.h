// What a vessel's state may be for the run to go on: every number finite, and
// within what a scenario can hold, so that the world can always be saved and
// read back. A state beyond that (a step far too long for an orbit, a force
// that cannot mean anything) stops the run rather than being written as nan.
#pragma once

#include <string>

namespace host {

class World;

// The first vessel whose state is out of bounds, with what is wrong with it
// ("VEXA-1: angular velocity (nan, nan, nan) deg/s is not finite"); false when
// every vessel's state is sound.
bool FindStateFault(const World& world, std::string& fault);

}  // namespace host
