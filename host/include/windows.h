// <windows.h> for vessel modules. On Windows it is the system's own; elsewhere
// it is the set of Win32 names that vessel modules written for the simulator
// reach through the simulator's headers: types, constants, macros, the C
// library's Microsoft spellings, and the drawing, dialog and library calls,
// which libhost answers as a headless host can (see oapi/Win32Calls.h).
#pragma once

#if defined(_WIN32)
#include_next <windows.h>
#else
#include "oapi/Win32Types.h"
#include "oapi/Win32Calls.h"
#endif
