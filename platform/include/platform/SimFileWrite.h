// Files the module and the services write by a simulator path, each written
// whole or not at all (AtomicFile.h): a kill or a full disk leaves the earlier
// file as it was. Only a regular file, or a new one, is written, and only
// inside the simulator directory once links are followed: a FIFO, a device or
// a link that leads out is refused, and what it names is left alone.
#pragma once

#include <cstddef>

namespace platform {

// The file becomes exactly these bytes; false when it cannot be written.
// text: '\n' is written as the system ends lines ("\r\n" on Windows).
bool ReplaceSimFile(const char* simPath, const void* bytes, size_t size, bool text = false);

// The file becomes what it held with text added at its end; a file that is not
// there yet starts with textIfNew (when given). Both are text (see above).
bool AppendSimFile(const char* simPath, const char* text, const char* textIfNew = nullptr);

}  // namespace platform
