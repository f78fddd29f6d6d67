// The crew service's files: its library's presence and its version file.
#include "CrewService.h"

#include <cstdio>
#include <cstdlib>

#include "platform/SimPath.h"

namespace {
float cachedVersion = 0.0f;           // 0: the version file has not been read yet
constexpr int kVersionLineSize = 14;  // the first 13 characters of the line count
}  // namespace

int ServicePresent() {
    std::FILE* f = platform::OpenSimFile(kServiceLibraryPath, "rb");
    if (!f) return kServiceMissing;
    std::fclose(f);
    return kServicePresent;
}

float ServiceVersion() {
    if (cachedVersion != 0.0f) return cachedVersion;
    std::FILE* f = platform::OpenSimFile(kServiceVersionPath, "r");
    if (!f) return -1.0f;
    char line[kVersionLineSize] = {};
    if (!std::fgets(line, sizeof line, f)) line[0] = '\0';
    std::fclose(f);
    cachedVersion = static_cast<float>(std::atof(line));
    return cachedVersion;
}
