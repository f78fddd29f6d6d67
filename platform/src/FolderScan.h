// The system's own folder scan behind DirectoryListing.
#pragma once

#include <string>
#include <vector>

namespace platform {

// Appends the names of the regular files of folder dir (a path of this system)
// that match mask ('*' and '?', without regard to letter case), in the order
// the system gives them.
void ScanFolder(const std::string& dir, const std::string& mask, std::vector<std::string>& names);

}  // namespace platform
