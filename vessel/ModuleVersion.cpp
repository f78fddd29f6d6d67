/*
 * Supplies two fixed dates, one as a number from the host's Date2Int, which is asked again while
 * it gives 0.
 */
#include "ModuleVersion.h"

#include "HostStartUp.h"
#include "WritableText.h"

namespace {
int gInterfaceVersion = 0;  // 0 until the first call
}  // namespace

int ModuleInterfaceVersion() {
    if (gInterfaceVersion == 0) gInterfaceVersion = Date2Int(Writable("Aug 30 2010").get());
    return gInterfaceVersion;
}

const char* ModuleBuildDate() {
    return "Dec 18 2012";
}
