// Forced in before the simulator's SDK headers when clang compiles against
// them. Those headers are written for Visual Studio and rely on two of its
// allowances: a class named only in a friend declaration can be named outside
// that class too (ATMOSPHERE in CelBodyAPI.h, Instrument_User in MFDAPI.h), and
// std::min and std::max reach VesselAPI.h through <vector>.
#pragma once

#ifdef __cplusplus
class ATMOSPHERE;
class Instrument_User;
#include <algorithm>
#endif
