// Folder listing by a simulator pattern: the folder part is resolved like any
// simulator path, the system scans it, and the names are sorted so that every
// system lists them in the same order.
#include "platform/DirectoryListing.h"

#include <algorithm>
#include <string_view>

#include "FolderScan.h"
#include "PathCache.h"
#include "SystemFiles.h"
#include "platform/SimPath.h"

namespace platform {

bool DirectoryListing::Open(const char* simPattern) {
    Close();
    if (!simPattern) return false;
    std::string_view pattern(simPattern);
    size_t cut = pattern.find_last_of("/\\");
    std::string folder = cut == std::string_view::npos ? "." : std::string(pattern.substr(0, cut));
    std::string mask(cut == std::string_view::npos ? pattern : pattern.substr(cut + 1));
    std::string dir(".");
    if (folder != "." && !ResolveSimPath(folder, dir)) return false;
    if (!sys::InsideRoot(dir)) return false;  // a link that leads out of the simulator directory
    if (!cache::FindListing(dir, mask, names_)) {
        ScanFolder(dir, mask, names_);
        std::sort(names_.begin(), names_.end());
        cache::RememberListing(dir, mask, names_);
    }
    return !names_.empty();
}

const char* DirectoryListing::Next() {
    if (next_ >= names_.size()) return nullptr;
    return names_[next_++].c_str();
}

void DirectoryListing::Close() {
    names_.clear();
    next_ = 0;
}

}  // namespace platform
