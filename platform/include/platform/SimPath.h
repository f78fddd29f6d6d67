// Simulator-relative paths. Module, services and host name files the simulator's
// way ("config\Kvortmp.cfg"): relative to the simulator directory (the working
// directory), with backslashes, and without regard to letter case. On POSIX a
// path is resolved component by component, matching each name case-insensitively
// when no exact match exists. A path that is absolute, names a drive or holds a
// ".." component is refused, so nothing outside the simulator directory is reached;
// a file opened by one is also refused when a link on its way leads out of the
// simulator directory, and only a regular file is opened (FileRead.h).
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
// A file read in text mode ("r", no 'b') has its UTF-8 byte-order mark passed
// over, and is refused when it holds UTF-16 or UTF-32. Null when the file is
// missing or refused; why, when given, then says which.
std::FILE* OpenSimFile(const char* simPath, const char* mode, std::string* why = nullptr);

// Removes a file named by a simulator path; false when it does not resolve.
bool RemoveSimFile(const char* simPath);

}  // namespace platform
