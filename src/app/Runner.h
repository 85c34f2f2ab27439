#pragma once
#include "app/Options.h"

namespace app {

/// Exit code when another copy of the game is running with the same data directory.
constexpr int kExitProfileInUse = 3;

/// Runs the game as the options say (window, or headless at a fixed frame time) until it
/// quits, the run length passes or a stop signal arrives. Returns the process exit code: 0,
/// 1 on a failure of the run, 2 for a bad scene, kExitProfileInUse, or 128 + the number of
/// the stop signal (SIGTERM, SIGINT, SIGHUP).
int runGame(const Options& options);

}  // namespace app
