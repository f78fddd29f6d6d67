// POSIX resolution of simulator paths: '\' becomes '/', each component is matched
// exactly first and then without regard to letter case.
#include "platform/SimPath.h"

#include <dirent.h>
#include <strings.h>
#include <sys/stat.h>

#include "../SimPathParts.h"

namespace platform {
namespace {

bool Exists(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0;
}

// Finds the entry of folder dir whose name equals name without regard to case.
bool MatchNoCase(const std::string& dir, const std::string& name, std::string& found) {
    DIR* d = ::opendir(dir.empty() ? "." : dir.c_str());
    if (!d) return false;
    bool ok = false;
    while (dirent* e = ::readdir(d)) {
        if (::strcasecmp(e->d_name, name.c_str()) == 0) {
            found = e->d_name;
            ok = true;
            break;
        }
    }
    ::closedir(d);
    return ok;
}

}  // namespace

bool ResolveOnSystem(std::string_view simPath, std::string& out, bool forCreate) {
    std::vector<std::string> parts = SplitComponents(simPath);
    if (parts.empty()) return false;
    std::string path;
    for (size_t i = 0; i < parts.size(); ++i) {
        const std::string& part = parts[i];
        if (part == ".") continue;
        std::string candidate = path.empty() ? part : path + "/" + part;
        if (!Exists(candidate)) {
            std::string found;
            if (MatchNoCase(path, part, found)) {
                candidate = path.empty() ? found : path + "/" + found;
            } else if (!(forCreate && i + 1 == parts.size())) {
                return false;
            }
        }
        path = candidate;
    }
    if (path.empty()) return false;
    out = path;
    return true;
}

}  // namespace platform
