// Win32 folder scan: FindFirstFileA, FindNextFileA and FindClose over
// "folder\mask"; the system matches the wildcards without regard to case.
#include "../FolderScan.h"

#include <windows.h>

namespace platform {

void ScanFolder(const std::string& dir, const std::string& mask, std::vector<std::string>& names) {
    std::string pattern = dir + "\\" + mask;
    WIN32_FIND_DATAA found;
    HANDLE h = ::FindFirstFileA(pattern.c_str(), &found);
    if (h == INVALID_HANDLE_VALUE) return;
    do {
        if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) names.push_back(found.cFileName);
    } while (::FindNextFileA(h, &found));
    ::FindClose(h);
}

}  // namespace platform
