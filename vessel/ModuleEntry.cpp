// The module's entry points: the four exports the host looks up, and the
// library's load and unload glue. At load the glue hands the module's instance
// handle to the host's InitLib and keeps the module's own "ExitModule" or
// "opcDLLExit" export if it has one; at unload it calls what it kept. The
// module exports neither, so nothing runs then.
#include <new>

#include "HostStartUp.h"
#include "ModuleVersion.h"
#include "VEXA550.h"
#include "platform/Library.h"
#include "platform/LibraryGlue.h"

namespace {

using ExitFunction = void (*)(HINSTANCE);

HINSTANCE gInstance = nullptr;
ExitFunction gExit = nullptr;

void ModuleAttach(void* instance) {
    gInstance = static_cast<HINSTANCE>(instance);
    InitLib(gInstance);
    void* exitFn = platform::FindOwnSymbol(instance, "ExitModule");
    if (!exitFn) exitFn = platform::FindOwnSymbol(instance, "opcDLLExit");
    gExit = reinterpret_cast<ExitFunction>(exitFn);
}

void ModuleDetach() {
    if (gExit) gExit(gInstance);
}

}  // namespace

PLATFORM_LIBRARY_GLUE(ModuleAttach, ModuleDetach)

DLLCLBK VESSEL* ovcInit(OBJHANDLE hVessel, int flightmodel) {
    return new (std::nothrow) VEXA550(hVessel, flightmodel);
}

// The simulator's VESSEL has no virtual destructor: the vessel is deleted as
// the VEXA550 it is, which nothing derives from.
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdelete-non-virtual-dtor"
#endif
DLLCLBK void ovcExit(VESSEL* vessel) {
    if (vessel) delete static_cast<VEXA550*>(vessel);
}
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

DLLCLBK int GetModuleVersion() {
    return ModuleInterfaceVersion();
}

DLLCLBK const char* ModuleDate() {
    return ModuleBuildDate();
}
