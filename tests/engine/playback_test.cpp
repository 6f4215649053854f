/*
 * Drives Playback directly, without an engine, in steps of a sixtieth of a second, and looks at
 * the cells it would show and the keys it passes. Each test writes its animation files first and
 * then builds a Playback from the library that reads them. The helper shown turns the cells into a
 * short text, so that order, sprite and horizontal place are compared at once.
 */
#include "engine/animation/playback.h"
#include "support/temporary_home.h"

#include <gmock/gmock.h>

namespace kelp {
namespace {

using namespace testing;

class PlaybackTest : public Test {
protected:
    void write(const std::string& file, const std::string& text) { writeFile(home.path() / (file + ".anim"), text); }

    void step(Playback& playback, int steps) {
        while (steps-- > 0)
            playback.advance(1.0f / 60, passed);
    }

    // "sprite@x" for everything that shows, back to front.
    static std::string shown(const Playback& playback) {
        std::vector<Playback::Cell> cells;
        playback.collectCells(cells);
        std::string text;
        for (const auto& cell : cells)
            text += (text.empty() ? "" : " ") + *cell.sprite + "@" + std::to_string(std::lround(cell.matrix.tx));
        return text;
    }

    TemporaryHome home;
    AnimationLibrary library{home.path()};
    std::vector<std::string> passed;
};

TEST_F(PlaybackTest, PartsTurnAboutTheirPivotInsideTheirParent) {
    write("doll", R"(part arm in body cell "arm" at 5 0 pivot 10 0 rotation 90 alpha 0.5
                     part body scale 2 3 at 100 0 alpha 0.5
                     animation stand 1)");
    std::vector<Playback::Cell> cells;
    const Playback playback(library, "doll");
    playback.collectCells(cells);
    ASSERT_EQ(cells.size(), 1u);
    // Takes the point 14 along the arm: it lies 4 beyond the pivot, turns to (0, 4), and with the
    // pivot and the arm's place becomes (15, 4). The body scales that to (30, 12) and moves it to
    // (130, 12). The alphas multiply to 0.25.
    const auto hand = cells[0].matrix * Playback::Matrix{.tx = 14};
    EXPECT_NEAR(hand.tx, 130, 1e-3);
    EXPECT_NEAR(hand.ty, 12, 1e-3);
    EXPECT_EQ(cells[0].alpha, 0.25f);
}

TEST_F(PlaybackTest, EachRunReportsEachKeyOnceAndTheLastFrameIsHeld) {
    write("bell",
          "part a cell a\nanimation ring 0.5\n a.x 0=0 0.5=30:linear\n key 0.5 end\n key 0 start\n key 0.2 mid");
    Playback playback(library, "bell:ring");
    // Two runs from 0.1 seconds in take 2 * 0.5 - 0.1 = 0.9 seconds, or 54 steps. The first run
    // has already passed "start", so that key comes only once, and keys are reported by time, not
    // in the order of the file.
    playback.restart(2, 0.1f);
    EXPECT_EQ(shown(playback), "a@6");
    step(playback, 53);
    EXPECT_FALSE(playback.hasEnded());
    step(playback, 1);
    EXPECT_TRUE(playback.hasEnded());
    step(playback, 40);
    EXPECT_THAT(passed, ElementsAre("mid", "end", "start", "mid", "end"));
    EXPECT_EQ(shown(playback), "a@30");
}

TEST_F(PlaybackTest, ANestedAnimationBeginsWhenItComesIntoView) {
    write("inner", "part a cell a\nanimation once 1\n a.x 0=0 1=60:linear\n key 0.1 inner\n"
                   "animation round 2 loop\n a.x 0=0 2=120:linear");
    write("outer", R"(part group hidden
                      part late in group instance inner:once at 100 0
                      part steady instance inner:round
                      animation go 1 loop
                        group.visible 0.5=1)");
    Playback playback(library, "outer:go");
    step(playback, 29);
    EXPECT_EQ(shown(playback), "a@29");
    // The group appears at step 30, so after 40 steps the late part has run for 10 and is at 100 +
    // 10, while the steady one has run for all 40. The outer loop hides the group again at step 60
    // and shows it at 90, when the late part starts anew and reports its key a second time.
    step(playback, 11);
    EXPECT_EQ(shown(playback), "a@110 a@40");
    step(playback, 60);
    EXPECT_EQ(shown(playback), "a@110 a@100");
    EXPECT_THAT(passed, ElementsAre("inner", "inner"));
}

TEST_F(PlaybackTest, TheGamesChangesOutlastTracksAndRestarts) {
    write("fish", "part skin cell plain\nanimation a 1\n skin.cell 0.1=blink\nanimation b 1\n skin.x 0=7");
    write("stage", R"(part ripple
                      part ring in ripple cell ring
                      part lead instance fish:a
                      part guest at 50 0
                      animation one 1
                        ripple.visible 0=1
                      animation two 1)");
    Playback playback(library, "stage");
    EXPECT_TRUE(playback.hidePart("ripple", true));
    // Reaches the part inside the instance that lead holds. The guest gets its instance only
    // afterwards and keeps its own cells, so it blinks while lead stays gold.
    EXPECT_TRUE(playback.setCell("skin", "gold"));
    EXPECT_TRUE(playback.setInstance("guest", "fish:a"));
    EXPECT_FALSE(playback.hidePart("nothing", true));
    playback.select("two");
    step(playback, 30);
    EXPECT_EQ(shown(playback), "gold@0 blink@50");

    // Without a file name, the animation is taken from the file that the instance already uses.
    playback.setInstance("lead", ":b");
    playback.hidePart("ripple", false);
    EXPECT_EQ(shown(playback), "ring@0 gold@7 blink@50");
}

TEST_F(PlaybackTest, WrongNamesAndEndlessNestingAreErrors) {
    write("mirror", "part a instance mirror:m\nanimation m 1");
    // In turn a missing file, a missing animation and an animation that contains itself.
    for (const char* name : {"absent:a", "mirror:absent", "mirror:m"})
        EXPECT_THAT([&] { Playback(library, name); },
                    ThrowsMessage<std::runtime_error>(ContainsRegex("absent|itself")));
}

} // namespace
} // namespace kelp
