/*
 * Keeps the process-wide state behind the headless answers: the call names already noted, and the
 * grapple-point flag, handed out by reference.
 */
#include "api/Headless.h"

#include <cstdio>
#include <set>
#include <string>

namespace host::api {

void NoEffect(const char* call) {
    static std::set<std::string> noted;
    if (!noted.insert(call).second) return;
    std::fprintf(stderr, "simhost: note: %s has no effect in this headless host\n", call);
}

bool& ShowGrapplePoints() {
    static bool shown = false;
    return shown;
}

}  // namespace host::api
