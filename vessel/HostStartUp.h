// The two host functions of the start-up glue: InitLib, which the library's
// entry point hands the module's instance handle, and Date2Int, which turns the
// interface date into GetModuleVersion's number. The simulator exports both for
// the start-up part of its SDK, but the SDK's headers leave them undeclared
// (their include guard, __ORBITERAPI_H, tells those headers apart); the
// project's own headers declare them.
#pragma once

#include "Orbitersdk.h"

#if defined(__ORBITERAPI_H)
OAPIFUNC void InitLib(HINSTANCE hModule);
OAPIFUNC int Date2Int(char* date);
#endif
