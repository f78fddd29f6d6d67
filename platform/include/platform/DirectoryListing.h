// Lists the files of a folder that match a pattern such as
// "config\KVORIdConfig\*.cfg": the folder is a simulator path, the pattern ('*'
// and '?') matches file names without regard to letter case. Names come in a
// fixed order (sorted, byte by byte), one at a time, like FindFirstFile and
// FindNextFile.
#pragma once

#include <string>
#include <vector>

namespace platform {

class DirectoryListing {
  public:
    // False when the folder does not resolve or nothing matches.
    bool Open(const char* simPattern);
    // The next matching file name (no folder part), or null at the end.
    const char* Next();
    void Close();

  private:
    std::vector<std::string> names_;
    size_t next_ = 0;
};

}  // namespace platform
