#pragma once

#include "app/GameOptions.h"

namespace app {

// Plays the game with no window: loads the store from the data folder, starts in the asked
// scene, runs the play script (or commands from standard input) on the fixed frame time,
// prints the log to standard output and saves the store at the end.
// Returns the exit status: 0 passed, 1 a check or script line failed (or the final save
// did), 2 a bad command line (unknown scene, unreadable script).
int RunHeadless(const GameOptions& options);

}  // namespace app
