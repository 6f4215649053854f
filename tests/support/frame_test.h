/*
 * Starts the game's real set-up over scenes and ad screens reduced to what the managers need, so
 * that scene changes and ad rules can be tested without the game's content. The small components
 * below are registered under the names that the managers load, and they record starts, set-ups and
 * visibility for a test to read. A test calls launchBare() first and then goTo(), or launchInto()
 * for both.
 */
#pragma once

#include "ads/ad_manager.h"
#include "engine/core/log.h"
#include "frame/event_dispatcher.h"
#include "frame/fade_manager.h"
#include "frame/layout/scene_basics.h"
#include "frame/scene_controller.h"
#include "frame/stage_controller.h"
#include "support/game_test.h"

namespace kelp {

// The real start-up, managers and ad policy, with bare scenes and ad screens in place of the game's own.
class FrameTest : public GameTest {
protected:
    struct Title : SceneTemplate {
        int starts = 0;
        // There is no start button to tap here, so the title itself makes the GetIDFA() call that
        // FloorTest makes before it leaves the title.
        void _start() override {
            ++starts;
            AdManager::Instance().GetIDFA();
            AdManager::Instance().setHouchiDisp(false, 60);
        }
    };
    struct Stage : Component, IStage {
        int setups = 0;
        void StageSetup() override { ++setups; }
    };
    // isStart() answers from a flag that follows _start() and _stop(), so the screen counts as
    // open between the two.
    struct Screen : InHouseWall {
        bool isOn = false;
        void _start() override { isOn = true; }
        void _stop() override { isOn = false; }
        bool isStart() const override { return isOn; }
        void setSkin(const std::string&, const std::string&, const std::string&) override {}
    };
    // Clears the flag on every frame, so no animation holds up what comes after it.
    struct PreRoll : BasePreInter {
        void onStep() override { isAnimationNow = false; }
    };

    static SceneController& scenes() { return SceneController::Instance(); }
    static AdManager& ads() { return AdManager::Instance(); }
    static void closeStillInterstitial() {
        MyEventDispatcher::Instance().dispatchEvent(GSystemEvent(GSystemEvent::CLOSE_INTERAD_MC));
    }

    // Runs until the title has faded in and the start-up gate has passed.
    void launchBare() {
        // Passing a set-up of its own bypasses GameTest::launch(), so no NoInterruptions node is
        // added and isInterruptedByAds has no effect here.
        launch([](Engine& engine) {
            installGame(engine);
            SceneTree& tree = engine.tree();
            for (const char* name : {"TitleScene", "Title"})
                tree.addScene(name, [](Node& scene) { SceneBasics(scene).addController<Title>("Title"); });
            for (const char* name : {"Stage1", "Fishing"})
                tree.addScene(name, [](Node& scene) {
                    auto& controller = SceneBasics(scene).addController<StageController>("StageController");
                    // The controller is handed the node that carries the IStage component.
                    controller.Stage = scene.addChild("Stage").add<Stage>().node();
                });
            for (const char* name : {"InterAdMC", "JishaWall", "JishaZengamen"})
                tree.addTemplate(name, [](Node& root) { root.add<Screen>(); });
            tree.addTemplate("PreInter", [](Node& root) { root.add<PreRoll>(); });
            tree.addTemplate("VideoLoading", [](Node& root) { root.add<BaseVideoLoading>(); });
        });
        wait(2);
    }

    [[nodiscard]] bool settlesIn(std::string_view name) {
        return waitUntil([&] { return scene() == name && !FadeManager::Instance().isFading; });
    }
    // A failed assertion leaves only this function. The test that called it goes on, with the
    // failure recorded.
    void goTo(const std::string& name) {
        scenes().toScene(name);
        ASSERT_TRUE(settlesIn(name));
    }
    void launchInto(const std::string& name) {
        launchBare();
        goTo(name);
    }
};

} // namespace kelp
