// The rule a saved world must keep: loaded again, it is the world that was
// saved. Shared by the targets that run whole scenarios through the host and
// the modules of the build's simulator directory.
#pragma once

#include <string_view>

namespace fuzz {

// Makes the temporary simulator directory a copy of the build's: its modules,
// meshes and sounds linked, its configuration folder a real one (crew records
// are written there) with the build's entries linked inside.
void EnterBuiltSimRoot();

// Loads the scenario text into a world, steps it and saves it; that save must
// load, and from its second save on the world must save as the same text.
// Text that the host refuses is passed over.
void CheckRoundTrip(std::string_view scenarioText, int steps);

}  // namespace fuzz
