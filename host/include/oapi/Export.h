// How the simulator API crosses the library boundary: OAPIFUNC marks what
// libhost exports and modules import, DLLCLBK a module's own C export.
#pragma once

#if defined(_WIN32)
#define DLLEXPORT __declspec(dllexport)
#define DLLIMPORT __declspec(dllimport)
#if defined(VEXA_BUILDING_HOST)
#define OAPIFUNC DLLEXPORT
#else
#define OAPIFUNC DLLIMPORT
#endif
#else
#define DLLEXPORT __attribute__((visibility("default")))
#define DLLIMPORT __attribute__((visibility("default")))
#define OAPIFUNC DLLEXPORT
#endif
#define DLLCLBK extern "C" DLLEXPORT

// What an MFD mode's message handler returns: a pointer-sized value on 64-bit
// systems, an int on 32-bit ones, as the simulator has it.
#if defined(_WIN64) || (!defined(_WIN32) && UINTPTR_MAX > 0xffffffffu)
#define OAPI_MSGTYPE LRESULT
#else
#define OAPI_MSGTYPE int
#endif
