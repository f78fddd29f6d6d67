// "simhost fly": the world in the terminal, in real time, flown with the keys.
#pragma once

#include "Runner.h"

namespace simhost {

// Runs until the user quits (Ctrl+Q or Ctrl+C); returns the exit code.
int Fly(Runner& runner);

}  // namespace simhost
