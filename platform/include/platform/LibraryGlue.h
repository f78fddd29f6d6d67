// The load and unload glue of a library: PLATFORM_LIBRARY_GLUE(attach, detach)
// makes attach(instance) run when the library is loaded, with its instance
// handle (its load address), and detach() when it is unloaded. On Windows that
// is the library's entry point, DllMain, which always reports success; on other
// systems a constructor and destructor pair does the same.
#pragma once

#include "platform/Library.h"

#if defined(_WIN32)
#include <windows.h>

#define PLATFORM_LIBRARY_GLUE(attach, detach)                                  \
    extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID) { \
        if (reason == DLL_PROCESS_ATTACH) attach(instance);                    \
        if (reason == DLL_PROCESS_DETACH) detach();                            \
        return TRUE;                                                           \
    }
#else
#define PLATFORM_LIBRARY_GLUE(attach, detach)                                                      \
    __attribute__((constructor)) static void PlatformLibraryAttach() {                             \
        attach(                                                                                    \
            ::platform::InstanceOfAddress(reinterpret_cast<const void*>(&PlatformLibraryAttach))); \
    }                                                                                              \
    __attribute__((destructor)) static void PlatformLibraryDetach() {                              \
        detach();                                                                                  \
    }
#endif
