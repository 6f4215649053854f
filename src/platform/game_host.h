#pragma once

#include "engine/engine.h"
#include "platform/data_folder_lock.h"

namespace kelp {

// Gives a new engine its scenes and starts it.
using GameInstaller = std::function<void(Engine&)>;

// One run of a game on this device, from launch to quit: its hold on the data folder, its settings and preferences,
// and its engine. The window's loop and the driver each own one.
class GameHost {
public:
    // Throws FatalError if the data folder or the settings cannot be used.
    explicit GameHost(std::uint64_t randomSeed);

    Engine& engine() { return engine_; }

    // Each sends its notice only when the state changes.
    void setFocus(bool hasFocus);
    void setInBackground(bool isInBackground);
    bool isInBackground() const { return isInBackground_; }

    // Lets the game save, then destroys its nodes. Destroying the host without this is a crash, as far as the game
    // knows.
    void quit();

private:
    DataFolderLock lock_;
    Engine engine_;
    bool hasFocus_ = true;
    bool isInBackground_ = false;
};

} // namespace kelp
