#pragma once

#include "ads/ad_manager.h"
#include "data/status_manager.h"
#include "floor/stage1.h"
#include "frame/fade_manager.h"
#include "frame/scene_controller.h"
#include "support/game_test.h"
#include "support/saves.h"

namespace kelp {

// A test that starts on the aquarium floor of the real game.
class FloorTest : public GameTest {
protected:
    static StatusManager& status() { return StatusManager::Instance(); }

    void startOnFloor(SaveKind kind, const std::function<void(MyData&)>& adjust = {}) {
        writeSave(kind, adjust);
        launch();
        enterFloor();
    }

    // From the title, as its start button does, or from any other scene.
    void enterFloor() {
        waitUntilSettled();
        AdManager::Instance().GetIDFA();
        SceneController::Instance().toScene("Stage1");
        waitUntilSettled();
    }

    // As a player gets there: past the consent pop or the full-screen page, and through the start button.
    void tapThroughTitle() {
        waitUntilSettled();
        wait(1);
        if (canTap("AgreeButton"))
            tapOn("AgreeButton");
        else if (!canTap("StartButton"))
            tapWhenReady("CloseButton");
        tapWhenReady("StartButton");
        waitUntilSettled();
    }

    // Until no scene is loading or fading in.
    void waitUntilSettled() {
        wait(2);
        if (!waitUntil(
                [] { return !SceneController::Instance().IsSceneChanging() && !FadeManager::Instance().isFading; }))
            throw DriverError("the scene never settled");
    }
};

} // namespace kelp
