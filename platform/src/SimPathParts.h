// The parts of simulator-path handling that every system shares.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The components of a path, split at '\' and '/'; empty components dropped.
std::vector<std::string> SplitComponents(std::string_view path);

// This system's own resolution of a safe simulator path (posix/, win32/);
// ResolveSimPath asks the cache first.
bool ResolveOnSystem(std::string_view simPath, std::string& out, bool forCreate);

}  // namespace platform
