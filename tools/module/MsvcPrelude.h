// Forced into every source of a vessel module that module.sh builds: what the
// simulator's own compiler gives such sources without their asking for it.
//
// Visual Studio's standard headers reach each other: a source that includes
// <cstdio> may use std::vector or strlen unasked, so the common headers come
// first. Its <windows.h> defines the min and max macros, which many modules
// use; they are defined after the standard headers, whose own code would
// otherwise meet them.
#pragma once

#include <algorithm>
#include <array>
#include <cassert>
#include <cctype>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdarg>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <functional>
#include <iomanip>
#include <iostream>
#include <list>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#if __has_include(<imgui/imgui.h>)
#include "imgui.h"
#endif

// Visual Studio's <math.h> gives the classification functions in the global
// namespace too.
using std::fpclassify;
using std::isfinite;
using std::isinf;
using std::isnan;
using std::isnormal;
using std::signbit;

#ifndef max
#define max(a, b) (((a) > (b)) ? (a) : (b))
#endif
#ifndef min
#define min(a, b) (((a) < (b)) ? (a) : (b))
#endif
