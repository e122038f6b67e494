#pragma once
#include "app/Options.h"

namespace Vantage {

// Runs the game as the options say: a window until the player quits, or a fixed number of headless frames.
// Returns the process exit code.
int RunGame(const Options& options);

} // namespace Vantage
