// POSIX folder listing with case-insensitive wildcard matching.
#include "platform/DirectoryListing.h"

#include <dirent.h>
#include <fnmatch.h>
#include <sys/stat.h>

#include <algorithm>

#include "platform/SimPath.h"

namespace platform {

bool DirectoryListing::Open(const char* simPattern) {
    Close();
    if (!simPattern) return false;
    std::string_view pattern(simPattern);
    size_t cut = pattern.find_last_of("/\\");
    // "Textures\Sub\*.dds" gives folder "Textures\Sub" and mask "*.dds". A pattern that starts
    // with a separator leaves an empty folder, which ResolveSimPath refuses.
    std::string folder = cut == std::string_view::npos ? "." : std::string(pattern.substr(0, cut));
    std::string mask(cut == std::string_view::npos ? pattern : pattern.substr(cut + 1));
    std::string dir;
    // Not resolved: ResolveOnSystem skips "." components and fails when no others remain.
    if (folder == ".") {
        dir = ".";
    } else if (!ResolveSimPath(folder, dir)) {
        return false;
    }
    DIR* d = ::opendir(dir.c_str());
    if (!d) return false;
    while (dirent* e = ::readdir(d)) {
        std::string full = dir + "/" + e->d_name;
        struct stat st;
        // stat follows links, so a link to a regular file is listed; an entry that vanished since
        // readdir is skipped.
        if (::stat(full.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
        if (::fnmatch(mask.c_str(), e->d_name, FNM_CASEFOLD) == 0) names_.push_back(e->d_name);
    }
    ::closedir(d);
    // readdir promises no order. This sort goes by bytes, so "B" comes before "a".
    std::sort(names_.begin(), names_.end());
    return !names_.empty();
}

const char* DirectoryListing::Next() {
    if (next_ >= names_.size()) return nullptr;
    // The pointer is into names_ and holds until the next Open or Close.
    return names_[next_++].c_str();
}

void DirectoryListing::Close() {
    names_.clear();
    next_ = 0;
}

}  // namespace platform
