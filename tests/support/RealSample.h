// The sample of the simulator's own distribution (VEXA_REAL_DIR): where it is,
// and a skip with a message naming the variable when it is absent.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>

#include "support/TempSimRoot.h"

inline std::filesystem::path RealSampleDir() {
    return std::filesystem::path(VEXA_REAL_DIR);
}

inline bool HaveRealSample() {
    return std::filesystem::is_directory(RealSampleDir());
}

// Use first in a test body: the test is skipped when the sample is not there.
#define SKIP_WITHOUT_REAL_SAMPLE()                                                   \
    do {                                                                             \
        if (!HaveRealSample())                                                       \
            GTEST_SKIP() << "no distribution sample at " << RealSampleDir().string() \
                         << " (set the CMake variable VEXA_REAL_DIR to its folder)"; \
    } while (0)

// Lays a copy of the build's simulator directory into `root` (its modules
// linked, everything else copied) and the sample's files over it, as a user
// would unpack the distribution's files into the simulator's folder.
inline void LayRealSample(const std::filesystem::path& root) {
    namespace fs = std::filesystem;
    const fs::path built(VEXA_SIMROOT);
    fs::create_directories(root);
    for (const auto& entry : fs::directory_iterator(built)) {
        const fs::path to = root / entry.path().filename();
        if (entry.path().filename() == "Modules")
            TempSimRoot::LinkFiles(entry.path(), to);
        else
            TempSimRoot::CopyOver(entry.path(), to);
    }
    for (const char* folder : {"Config", "Meshes", "Scenarios"}) {
        TempSimRoot::CopyOver(RealSampleDir() / folder, root / folder);
    }
}
