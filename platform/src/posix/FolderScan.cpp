// POSIX folder scan: readdir with case-insensitive fnmatch.
#include "../FolderScan.h"

#include <dirent.h>
#include <fnmatch.h>
#include <sys/stat.h>

namespace platform {

void ScanFolder(const std::string& dir, const std::string& mask, std::vector<std::string>& names) {
    DIR* d = ::opendir(dir.c_str());
    // A folder that cannot be opened adds nothing, just like one without a match.
    if (!d) return;
    while (dirent* e = ::readdir(d)) {
        std::string full = dir + "/" + e->d_name;
        struct stat st;
        // The full path is needed because stat would look up a bare d_name in the working
        // directory, not in dir.
        if (::stat(full.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
        if (::fnmatch(mask.c_str(), e->d_name, FNM_CASEFOLD) == 0) names.push_back(e->d_name);
    }
    ::closedir(d);
}

}  // namespace platform
