// What a loaded scenario holds that the host does not act on, kept so that a
// save writes it back where it stood: the top-level blocks in file order (the
// simulator's screen blocks line for line), environment settings of the
// simulator's own, and vessels that are kept but not flown.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/Handles.h"
#include "scenario/ScenarioFile.h"

namespace host {

// A vessel the host keeps without flying it (of another body, or hung from a
// parent that cannot hold it): its block is written back as it was read.
struct HeldVessel {
    std::string name;
    std::vector<std::string> lines;  // "name:class" to END, raw
    ObjectId after = 0;              // the world's vessel it followed in the file, 0 first
};

struct ScenarioKeep {
    std::vector<ScenarioBlock> layout;
    std::vector<std::string> environment;
    std::vector<HeldVessel> held;
    // The focus line's vessel as read, and how often the focus had moved when it
    // was read: while it has not moved since, the line is written back as read.
    std::string focus;
    uint64_t focusChanges = 0;
};

}  // namespace host
