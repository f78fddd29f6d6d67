/*
 * Finds the running program's file through the /proc/self/exe link; the result is empty when that
 * cannot be read.
 */
#include "platform/Process.h"

#include <limits.h>
#include <unistd.h>

namespace platform {

std::string ExecutablePath() {
    char self[PATH_MAX] = {};
    ssize_t n = ::readlink("/proc/self/exe", self, sizeof self - 1);
    return n > 0 ? std::string(self, static_cast<size_t>(n)) : std::string();
}

}  // namespace platform
