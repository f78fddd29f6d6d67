// The host's scenario reader, and everything a scenario reaches: each input is
// a scenario file, loaded with the modules of the build's simulator directory,
// flown a few steps, saved, and loaded again.
#include "FuzzSupport.h"
#include "WorldRoundTrip.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::CheckRoundTrip(fuzz::Text(data, size), fuzz::kStepsBeforeSave);
    return 0;
}
