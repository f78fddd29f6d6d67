// Shared libraries by simulator path. On Windows the names are used as they
// are; elsewhere a ".dll" name maps to this system's ".so".
#pragma once

namespace platform {

using LibraryHandle = void*;

// Loads a library named by a simulator path ("Modules\Kvor.dll"); null on failure.
LibraryHandle LoadLibraryFile(const char* simPath);

// Loads a library of the program's own by its path on this system (absolute,
// or relative to the working directory), used as given; null on failure.
LibraryHandle LoadLibraryAtPath(const char* systemPath);

// Finds a library that the process has already loaded, by its file name
// ("Audrix.dll"; letter case and the .dll/.so ending do not matter), without
// loading it, and takes one reference to it. Null when it is not loaded.
LibraryHandle FindLoadedLibrary(const char* fileName);

// Looks up an exported symbol by name; null when absent.
void* FindSymbol(LibraryHandle lib, const char* name);

// The instance handle (the load address) of the loaded library that holds
// address, such as one of the caller's own functions; null when none does.
void* InstanceOfAddress(const void* address);

// The address of the export name that the library at instance defines itself;
// null when it does not. A lookup through a library handle on some systems also
// searches the libraries that library depends on; their exports are not its own.
void* FindOwnSymbol(void* instance, const char* name);

// Drops one reference to a library loaded with LoadLibraryFile.
void UnloadLibrary(LibraryHandle lib);

// The text of the last load failure, for messages.
const char* LastLibraryError();

}  // namespace platform
