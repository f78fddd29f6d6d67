/*
 * Finds a symbol through the library handle, then accepts it only if dladdr places it in the given
 * module.
 */
#include "OwnExport.h"

#include <dlfcn.h>

void* FindOwnExport(platform::LibraryHandle lib, const void* moduleBase, const char* name) {
    void* symbol = platform::FindSymbol(lib, name);
    if (!symbol || !moduleBase) return nullptr;
    Dl_info info{};
    if (::dladdr(symbol, &info) == 0 || info.dli_fbase != moduleBase) return nullptr;
    return symbol;
}
