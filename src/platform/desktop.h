#pragma once

#include "platform/game_host.h"

namespace kelp {

// Runs a game in a window until it is closed, and gives the process's exit status. Whatever stops the game from
// running is told to the player in one sentence.
int runOnDesktop(const GameInstaller& install);

} // namespace kelp
