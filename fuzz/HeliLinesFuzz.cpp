// The helicopter's scenario block: each input is the block's lines, after its
// name line, in a scenario of one landed helicopter; loaded with the build's
// modules (the crew and cargo libraries take their lines first, the host's
// parser gets the rest), flown a few steps, saved and loaded again.
#include <string>

#include "FuzzSupport.h"
#include "WorldRoundTrip.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text =
        "BEGIN_FOCUS\n  Ship VEXA-1\nEND_FOCUS\nBEGIN_SHIPS\nVEXA-1:VEXA550\n"
        "  STATUS Landed Earth\n  POS -80.6758960 28.5227640\n  HEADING 90.00\n";
    text += fuzz::Text(data, size);
    text += "\nEND\nEND_SHIPS\n";
    fuzz::CheckRoundTrip(text, fuzz::kStepsBeforeSave);
    return 0;
}
