// The library's start and end for a module linked without the C++ compiler's
// own runtime: the entry point the linker names, which runs the module's
// static initialisers before handing the load to DllMain and its exit list
// after handing the unload to it (the order Visual Studio's runtime keeps).
//
// The compiler puts the address of each file's initialiser in a section
// .CRT$XCU; the linker sorts the .CRT$XC* sections by their suffix, so the two
// markers below, in .CRT$XCA and .CRT$XCZ, enclose them all.
#include <windows.h>

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID reserved);

namespace {

using Routine = void(__cdecl*)();

constexpr int kExitRoutines = 64;  // a module registers one for each destructed static
Routine gExitRoutines[kExitRoutines];
int gExitCount = 0;

void RunInitialisers();

void RunExitRoutines() {
    while (gExitCount > 0) gExitRoutines[--gExitCount]();
}

}  // namespace

#pragma section(".CRT$XCA", read)
#pragma section(".CRT$XCZ", read)
extern "C" {
__declspec(allocate(".CRT$XCA")) __attribute__((used)) const Routine vexaFirstInitialiser = nullptr;
__declspec(allocate(".CRT$XCZ")) __attribute__((used)) const Routine vexaLastInitialiser = nullptr;

// The destructors of the module's statics come here, to run when the module
// is unloaded rather than when the process ends.
int __cdecl atexit(Routine routine) {
    if (!routine || gExitCount == kExitRoutines) return -1;
    gExitRoutines[gExitCount++] = routine;
    return 0;
}

BOOL WINAPI _DllMainCRTStartup(HINSTANCE instance, DWORD reason, LPVOID reserved) {
    if (reason == DLL_PROCESS_ATTACH) RunInitialisers();
    const BOOL result = DllMain(instance, reason, reserved);
    if (reason == DLL_PROCESS_DETACH) RunExitRoutines();
    return result;
}
}

namespace {

void RunInitialisers() {
    // The linker may pad between the sections with zeros.
    for (const Routine* r = &vexaFirstInitialiser + 1; r < &vexaLastInitialiser; ++r) {
        if (*r) (*r)();
    }
}

}  // namespace
