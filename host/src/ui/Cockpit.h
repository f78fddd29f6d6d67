// Camera and virtual cockpit settings of one vessel, kept for tests and the viewer.
#pragma once

#include <map>

#include "OrbiterAPI.h"

namespace host {

struct Cockpit {
    VECTOR3 cameraOffset = {{0, 0, 0}};
    VECTOR3 cameraDirection = {{0, 0, 1}};
    VECTOR3 shiftForward = {{0, 0, 0}}, shiftLeft = {{0, 0, 0}}, shiftRight = {{0, 0, 0}};
    double cockpitPolar = 0.0, cockpitAzimuth = 0.0;
    int neighbours[4] = {-1, -1, -1, -1};
    bool hudRegistered = false;
    VCHUDSPEC hud = {0, 0, {{0, 0, 0}}, 0};
    std::map<int, VCMFDSPEC> mfds;
};

}  // namespace host
