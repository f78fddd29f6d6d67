// The host's scenario reader, and everything a scenario reaches: each input is
// a scenario file, loaded with the modules of the build's simulator directory,
// flown a few steps, saved, and loaded again.
#include "FuzzSupport.h"
#include "WorldRoundTrip.h"

namespace {
constexpr int kSteps = 2;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::EnterBuiltSimRoot();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::CheckRoundTrip(fuzz::Text(data, size), kSteps);
    return 0;
}
