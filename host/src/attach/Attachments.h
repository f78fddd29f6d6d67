// Attachment points and docking ports of one vessel. A link names its peer by
// object id, so that a deleted peer leaves no dangling pointer behind.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "OrbiterAPI.h"
#include "core/Handles.h"

namespace host {

struct AttachmentPoint {
    bool toParent = false;
    VECTOR3 pos = {{0, 0, 0}};
    VECTOR3 dir = {{0, 0, 1}};
    VECTOR3 rot = {{0, 1, 0}};
    std::string id;  // at most 8 characters are significant, as in the published API
    bool loose = false;
    ObjectId peer = 0;     // the attached vessel (child or parent), 0 when free
    size_t peerIndex = 0;  // the peer's point index (to-child or to-parent list)
    // On a to-child point: the child held where it was found when it was hung
    // (a scenario's child that already stood at its point): its attitude and
    // position in the parent's frame. Otherwise the points' geometry places it.
    bool holdsChild = false;
    MATRIX3 childR = {{1, 0, 0, 0, 1, 0, 0, 0, 1}};
    VECTOR3 childPos_m = {{0, 0, 0}};
};

struct DockPort {
    VECTOR3 pos = {{0, 0, 0}};
    VECTOR3 dir = {{0, 0, 1}};
    VECTOR3 rot = {{0, 1, 0}};
    ObjectId mate = 0;  // the docked vessel, 0 when free
    size_t matePort = 0;
    int channel = -1;  // approach-aid channel from the class configuration, -1 none
    // The mate held where it was found when the link was made (a scenario's
    // docked pair that already stood port to port): its attitude and position in
    // this vessel's frame. Otherwise the ports' geometry places it.
    bool holdsMate = false;
    MATRIX3 mateR = {{1, 0, 0, 0, 1, 0, 0, 0, 1}};
    VECTOR3 matePos_m = {{0, 0, 0}};
};

struct Attachments {
    std::vector<std::unique_ptr<AttachmentPoint>> toParent;
    std::vector<std::unique_ptr<AttachmentPoint>> toChild;
    std::vector<std::unique_ptr<DockPort>> docks;
    // False while no point or port of the vessel is linked, as for most vessels:
    // the step's passes over links then pass it by without going to each point.
    // Every link made sets it; DropStaleLinks clears it when it finds none left.
    bool mayHaveLinks = false;
};

}  // namespace host
