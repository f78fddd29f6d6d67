// A heap of huge pages. A world of many vessels touches more pages each frame
// than the processor's address translation cache holds, and each page it
// misses there costs a walk of the page tables (of two sets of them under a
// hypervisor): at 1000 vessels those walks made about half of what a vessel
// cost beyond its cost in a world of 100. Pages of 2 MiB take that back.
#pragma once

#include <optional>
#include <string>

namespace platform {

// The C library's settings (GLIBC_TUNABLES) with the heap's huge pages asked
// for, given the present value (null when unset); nothing where they say
// something of the heap's huge pages already, so that a user's own choice
// stands, huge pages off too.
std::optional<std::string> TunablesWithHugePageHeap(const char* present);

// Asks the C library to back the heap with transparent huge pages. It reads
// its settings only when a program starts, so this starts the program anew
// (the same file, argv and environment, the setting added) and returns only
// where it does not: the setting is there already, the system offers no huge
// pages, the program runs under valgrind (which would not follow), or the
// start failed. Call it first thing in main, before anything is opened.
void PreferHugePageHeap(char** argv);

}  // namespace platform
