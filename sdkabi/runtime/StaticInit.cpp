// The static initialisers and the exit list of an image linked without Visual
// Studio's runtime. The compiler puts the address of each file's initialiser
// in a section .CRT$XCU; the linker sorts the .CRT$XC* sections by their
// suffix, so the two markers below, in .CRT$XCA and .CRT$XCZ, enclose them all.
// The destructors of statics come to atexit here, and run when the image
// ends (a module's at its unload, not at the end of the process).
#include "StaticInit.h"

namespace {

using Routine = void(__cdecl*)();

constexpr int kExitRoutines = 64;  // one for each static with a destructor
Routine gExitRoutines[kExitRoutines];
int gExitCount = 0;

}  // namespace

#pragma section(".CRT$XCA", read)
#pragma section(".CRT$XCZ", read)
extern "C" {
__declspec(allocate(".CRT$XCA")) __attribute__((used)) const Routine vexaFirstInitialiser = nullptr;
__declspec(allocate(".CRT$XCZ")) __attribute__((used)) const Routine vexaLastInitialiser = nullptr;

int __cdecl atexit(Routine routine) {
    if (!routine || gExitCount == kExitRoutines) return -1;
    gExitRoutines[gExitCount++] = routine;
    return 0;
}
}

namespace sdkabi {

void RunInitialisers() {
    // The linker may pad between the sections with zeros.
    for (const Routine* r = &vexaFirstInitialiser + 1; r < &vexaLastInitialiser; ++r) {
        if (*r) (*r)();
    }
}

void RunExitRoutines() {
    while (gExitCount > 0) gExitRoutines[--gExitCount]();
}

}  // namespace sdkabi
