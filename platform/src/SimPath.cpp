// What simulator paths mean on every system: which paths stay inside the
// simulator directory, resolving one through the cache, and opening and
// removing a file by one. Resolving a path to this system's name is in posix/
// and win32/.
#include "platform/SimPath.h"

#include "PathCache.h"
#include "SimPathParts.h"

namespace platform {

std::vector<std::string> SplitComponents(std::string_view path) {
    std::vector<std::string> parts;
    std::string current;
    for (char c : path) {
        if (c == '\\' || c == '/') {
            if (!current.empty()) parts.push_back(current);
            current.clear();
        } else {
            current.push_back(c);
        }
    }
    if (!current.empty()) parts.push_back(current);
    return parts;
}

bool IsSafeSimPath(std::string_view simPath) {
    if (simPath.empty()) return false;
    if (simPath[0] == '/' || simPath[0] == '\\') return false;
    if (simPath.find(':') != std::string_view::npos) return false;  // drive letters, streams
    for (const std::string& part : SplitComponents(simPath)) {
        if (part == "..") return false;
    }
    return true;
}

bool ResolveSimPath(std::string_view simPath, std::string& out, bool forCreate) {
    if (!IsSafeSimPath(simPath)) return false;
    if (cache::FindResolved(simPath, forCreate, out)) return true;
    if (!ResolveOnSystem(simPath, out, forCreate)) return false;
    cache::RememberResolved(simPath, forCreate, out);
    return true;
}

std::FILE* OpenSimFile(const char* simPath, const char* mode) {
    if (!simPath || !mode) return nullptr;
    bool creates = std::string_view(mode).find_first_of("wa") != std::string_view::npos;
    std::string path;
    if (!ResolveSimPath(simPath, path, creates)) return nullptr;
    const bool existed = !creates || cache::FindResolved(simPath, creates, path);
    std::FILE* f = std::fopen(path.c_str(), mode);
    if (f && !existed) cache::Forget();  // a new file: listings and case matches may change
    return f;
}

bool RemoveSimFile(const char* simPath) {
    if (!simPath) return false;
    std::string path;
    if (!ResolveSimPath(simPath, path)) return false;
    if (std::remove(path.c_str()) != 0) return false;
    cache::Forget();
    return true;
}

}  // namespace platform
