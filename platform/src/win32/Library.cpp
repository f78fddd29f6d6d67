// Win32 libraries: LoadLibraryA of the resolved simulator path, made absolute
// so that the system's search order never picks another file of that name;
// GetModuleHandleA for a library already loaded; GetProcAddress for exports.
#include "platform/Library.h"

#include <windows.h>

#include <cstdint>
#include <string>

#include "platform/SimPath.h"

namespace platform {
namespace {

std::string g_lastError;

void* AsPointer(FARPROC p) {
    return reinterpret_cast<void*>(reinterpret_cast<uintptr_t>(p));
}

std::string BaseName(std::string_view path) {
    size_t cut = path.find_last_of("/\\");
    return std::string(cut == std::string_view::npos ? path : path.substr(cut + 1));
}

}  // namespace

LibraryHandle LoadLibraryFile(const char* simPath) {
    if (!simPath) return nullptr;
    std::string path;
    if (!ResolveSimPath(simPath, path)) {
        g_lastError = std::string("no such library: ") + simPath;
        return nullptr;
    }
    return LoadLibraryAtPath(path.c_str());
}

LibraryHandle LoadLibraryAtPath(const char* systemPath) {
    if (!systemPath || !*systemPath) {
        g_lastError = "no library path";
        return nullptr;
    }
    char full[MAX_PATH];
    DWORD n = ::GetFullPathNameA(systemPath, sizeof full, full, nullptr);
    if (n == 0 || n >= sizeof full) {
        g_lastError = std::string("path too long: ") + systemPath;
        return nullptr;
    }
    HMODULE lib = ::LoadLibraryA(full);
    if (!lib)
        g_lastError = std::string("LoadLibraryA failed with error ") +
                      std::to_string(::GetLastError()) + ": " + full;
    return lib;
}

LibraryHandle FindLoadedLibrary(const char* fileName) {
    if (!fileName) return nullptr;
    HMODULE loaded = ::GetModuleHandleA(BaseName(fileName).c_str());
    if (!loaded) return nullptr;
    // GetModuleHandleA takes no reference; the caller holds one, as elsewhere.
    HMODULE held = nullptr;
    if (!::GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS,
                              reinterpret_cast<LPCSTR>(loaded), &held))
        return nullptr;
    return held;
}

void* FindSymbol(LibraryHandle lib, const char* name) {
    if (!lib || !name) return nullptr;
    return AsPointer(::GetProcAddress(static_cast<HMODULE>(lib), name));
}

void* InstanceOfAddress(const void* address) {
    HMODULE h = nullptr;
    if (!address || !::GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS |
                                              GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                                          static_cast<LPCSTR>(address), &h))
        return nullptr;
    return h;
}

void* FindOwnSymbol(void* instance, const char* name) {
    // A module's export table lists its own exports only.
    return FindSymbol(instance, name);
}

void UnloadLibrary(LibraryHandle lib) {
    if (lib) ::FreeLibrary(static_cast<HMODULE>(lib));
}

const char* LastLibraryError() {
    return g_lastError.c_str();
}

}  // namespace platform
