// "simhost render": runs a scenario (and its script) to a moment and writes a
// picture of one vessel's visual then.
#pragma once

#include <string>

#include "RunOptions.h"

namespace simhost {

// Reads the options of "simhost run" (argv[0] the program, argv[1] "run").
using RunOptionParser = bool (*)(int argc, char** argv, RunOptions& options, std::string& error);

extern const char* const kRenderUsage;

// The whole command, from the program's arguments (argv[1] is "render");
// returns the exit code (0 written, 2 bad input, 1 the picture could not be
// made or written).
int RenderMain(int argc, char** argv, RunOptionParser parseRunOptions);

}  // namespace simhost
