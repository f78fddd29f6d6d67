// The rule a saved world must keep: loaded again, it is the world that was
// saved. Shared by the targets that run whole scenarios through the host and
// the modules of the build's simulator directory.
#pragma once

#include <string_view>

namespace fuzz {

// Steps a fuzzed world flies before it is saved: enough for the per-step
// callbacks and the physics to act on what the input set.
constexpr int kStepsBeforeSave = 2;

// The targets that link this work in a temporary simulator directory made
// like the build's (its LLVMFuzzerInitialize is here): modules, meshes and
// sounds linked, the configuration folder a real one (crew records and fuzzed
// class configurations are written there) with the build's entries linked inside.

// Loads the scenario text into a world, steps it and saves it; that save must
// load, and from its second save on the world must save as the same text.
// Text that the host refuses is passed over.
void CheckRoundTrip(std::string_view scenarioText, int steps);

}  // namespace fuzz
