/*
 * Drives the engine from launch to quit: construction loads settings and preferences, and window
 * events become engine notices, followed by a save where the game may soon end.
 */
#include "platform/game_host.h"

#include "platform/clock.h"
#include "platform/folders.h"
#include "platform/preferences.h"
#include "platform/settings.h"

#include <utility>

namespace kelp {

GameHost::GameHost(std::uint64_t randomSeed)
    : engine_({
          .assetFolder = assetFolder(),
          .randomSeed = randomSeed,
          .clock = [] { return localNow().time_since_epoch().count(); },
      }) {
    loadSettings();
    preferences::load();
}

void GameHost::setFocus(bool hasFocus) {
    // hasFocus_ starts out true, so a first setFocus(true) sends nothing.
    if (std::exchange(hasFocus_, hasFocus) != hasFocus)
        engine_.notifyFocus(hasFocus);
}

void GameHost::setInBackground(bool isInBackground) {
    if (std::exchange(isInBackground_, isInBackground) == isInBackground)
        return;
    engine_.notifyPause(isInBackground);
    preferences::save();
}

void GameHost::quit() {
    engine_.notifyQuit();
    // After the notice, so that preferences set while it is handled are saved too.
    preferences::save();
    // Here, so that a failure of the last hooks reaches whoever runs the game.
    engine_.destroyNodes();
}

} // namespace kelp
