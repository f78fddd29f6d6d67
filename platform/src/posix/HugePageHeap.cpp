#include "platform/HugePageHeap.h"

#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>

#include "platform/Process.h"

namespace platform {

namespace {

// The system's transparent huge pages: "always" or "madvise" is chosen (the
// chosen word stands in brackets); "never", or no such file, offers none.
bool SystemOffersHugePages() {
    std::ifstream in("/sys/kernel/mm/transparent_hugepage/enabled");
    const std::string modes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return modes.find("[always]") != std::string::npos ||
           modes.find("[madvise]") != std::string::npos;
}

// Valgrind preloads its own libraries into the program it runs; a program
// started anew would run without it.
bool UnderValgrind() {
    const char* preload = std::getenv("LD_PRELOAD");
    return preload && std::strstr(preload, "vgpreload") != nullptr;
}

}  // namespace

void PreferHugePageHeap(char** argv) {
#if defined(__GLIBC__) && (__GLIBC__ > 2 || (__GLIBC__ == 2 && __GLIBC_MINOR__ >= 35))
    const std::optional<std::string> tunables =
        TunablesWithHugePageHeap(std::getenv("GLIBC_TUNABLES"));
    if (!tunables || !argv || !argv[0] || UnderValgrind() || !SystemOffersHugePages()) return;
    const std::string self = ExecutablePath();
    if (self.empty() || ::setenv("GLIBC_TUNABLES", tunables->c_str(), 1) != 0) return;
    ::execv(self.c_str(), argv);
    // Still here: the start failed, and the program goes on with the heap it has.
    // The setting stays in its environment, so that it does not try again.
#else
    (void)argv;  // this C library (before glibc 2.35) has no such setting
#endif
}

}  // namespace platform
