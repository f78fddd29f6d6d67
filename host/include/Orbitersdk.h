// Everything a vessel module needs from the simulator API.
#pragma once

#include "OrbiterAPI.h"
#include "DrawAPI.h"
#include "ModuleAPI.h"
#include "CelBodyAPI.h"
#include "VesselAPI.h"
#include "MFDAPI.h"
