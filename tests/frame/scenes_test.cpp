/*
 * Follows the frame through start-up, scene changes, absences, saving and resizing. Most tests
 * launch a small set of scenes, trigger a change and step until it has settled. A change has two
 * phases that are checked separately: while IsSceneChanging() holds the scenes are being swapped,
 * and after that the fade may still be running. Tests of saving launch again after a crash or a
 * quit and read the money back from the new run.
 */
#include "support/frame_test.h"

#include "data/status_manager.h"
#include "engine/audio/audio.h"
#include "engine/core/error.h"
#include "engine/tween/sequence.h"
#include "frame/legacy/simple_scene.h"
#include "frame/my_loading.h"
#include "frame/sound_manager.h"
#include "platform/preferences.h"

namespace kelp {
namespace {

using Scenes = FrameTest;

TEST_F(Scenes, TheRealGameOpensItsTitleBehindTheOverlay) {
    launch();
    ASSERT_TRUE(waitForScene("TitleScene"));
    // The title is already the current scene while the overlay still covers it fully; only once
    // things settle is the overlay removed.
    EXPECT_EQ(sceneTree().findNode("__FadeManager/Loading")->alpha(), 1.0f);
    ASSERT_TRUE(settlesIn("TitleScene"));
    EXPECT_EQ(sceneTree().findNode("__FadeManager/Loading"), nullptr);
}

TEST_F(Scenes, StartUpFailsPlainlyWithoutTheDatabaseHolder) {
    const auto install = [](Engine& engine) {
        installGame(engine);
        // Added after installGame so that this empty scene takes the place of the real PreTitle,
        // which leaves nothing to set up the holder.
        engine.tree().addScene("PreTitle", [](Node&) {});
    };
    EXPECT_THROW((launch(install), step()), FatalError);
}

TEST_F(Scenes, TheGateStartsTheFirstSceneAgainButNoLaterOne) {
    launchBare();
    // The first scene is started twice during launch. Coming back builds a new Title, whose count
    // begins again and reaches only 1.
    EXPECT_EQ(the<Title>().starts, 2);
    goTo("Title");
    wait(2);
    EXPECT_EQ(the<Title>().starts, 1);
}

TEST_F(Scenes, AChangeLeavesOneStageAndHandsOverToTheNextAFrameAfterItsStart) {
    launchInto("Stage1");
    // Hung on the main engine's node, this outlives the scene, so the tween on it can only end
    // because the change stops it.
    Handle<Node> survivor = MainEngine::Instance().node().addChild("Survivor");
    const Sequence tween = play(moveX(survivor, 100, 10));
    preferences::setInt("seMute", 2);

    the<StageController>().ToFishing();
    EXPECT_FALSE(the<StageController>().IsStarted());
    EXPECT_FALSE(tween.isAlive());
    EXPECT_FALSE(ads().IsShownFooter());

    ASSERT_TRUE(waitUntil([&] { return the<StageController>().IsStarted(); }));
    EXPECT_EQ(scene(), "Fishing");
    // The stage is handed over one frame after the controller counts as started, so code must not
    // expect setups to have run when IsStarted() turns true.
    EXPECT_EQ(the<Stage>().setups, 0);
    step();
    EXPECT_EQ(the<Stage>().setups, 1);
    EXPECT_TRUE(ads().IsShownFooter());
    EXPECT_TRUE(SoundManager::Instance().volumeBGM.mute);
    EXPECT_EQ(MainEngine::Instance().LastSceneName(), "Stage1");
}

TEST_F(Scenes, RefusesUnknownScenesAndChangesDuringAChangeOrItsFade) {
    launchInto("Stage1");
    const LogCapture log;
    // An unknown name is logged once and leaves the running scene and the fade alone.
    scenes().toScene("Nowhere");
    EXPECT_EQ(log.count("Nowhere"), 1);
    EXPECT_TRUE(the<StageController>().IsStarted());
    EXPECT_FALSE(FadeManager::Instance().isFading);

    scenes().toScene("Fishing");
    // Dropped, not queued: the change to Fishing is still under way. The later request is refused
    // as well, since the fade has not finished.
    scenes().toScene("Title");
    ASSERT_TRUE(waitUntil([] { return !scenes().IsSceneChanging(); }));
    step(10);
    scenes().toScene("Title");
    wait(3);
    EXPECT_EQ(scene(), "Fishing");
}

TEST_F(Scenes, TheBubblesComeOneByOneAndEveryFadeStartsWithoutThem) {
    launchBare();
    const auto bubbles = [&] {
        const auto& loading = the<MyLoading>();
        return loading.Bubble1->isShown() + loading.Bubble2->isShown() + loading.Bubble3->isShown();
    };
    // Some bubbles must be showing now, or the 0 after the next fade begins would not prove that
    // they were reset.
    ASSERT_GT(bubbles(), 0);
    wait(12);
    FadeManager::Instance().LoadRoom(2);
    step();
    // One more bubble appears every 25 frames, and after the third the count returns to 0.
    for (const int expected : {0, 1, 2, 3, 0}) {
        EXPECT_EQ(bubbles(), expected);
        step(25);
    }
    EXPECT_FALSE(shows("Loading"));
}

TEST_F(Scenes, AShortAbsenceKeepsTheSceneAndALongOneLeadsToTheTitle) {
    launchInto("Stage1");
    SoundManager::Instance().loadAllPacks();
    SoundManager::Instance().playBGM("BGM_1");
    step(3);

    host().setInBackground(true);
    EXPECT_TRUE(audio().music().isPaused());
    // The limit is 900 seconds: 899 keep the scene and resume its music, 900 lead to the title and
    // stop it.
    clock.advance(std::chrono::seconds(899));
    host().setInBackground(false);
    wait(2);
    EXPECT_EQ(scene(), "Stage1");
    EXPECT_TRUE(audio().music().isPlaying());

    away(900);
    ASSERT_TRUE(settlesIn("Title"));
    EXPECT_FALSE(audio().music().isPlaying());
    // The status heard the return although no scene did, so it saves again.
    StatusManager::Instance().setMoney(4321);
    // Losing focus has to store the money, as the crash right after it leaves no later chance.
    host().setFocus(false);
    crash();
    launchBare();
    EXPECT_EQ(StatusManager::Instance().money(), 4321);
}

TEST_F(Scenes, ALongAbsenceDuringTheFadeInOfAChangeKeepsTheSceneAndItsMusic) {
    launchInto("Fishing");
    SoundManager::Instance().loadAllPacks();
    SoundManager::Instance().playBGM("BGM_1");
    scenes().toScene("Stage1");
    ASSERT_TRUE(waitUntil([] { return !scenes().IsSceneChanging(); }));
    // The swap is over but the fade is not, and in this gap even an absence beyond the limit must
    // not lead to the title.
    ASSERT_TRUE(FadeManager::Instance().isFading);

    away(1000);
    ASSERT_TRUE(settlesIn("Stage1"));
    EXPECT_TRUE(audio().music().isPlaying());
}

TEST_F(Scenes, SuspendingAndQuittingSave) {
    launchBare();
    StatusManager::Instance().setMoney(111);
    // Going to the background has to save by itself, because a crash follows; the second half
    // checks the same for an orderly quit.
    host().setInBackground(true);
    crash();
    launchBare();
    EXPECT_EQ(StatusManager::Instance().money(), 111);

    StatusManager::Instance().setMoney(222);
    quit();
    launchBare();
    EXPECT_EQ(StatusManager::Instance().money(), 222);
}

TEST_F(Scenes, RepeatedNoticesCountOnce) {
    launchBare();
    sceneTree().addScene("Simple", [](Node& scene) { SceneBasics(scene).addController<SimpleScene>("Simple"); });
    goTo("Simple");
    MainEngine& main = MainEngine::Instance();
    std::string heard;
    main.OnDeactiveHandler.subscribe(main, [&] { heard += "away "; });
    main.OnActiveHandler.subscribe(main, [&] { heard += "back "; });

    // The opening test(false) reports a return while nobody is away, so it is not heard. The five
    // notices together give one departure and one return.
    main.test(false);
    the<SimpleScene>().chudanFukki();
    main.test(true);
    the<SimpleScene>().chudanFukki();
    main.test(false);
    EXPECT_EQ(heard, "away back ");
}

TEST_F(Scenes, ResizingRefitsTheDisplayTheCameraAndTheShiftInOneFrame) {
    struct Case {
        Vec2 screen;
        Vec2 display;
        float scale;
        float adjY;
    };
    launchInto("Stage1");
    // The scale is the smaller of width / 640 and height / 1120, so the display never falls below
    // 640 by 1120. For 1536 by 2048 the height decides: 2048 / 1120 = 1.8286, and 1536 / 1.8286 =
    // 840.
    for (const Case& each :
         {Case{{1080, 1920}, {640, 1138}, 1.6875f, 8.89f}, Case{{1080, 2400}, {640, 1422}, 1.6875f, 80.11f},
          Case{{1536, 2048}, {840, 1120}, 1.8286f, 0}, Case{{720, 1260}, {640, 1120}, 1.125f, 0}}) {
        SCOPED_TRACE(each.screen.y);
        engine().setScreenSize(each.screen);
        step();
        const MainEngine& main = MainEngine::Instance();
        EXPECT_EQ((Vec2{main.displayWidth, main.displayHeight}), each.display);
        EXPECT_NEAR(main.stageScale, each.scale, 1e-4);
        EXPECT_NEAR(scenes().currentScene()->adjY, each.adjY, 0.01);
        // The display size is rounded to whole units, 1137.78 to 1138, while the layer may keep
        // the fraction.
        EXPECT_LT((scenes().currentScene()->UILayer->size() - each.display).length(), 0.5f);
    }
}

} // namespace
} // namespace kelp
