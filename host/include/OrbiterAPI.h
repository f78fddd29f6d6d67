// The simulator API that vessel modules compile against: handles, value types,
// constants, the classes outside the vessel interface and the oapi... free
// functions. Implemented by libhost. The declarations keep the simulator's
// names, signatures, values and default arguments, so that a module written
// for the simulator compiles against them unchanged.
//
// Frames: a vessel frame has x right, y up, z forward (left-handed), metres.
// A rotation matrix R turns a vessel-frame vector into the global frame:
// global = R * local + position. Angles are radians unless a name says deg.
#pragma once

#if defined(_WIN32)
// The Win32 types only: the host draws its own surfaces (TextOutA), and the
// user-interface macros would rename API members such as GetClassName.
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef NOGDI
#define NOGDI
#endif
#ifndef NOUSER
#define NOUSER
#endif
#endif
#include <windows.h>
#if defined(_WIN32) && defined(NOUSER)
typedef INT_PTR(CALLBACK* DLGPROC)(HWND, UINT, WPARAM, LPARAM);
#endif

#include <cmath>
#include <cstdint>
#include <fstream>
#include <vector>

#include "oapi/Export.h"
#include "oapi/MathTypes.h"
#include "oapi/Handles.h"
#include "oapi/MeshTypes.h"
#include "oapi/FlightTypes.h"
#include "oapi/CockpitTypes.h"
#include "oapi/Keys.h"
#include "oapi/Classes.h"
#include "oapi/Functions.h"
#include "lua/lua.h"

// In the one source of a module that defines it before this header:
// the module's build date export, which the simulator reads.
#ifdef ORBITER_MODULE
DLLCLBK char* ModuleDate() {
    return const_cast<char*>(__DATE__);
}
#endif
