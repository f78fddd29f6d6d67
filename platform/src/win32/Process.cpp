/*
 * Asks Windows for the running program's own path; a failed or cut-off answer becomes empty.
 */
#include "platform/Process.h"

#include <windows.h>

namespace platform {

std::string ExecutablePath() {
    char self[MAX_PATH];
    DWORD n = ::GetModuleFileNameA(nullptr, self, sizeof self);
    return n > 0 && n < sizeof self ? std::string(self, n) : std::string();
}

}  // namespace platform
