// Facts about the running program.
#pragma once

#include <string>

namespace platform {

// The full path of the running program's file; empty when the system will not say.
std::string ExecutablePath();

}  // namespace platform
