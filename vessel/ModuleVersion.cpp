#include "ModuleVersion.h"

#include "OrbiterAPI.h"

namespace {
int gInterfaceVersion = 0;  // 0 until the first call
}  // namespace

int ModuleInterfaceVersion() {
    if (gInterfaceVersion == 0) gInterfaceVersion = Date2Int("Aug 30 2010");
    return gInterfaceVersion;
}

const char* ModuleBuildDate() {
    return "Dec 18 2012";
}
