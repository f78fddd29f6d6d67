// The entry point of a module linked without Visual Studio's runtime: the
// module's statics are made before DllMain sees the load and destroyed after
// it saw the unload, the order that runtime keeps.
#include <windows.h>

#include "StaticInit.h"

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID reserved);

extern "C" BOOL WINAPI _DllMainCRTStartup(HINSTANCE instance, DWORD reason, LPVOID reserved) {
    if (reason == DLL_PROCESS_ATTACH) sdkabi::RunInitialisers();
    const BOOL result = DllMain(instance, reason, reserved);
    if (reason == DLL_PROCESS_DETACH) sdkabi::RunExitRoutines();
    return result;
}
