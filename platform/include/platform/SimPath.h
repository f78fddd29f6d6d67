// Simulator-relative paths. Module, services and host name files the simulator's
// way ("config\Kvortmp.cfg"): relative to the simulator directory (the working
// directory), with backslashes, and without regard to letter case. On POSIX a
// path is resolved component by component, matching each name case-insensitively
// when no exact match exists. A path that is absolute, names a drive or holds a
// ".." component is refused, so nothing outside the simulator directory is reached.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace platform {

// Turns a simulator path into a path of this system, relative to the working
// directory. forCreate: the last component may be missing (it is then used as
// written); every folder before it must exist. Returns false when the path is
// refused or does not resolve.
bool ResolveSimPath(std::string_view simPath, std::string& out, bool forCreate = false);

// True when the text is a simulator path that stays inside the simulator directory.
bool IsSafeSimPath(std::string_view simPath);

// fopen through ResolveSimPath; modes with 'w' or 'a' may create the last component.
std::FILE* OpenSimFile(const char* simPath, const char* mode);

// Removes a file named by a simulator path; false when it does not resolve.
bool RemoveSimFile(const char* simPath);

}  // namespace platform
