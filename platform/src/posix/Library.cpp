// POSIX shared libraries: dlopen with the ".dll" ending mapped to ".so".
#include "platform/Library.h"

#include <dlfcn.h>
#include <link.h>
#include <strings.h>

#include <string>

#include "platform/SimPath.h"

namespace platform {
namespace {

// Text of the latest failed load. A successful load does not clear it, so it means something only
// right after a null handle.
std::string g_lastError;

// "Modules\Kvor.dll" -> "Modules\Kvor.so"; other names unchanged.
std::string MapLibraryName(std::string_view name) {
    std::string mapped(name);
    // The size check keeps the pointer arithmetic inside the string; ".DLL" matches as well.
    if (mapped.size() >= 4 && ::strcasecmp(mapped.c_str() + mapped.size() - 4, ".dll") == 0) {
        mapped.replace(mapped.size() - 4, 4, ".so");
    }
    return mapped;
}

std::string BaseName(std::string_view path) {
    size_t cut = path.find_last_of("/\\");
    return std::string(cut == std::string_view::npos ? path : path.substr(cut + 1));
}

struct FindContext {
    std::string wanted;
    std::string foundPath;
};

// Called by dl_iterate_phdr for each loaded object; returning 1 ends the walk with foundPath set,
// 0 goes on.
int VisitLoadedObject(dl_phdr_info* info, size_t, void* data) {
    auto* ctx = static_cast<FindContext*>(data);
    // The main program is reported with an empty name.
    if (!info->dlpi_name || !*info->dlpi_name) return 0;
    if (::strcasecmp(BaseName(info->dlpi_name).c_str(), ctx->wanted.c_str()) == 0) {
        ctx->foundPath = info->dlpi_name;
        return 1;
    }
    return 0;
}

}  // namespace

LibraryHandle LoadLibraryFile(const char* simPath) {
    if (!simPath) return nullptr;
    std::string path;
    if (!ResolveSimPath(MapLibraryName(simPath), path)) {
        g_lastError = std::string("no such library: ") + simPath;
        return nullptr;
    }
    // dlopen looks a name without a slash up in the system's library folders, so "Kvor.so" becomes
    // "./Kvor.so".
    if (path.find('/') == std::string::npos) path = "./" + path;  // never search the system
    // RTLD_NOW makes a missing function fail here instead of at its first call; RTLD_LOCAL keeps
    // the library's symbols from serving libraries loaded later.
    void* lib = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!lib) g_lastError = ::dlerror();
    return lib;
}

// Takes the path as written: no ".dll" mapping, no letter-case matching and no resolution as a
// simulator path.
LibraryHandle LoadLibraryAtPath(const char* systemPath) {
    if (!systemPath || !*systemPath) {
        g_lastError = "no library path";
        return nullptr;
    }
    std::string path(systemPath);
    if (path.find('/') == std::string::npos) path = "./" + path;  // never search the system
    void* lib = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!lib) g_lastError = ::dlerror();
    return lib;
}

LibraryHandle FindLoadedLibrary(const char* fileName) {
    if (!fileName) return nullptr;
    FindContext ctx{BaseName(MapLibraryName(fileName)), {}};
    if (::dl_iterate_phdr(VisitLoadedObject, &ctx) == 0) return nullptr;
    // RTLD_NOLOAD loads nothing new but still adds a reference to the library, which UnloadLibrary
    // must give back.
    return ::dlopen(ctx.foundPath.c_str(), RTLD_NOW | RTLD_NOLOAD);
}

void* FindSymbol(LibraryHandle lib, const char* name) {
    if (!lib || !name) return nullptr;
    return ::dlsym(lib, name);
}

void* InstanceOfAddress(const void* address) {
    Dl_info info{};
    if (!address || ::dladdr(address, &info) == 0) return nullptr;
    // The base address where the module holding this address is mapped; FindOwnSymbol takes the
    // same value as its instance.
    return info.dli_fbase;
}

void* FindOwnSymbol(void* instance, const char* name) {
    Dl_info info{};
    if (!instance || !name || ::dladdr(instance, &info) == 0 || !info.dli_fname) return nullptr;
    // dlsym needs a handle, not a base address, so one is obtained by the file name dladdr
    // reports.
    void* lib = ::dlopen(info.dli_fname, RTLD_NOW | RTLD_NOLOAD);
    if (!lib) return nullptr;
    // dlsym also searches the library's dependencies: keep only its own definition.
    void* symbol = ::dlsym(lib, name);
    Dl_info where{};
    // A definition found in a dependency lies in a module with another base address and is
    // dropped.
    if (symbol && (::dladdr(symbol, &where) == 0 || where.dli_fbase != instance)) symbol = nullptr;
    ::dlclose(lib);
    // The dlclose above returned only the reference taken here, so the symbol lasts as long as the
    // library's other references.
    return symbol;
}

void UnloadLibrary(LibraryHandle lib) {
    if (lib) ::dlclose(lib);
}

const char* LastLibraryError() {
    return g_lastError.c_str();
}

}  // namespace platform
