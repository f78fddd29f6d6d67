// Looks up an export of one module itself. A symbol lookup through a library
// handle also searches the libraries that module depends on; an export that
// one of those defines is not the module's own.
#pragma once

#include "platform/Library.h"

// The address of the export name of the module loaded at moduleBase (lib is a
// handle to that module); null when the module itself does not export it.
void* FindOwnExport(platform::LibraryHandle lib, const void* moduleBase, const char* name);
