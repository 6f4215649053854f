/*
 * Exercises the legacy components one at a time, the simpler ones on a bare engine and those that
 * need touches or a camera in a launched scene. Nothing moves between calls to step() or wait(),
 * so each test sets up its nodes, advances a known number of frames and then reads the result.
 * Several expected values are worked out from the speed or damping per frame, and the tolerances
 * leave room for the last small step.
 */
#include "engine/input/box_trigger.h"
#include "engine/render/camera.h"
#include "engine/render/overlay.h"
#include "frame/legacy/alpha_fades.h"
#include "frame/legacy/collection_signals.h"
#include "frame/legacy/hint.h"
#include "frame/legacy/multi_draggable.h"
#include "frame/legacy/screen_shot.h"
#include "frame/legacy/small_components.h"
#include "frame/legacy/stats.h"
#include "frame/legacy/text_replace.h"
#include "frame/legacy/time_out_manager.h"
#include "platform/preferences.h"
#include "support/bare_engine.h"
#include "support/game_test.h"
#include "support/loopback_server.h"
#include "ui/widgets.h"

#include <gmock/gmock.h>

namespace kelp::legacy {
namespace {

using testing::HasSubstr;
using LegacyParts = BareEngineTest;

TEST(CSVReader, Parses) {
    // Quoted fields may hold commas, line breaks and doubled quotes. CRLF at the end of the text
    // is dropped while a lone LF stays in the last field. Blank lines are skipped, and spaces, the
    // wide one included, go at the start of a line but not after a comma.
    const std::pair<const char*, TextRows> cases[] = {
        {"", {}},
        {"a,b\r\nc,d", {{"a", "b"}, {"c", "d"}}},
        {"a,", {{"a", ""}}},
        {"\"x,\ny\",\"q\"\"q\"", {{"x,\ny", "q\"q"}}},
        {"a,b\n", {{"a", "b\n"}}},
        {"a\n", {}},
        {"a,b\r\n", {{"a", "b"}}},
        {"a, b\n\n 　海,魚", {{"a", " b"}, {"海", "魚"}}},
    };
    for (const auto& [text, rows] : cases)
        EXPECT_EQ(CSVReader::ParseCSV(text), rows) << text;
}

TEST(Hint, ReadsAStagesBlockAndRemembersWhichAreOpen) {
    const TemporaryHome home;
    preferences::load();
    // The one-column row ends the block of A. The block of B runs to the end of the file without
    // such a row and is expected to give no hints, which also shows that a second call drops the
    // earlier ones.
    writeFile(home.path() / "hint.csv", "A-ヒント1,one\n,two\nshort\nB-ヒント1,cut\n,off");
    Engine game({.assetFolder = home.path()});
    Hint& hint = game.tree().root().addChild("Hint").add<Hint>();
    hint.HintGet("A");
    EXPECT_THAT(hint.hintlist, testing::ElementsAre("one", "two"));
    hint.HintGet("B");
    EXPECT_THAT(hint.hintlist, testing::IsEmpty());

    Hint::SaveHintFlg("A", "hint2");
    // There are flags for three hints only, so this name must leave them all untouched.
    Hint::SaveHintFlg("A", "hint4");
    preferences::load();
    hint.HintCheck("A");
    EXPECT_EQ((std::array{hint.hint1flg, hint.hint2flg, hint.hint3flg}), (std::array{0, 1, 0}));
}

TEST_F(LegacyParts, AlphaFadesKeepTheColourAndRemoveOnlyThemselves) {
    Image& image = root().addChild("Curtain").add<Image>();
    image.setColor({1.0f, 0.5f, 0.5f, 1.0f});
    // Checks the fade halfway and shortly after its end, when the handle must be empty because the
    // component has removed itself while the image stays. The end tolerance admits one step of the
    // fastest fade, 1/25 = 0.04.
    const auto play = [&](Handle<AlphaFade> fade, int frames, float endAlpha) {
        step(frames / 2 + 1);
        EXPECT_NEAR(image.alpha(), 0.5, 0.03);
        step(frames / 2 + 3);
        EXPECT_FALSE(fade);
        EXPECT_NEAR(image.alpha(), endAlpha, 0.041);
        EXPECT_EQ(image.color().g, 0.5f);
    };
    // The image is opaque at first, so being near 0.5 halfway means that this fade starts from
    // transparent and rises.
    play(image.node().add<SpriteFadeout>(), 100, 1);
    play(image.node().add<Spritefadein>(), 50, 0);
    play(image.node().add<Spritefadein05>(), 25, 0);
}

TEST_F(LegacyParts, TextReplaceStartsFromItsTemplateEveryTime) {
    Text& field = root().addChild("Field").add<Text>("N of M, N");
    const TextReplace filler(field, "魚");
    // The N inside the inserted 1N is not replaced again.
    filler.replace({{"N", "1N"}, {"M", "2"}});
    EXPECT_EQ(field.text(), "1N of 2, 1N");
    // N is back because each call fills the template taken at construction, not the text now
    // shown.
    filler.replace({{"M", "3"}});
    EXPECT_EQ(field.text(), "N of 3, N");
}

TEST_F(LegacyParts, ABurstOfChangesGivesOneSignalAfterAQuietFrame) {
    ObservableList<int> list;
    int signals = 0;
    ReactiveCollectionExtensionsEx::ObserveAnyChanged(list, root(), [&] { ++signals; });
    // Every pass queues two more changes by different routes, so no frame is quiet until the loop
    // is over, and the signal has to wait for that.
    for (int frame = 0; frame < 3; ++frame) {
        callAtEndOfFrame(root(), [&] { list.add(1); });
        callAfter(root(), 0, [&] { list.add(2); });
        step();
    }
    EXPECT_EQ(signals, 0);
    step();
    EXPECT_EQ(signals, 1);
    step(5);
    EXPECT_EQ(signals, 1);
}

TEST_F(LegacyParts, StatsShowThePeakAndTheLastFall) {
    std::int64_t bytes = 0;
    Stats::Instance().readAllocatedBytes = [&] { return bytes; };
    for (const int megabytes : {90, 20, 50, 30}) {
        bytes = megabytes * 1'000'000;
        step();
    }
    // The last figure is the reading just before the latest fall, 50 before 30, not the 20 that
    // were freed. The peak keeps the 90 from the first frame.
    EXPECT_THAT(bareEngine.overlay().items().back().text,
                HasSubstr("\t30mb\nPeak allocated\t\t\t\t90mb (last\tcollect 50 mb)"));
}

TEST_F(LegacyParts, EachRequestReportsItsOwnOutcome) {
    const LoopbackServer server({{"/page", {200, "hello"}}, {"/gone", {404}}});
    auto& web = root().addChild("Web").add<TimeOutManager>();
    const auto outcomeOf = [&](const std::string& path, float limit) {
        web.timeOut = limit;
        // The server answers in real time, so each step is followed by a short sleep; stepping
        // alone could race through frames before a reply arrives.
        for (const TaskHandle task = web.start(web.Request(server.url(path))); task.isRunning(); step())
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        return fmt::format("{}{}{}", web.isError ? "error" : "", web.isTimeOut ? "late" : "", web.result.body);
    };
    // The two failures come first, so the last request also proves that both flags are cleared for
    // a new one.
    EXPECT_EQ(outcomeOf("/gone", 60), "error");
    EXPECT_EQ(outcomeOf("/silent", 0.1f), "late");
    EXPECT_EQ(outcomeOf("/page", 60), "hello");
}

using LegacyScene = GameTest;

TEST_F(LegacyScene, APannelCyclesOnTapsThatItsPausedBoxLetsThrough) {
    launchScene([](Node& scene) {
        Node& tile = ui::picture(scene, "Tile", "icon_star").node();
        tile.add<BoxTrigger>(Rect::centered({}, {100, 100}));
        Pannel& pannel = tile.add<Pannel>();
        pannel.panel = {Sprite::named("icon_coin"), Sprite::named("icon_gem")};
        pannel.set = 3;
        tile.add<coliderWait>().f = 1;
    });
    // The second tap of each pair falls into the pause that the first one began and must not
    // count; otherwise the pictures would advance by two. Waiting as long as f lets the next pair
    // through.
    for (const char* sprite : {"", "icon_coin", "icon_gem", ""}) {
        tap({});
        tap({});
        EXPECT_EQ(the<Image>().sprite().name(), sprite);
        wait(1);
    }
}

TEST_F(LegacyScene, TheMaskFollowsADrag) {
    launchScene(
        [](Node& scene) { scene.addChild("Test").add<legacy::Test>().mask = scene.addChild("Mask", {}, {50, 50}); });
    step();
    drag({}, {200, -100});
    // This drag starts at the origin, which the mask has left, and the mask has to stay where the
    // first one put it.
    drag({}, {-100, 0});
    EXPECT_LT((the<legacy::Test>().mask->position() - Vec2{200, -100}).length(), 0.1);
}

TEST_F(LegacyScene, AScreenShotIsReadyAtTheEndOfTheFrame) {
    launchScene([](Node& scene) {
        Camera& camera = scene.addChild("Camera").add<Camera>();
        camera.background = Color::bytes(255, 0, 0);
        camera.node().add<ScreenShot>().ArCam = camera;
    });
    // The picture is written to the working folder at the end of the frame, so the folder is
    // switched until the step is done and then put back.
    const auto workingFolder = std::filesystem::current_path();
    std::filesystem::current_path(home.path());
    EXPECT_FALSE(the<ScreenShot>().GetScreenShot());
    step();
    std::filesystem::current_path(workingFolder);

    const Sprite& capture = the<ScreenShot>().texture_sprite;
    EXPECT_EQ(capture.rect(), (Rect{0, 0, 640, 1120}));
    EXPECT_EQ(capture.toPicture().at(5, 5), (Pixel{255, 0, 0, 255}));
    EXPECT_THAT(readFile(home.path() / "test.png"), HasSubstr("PNG"));
}

class PanAndZoom : public GameTest {
protected:
    // Builds a map whose outer node is scaled and whose inner one is moved, with a toolbar in
    // front of it that takes touches of its own.
    MultiDraggable& launchMap(Vec2 size) {
        launchScene([=](Node& scene) {
            auto& map = scene.addChild("Zoom").add<MultiDraggable>();
            map.ScaleTargetObj = map.node();
            map.MoveTargetObj = ui::touchArea(map.node(), "Map", {}, size);
            ui::touchArea(scene, "Toolbar", {0, -500}, {640, 100}).setSorting(layer::UI);
        });
        step();
        return the<MultiDraggable>();
    }

    // Two fingers on the middle line, at these pairs of x.
    void pinch(std::initializer_list<std::array<float, 2>> path) {
        for (const auto& fingers : path) {
            input().press(worldToScreen({fingers[0], 0}), 0);
            input().press(worldToScreen({fingers[1], 0}), 1);
            step();
        }
    }
};

TEST_F(PanAndZoom, AFlingGlidesOnAndSpringsBackToCoverTheView) {
    MultiDraggable& map = launchMap({2000, 2000});
    drag({0, -500}, {100, 0});
    EXPECT_EQ(map.MoveTargetObj->position(), Vec2{}) << "the touch began on the toolbar";

    press({});
    move({10, 0});
    release();
    wait(2);
    // The 9 is 0.9 / (1 - 0.9), the sum of 0.9 + 0.81 + and so on, so the glide adds 72.9 and the
    // map rests near 82.9.
    EXPECT_NEAR(map.MoveTargetObj->x(), 10 + 10 * 0.9 * 0.9 * 9, 0.1);

    // One pull brings the left edge only to about -1000 + 82.9 + 600 + 320 = 3, so it takes a
    // second to reach the stop.
    for (int pull = 0; pull < 2; ++pull) {
        release();
        press({-300, 400});
        move({300, -400});
    }
    // The view runs from 0 on the left to 1120 at the top, so both edges have been stopped 100
    // inside it. Once released they must go back to where the map covers the view, or at most
    // about 50 further.
    EXPECT_NEAR(map.getLeft(), 100, 0.01);
    EXPECT_NEAR(map.getTop(), 1020, 0.01);
    release();
    wait(3);
    EXPECT_THAT(map.getLeft(), testing::FloatNear(-25, 26));
    EXPECT_THAT(map.getTop(), testing::FloatNear(1145, 26));
}

TEST_F(PanAndZoom, OnlyFingersThatPartOrCloseZoom) {
    MultiDraggable& map = launchMap({400, 400});
    // Both fingers move by 20 and their distance stays 550, so nothing is scaled.
    pinch({{-300, 250}, {-280, 270}});
    EXPECT_EQ(map.ScaleTargetObj->scale().x, 1);
    pinch({{-270, 260}});
    EXPECT_FLOAT_EQ(map.ScaleTargetObj->scale().x, 1 - 20 * 0.002f * 0.9f);
    // Closing from 530 to 20 would take off 0.918, far more than is left, so the scale stops at
    // its floor of 0.2 and springs up a little after the release.
    pinch({{-10, 10}});
    EXPECT_EQ(map.ScaleTargetObj->scale().x, 0.2f);
    input().release(0);
    input().release(1);
    wait(3);
    EXPECT_THAT(map.ScaleTargetObj->scale().x, testing::FloatNear(0.27f, 0.021f));
}

} // namespace
} // namespace kelp::legacy
