// The module's entry points: the four exports the host looks up, and the
// library's load and unload glue.
//
// On Linux the glue is a constructor/destructor pair that does what the
// library entry point does on Windows: at load it hands the module's instance
// handle (its load address, found with dladdr) to the host's InitLib and keeps
// the module's own "ExitModule" or "opcDLLExit" export if it has one; at unload
// it calls what it kept. The module exports neither, so nothing runs then.
#include <dlfcn.h>

#include <new>

#include "ModuleVersion.h"
#include "OwnExport.h"
#include "Orbitersdk.h"
#include "VEXA550.h"
#include "platform/Library.h"

namespace {

using ExitFunction = void (*)(HINSTANCE);

HINSTANCE gInstance = nullptr;
ExitFunction gExit = nullptr;

__attribute__((constructor)) void ModuleAttach() {
    Dl_info info{};
    if (::dladdr(reinterpret_cast<void*>(&ModuleAttach), &info) == 0) return;
    gInstance = info.dli_fbase;
    InitLib(gInstance);
    platform::LibraryHandle self = platform::FindLoadedLibrary(info.dli_fname);
    void* exitFn = FindOwnExport(self, gInstance, "ExitModule");
    if (!exitFn) exitFn = FindOwnExport(self, gInstance, "opcDLLExit");
    gExit = reinterpret_cast<ExitFunction>(exitFn);
    // The lookup took a reference of its own; the host's reference keeps the module.
    platform::UnloadLibrary(self);
}

__attribute__((destructor)) void ModuleDetach() {
    if (gExit) gExit(gInstance);
}

}  // namespace

DLLCLBK VESSEL* ovcInit(OBJHANDLE hVessel, int flightmodel) {
    return new (std::nothrow) VEXA550(hVessel, flightmodel);
}

DLLCLBK void ovcExit(VESSEL* vessel) {
    if (vessel) delete static_cast<VEXA550*>(vessel);
}

DLLCLBK int GetModuleVersion() {
    return ModuleInterfaceVersion();
}

DLLCLBK const char* ModuleDate() {
    return ModuleBuildDate();
}
