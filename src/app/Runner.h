#pragma once
#include "app/Options.h"

namespace app {

/// Runs the game as the options say (window, or headless at a fixed frame time) until it
/// quits, the run length passes or a stop signal arrives. Returns the process exit code.
int runGame(const Options& options);

}  // namespace app
