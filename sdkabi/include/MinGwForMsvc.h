// Forced in first when the module is compiled in Microsoft mode over MinGW-w64's
// C headers: those mark their functions with GCC's nothrow attribute where the
// Microsoft grammar does not take it, and declare the C library's data as
// imports in GCC's spelling.
#pragma once

#include <_mingw.h>

#undef __MINGW_NOTHROW
#define __MINGW_NOTHROW
#undef __MINGW_IMPORT
#define __MINGW_IMPORT extern __declspec(dllimport)
