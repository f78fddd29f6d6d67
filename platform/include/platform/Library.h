// Shared libraries by simulator path: ".dll" names map to this system's ".so".
#pragma once

namespace platform {

using LibraryHandle = void*;

// Loads a library named by a simulator path ("Modules\Kvor.dll"); null on failure.
LibraryHandle LoadLibraryFile(const char* simPath);

// Finds a library that the process has already loaded, by its file name
// ("Audrix.dll"; letter case and the .dll/.so ending do not matter), without
// loading it. Null when it is not loaded.
LibraryHandle FindLoadedLibrary(const char* fileName);

// Looks up an exported symbol by name; null when absent.
void* FindSymbol(LibraryHandle lib, const char* name);

// Drops one reference to a library loaded with LoadLibraryFile.
void UnloadLibrary(LibraryHandle lib);

// The text of the last load failure, for messages.
const char* LastLibraryError();

}  // namespace platform
