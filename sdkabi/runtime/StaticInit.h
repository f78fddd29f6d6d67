// The static initialisers and exit routines of a module or program linked
// without Visual Studio's runtime (StaticInit.cpp).
#pragma once

namespace sdkabi {

// Runs every file's initialiser of the image, in the linker's order.
void RunInitialisers();
// Runs what atexit registered, the last first.
void RunExitRoutines();

}  // namespace sdkabi
