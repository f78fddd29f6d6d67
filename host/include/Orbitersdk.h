// Everything a vessel module needs from the simulator API.
#pragma once

#include "OrbiterAPI.h"
#include "VesselAPI.h"
