#pragma once

#include "ads/ad_manager.h"
#include "app/game.h"
#include "drive/driver.h"
#include "engine/scene/scene_tree.h"
#include "support/temporary_home.h"

#include <gtest/gtest.h>

namespace kelp {

// A test that plays the game as a player would, with all of Driver's verbs, a data folder of its own and a clock that
// starts at noon on 1 January 2030. Nothing runs before launch(), so a test can prepare a save first. A failure in any
// component, such as a missing sprite, fails the test, unless the test collects it with takeFailures().
//
//     TEST_F(GameTest, OpensTheSettings) {
//         launch();
//         tapWhenReady("SettingButton");
//         EXPECT_TRUE(waitForText("Sound"));
//     }
class GameTest : public testing::Test, public Driver {
protected:
    GameTest();
    void TearDown() override;

    using Driver::launch;
    void launch() {
        launch([this](Engine& engine) {
            installGame(engine);
            if (!isInterruptedByAds)
                engine.tree().root().addChild("NoInterruptions").add<NoInterruptions>().node().keepAcrossScenes();
        });
    }
    // Quits, lets that much time pass and launches again on the same save.
    void relaunch(double secondsAway = 0) {
        quit();
        clock.advance(std::chrono::duration<double>(secondsAway));
        launch();
    }
    // Runs one scene of the test's own in place of the game, with the art packs open.
    void launchScene(Template build);

    // When these fail, their message says what the screen shows instead.
    testing::AssertionResult waitForScene(std::string_view name, double atMostSeconds = 30);
    testing::AssertionResult waitForText(std::string_view text, double atMostSeconds = 30);
    // Waits until nothing hides or covers the node, then taps it. Throws if that never happens.
    void tapWhenReady(std::string_view name, double atMostSeconds = 30);

    // The paths of the pieces on the screen that lie in a scrolling view, in its own node or in its content, and keep
    // a turn of the wheel over them from that view. Each view is put back where it stood.
    std::vector<std::string> piecesThatKeepTheWheel();

    // The first component of a type in the whole tree, hidden or not. Throws if there is none.
    template <class T>
    T& the() const {
        const auto all = host().engine().tree().root().findAllBelow<T>();
        if (all.empty())
            throw DriverError(std::string("there is no ") + typeid(T).name());
        return *all.front();
    }

    TemporaryHome home;
    // Read at launch: whether the still interstitial opens after a minute without a touch and after a short absence.
    bool isInterruptedByAds = false;

private:
    // On every frame, because the start-up and each scene switch them on again.
    struct NoInterruptions : Component {
        void onStep() override {
            if (AdManager* ads = AdManager::existing()) {
                ads->setHouchiDisp(false, 60);
                ads->setChudanFukkiOn(false);
            }
        }
    };

    testing::AssertionResult waitFor(const std::function<bool()>& condition, double atMostSeconds);
};

} // namespace kelp
