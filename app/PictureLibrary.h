// The "render" and "plot" commands live in a library of their own, loaded only
// when one of them runs: their rendering libraries (offscreen OpenGL, cairo)
// cost every other run of simhost tens of megabytes at start.
#pragma once

#include "render/RenderCommand.h"

namespace simhost {

// The library's file, in the lib/ folder beside the program's bin/ folder.
extern const char* const kPictureLibraryFile;

// The library's one entry point: the whole command, argv[1] being "render" or
// "plot"; returns the command's exit code.
using PictureEntry = int (*)(int argc, char** argv, RunOptionParser parseRunOptions);
extern const char* const kPictureEntryName;

// Loads the library and runs the command in it; a missing library or entry
// point is bad input to this simhost (exit code 2, with a message).
int RunPictureCommand(int argc, char** argv, RunOptionParser parseRunOptions);

}  // namespace simhost
