/*
 * Finds the picture library from the program's own location, loads it and hands it the whole
 * command line together with the caller's option parser; the library's exit code becomes the
 * command's.
 */
#include "PictureLibrary.h"

#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/Library.h"
#include "platform/Process.h"

namespace fs = std::filesystem;

namespace simhost {

const char* const kPictureLibraryFile = "simhost_pictures.so";
const char* const kPictureEntryName = "SimhostPictureMain";

namespace {

std::string PictureLibraryPath() {
    const std::string self = platform::ExecutablePath();
    // /opt/sim/bin/simhost gives /opt/sim/lib/simhost_pictures.so. When the program's path is not
    // known, "." has an empty parent, and the result is lib/simhost_pictures.so under the working
    // directory.
    const fs::path bin = self.empty() ? fs::path(".") : fs::path(self).parent_path();
    return (bin.parent_path() / "lib" / kPictureLibraryFile).string();
}

}  // namespace

int RunPictureCommand(int argc, char** argv, RunOptionParser parseRunOptions) {
    const std::string path = PictureLibraryPath();
    // The library stays loaded until the process ends: the rendering libraries
    // keep state of their own for the process's life.
    platform::LibraryHandle lib = platform::LoadLibraryAtPath(path.c_str());
    if (!lib) {
        std::fprintf(stderr, "simhost: %s: cannot load the picture library %s: %s\n", argv[1],
                     path.c_str(), platform::LastLibraryError());
        return 2;
    }
    // The cast checks nothing: the library's function must have exactly the signature of
    // PictureEntry.
    auto entry = reinterpret_cast<PictureEntry>(platform::FindSymbol(lib, kPictureEntryName));
    if (!entry) {
        std::fprintf(stderr, "simhost: %s: the picture library %s has no entry point %s\n", argv[1],
                     path.c_str(), kPictureEntryName);
        return 2;
    }
    return entry(argc, argv, parseRunOptions);
}

}  // namespace simhost
