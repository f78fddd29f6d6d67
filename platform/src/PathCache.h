// What the platform remembers of the file system between calls, so that the
// same simulator path is not resolved component by component, and the same
// folder not scanned, again and again (every vessel of a class asks for the
// same files):
// - resolved paths, by the simulator directory and the path as written; only
//   paths that exist are kept, and each is checked to exist still when used;
// - folder listings, by folder and pattern, kept while the folder's
//   modification time stays the same, and only trusted once that time lies
//   well in the past (a change within the file system's clock tick would not
//   move it).
// Files that the platform itself creates or removes clear both.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform::cache {

bool FindResolved(std::string_view simPath, bool forCreate, std::string& out);
void RememberResolved(std::string_view simPath, bool forCreate, const std::string& resolved);

// The sorted names of a listing of folder dir (a path of this system) for mask.
bool FindListing(const std::string& dir, const std::string& mask, std::vector<std::string>& names);
void RememberListing(const std::string& dir, const std::string& mask,
                     const std::vector<std::string>& names);

// A file was created or removed: nothing remembered is trusted any more.
void Forget();

}  // namespace platform::cache
