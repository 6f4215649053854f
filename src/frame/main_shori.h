#pragma once

#include <cstdint>

namespace kelp {

class MainEngine;

// The screen's size in pixels.
struct ScreenResolution {
    static constexpr float Scale = 1.0f;

    static float X();
    static float Y();
};

// The root's companion, which owns it: fits the stage to the window, and decides what a return from the background
// means for the sound and the scene.
class MainShori {
public:
    explicit MainShori(MainEngine& root);

    void UpdateDisplaySize();
    void LoggingScreenSize() const;

    void onDeactive();
    void onActive();
    // Back to the title. The managers and the status stay as they are.
    void onReboot();

private:
    MainEngine& main;
    std::int64_t deactiveTime;
};

} // namespace kelp
