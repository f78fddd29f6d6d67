// Files a module opens with oapiOpenFile: a configuration to read items from
// (FILE_IN), or a file to write lines and items to (FILE_OUT, FILE_APP).
#pragma once

#include "OrbiterAPI.h"
#include "core/ClassConfig.h"

namespace host::api {

// The configuration behind a FILEHANDLE: an open file's, or the class
// configuration that clbkSetClassCaps is handed.
const ClassConfig* ConfigOf(FILEHANDLE f);

}  // namespace host::api
