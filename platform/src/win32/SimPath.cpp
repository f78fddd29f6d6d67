// Win32 resolution of simulator paths: the system ignores letter case itself,
// so a path only has its separators made '\' and is checked to exist.
#include "platform/SimPath.h"

#include <windows.h>

#include "../SimPathParts.h"

namespace platform {
namespace {

std::string Join(const std::vector<std::string>& parts, size_t count) {
    std::string path;
    for (size_t i = 0; i < count; ++i) {
        if (!path.empty()) path += '\\';
        path += parts[i];
    }
    return path;
}

bool IsFolder(const std::string& path) {
    DWORD a = ::GetFileAttributesA(path.c_str());
    return a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_DIRECTORY);
}

}  // namespace

bool ResolveOnSystem(std::string_view simPath, std::string& out, bool forCreate) {
    std::vector<std::string> parts;
    for (std::string& part : SplitComponents(simPath)) {
        if (part != ".") parts.push_back(std::move(part));
    }
    if (parts.empty()) return false;
    std::string path = Join(parts, parts.size());
    if (::GetFileAttributesA(path.c_str()) == INVALID_FILE_ATTRIBUTES) {
        // Only the last component may be missing, and only for a file to create.
        if (!forCreate) return false;
        if (parts.size() > 1 && !IsFolder(Join(parts, parts.size() - 1))) return false;
    }
    out = path;
    return true;
}

}  // namespace platform
