/*
 * Parses animation text with File::parse and compares sampled values, or the message of the
 * exception, with expectations written out by hand. Parts and animations are found by their index
 * in the text, and sample answers for one animation, one part and one time. Nothing is drawn or
 * played here.
 */
#include "engine/animation/animation_file.h"

#include <gmock/gmock.h>

namespace kelp {
namespace {

using namespace testing;
using File = AnimationFile;

TEST(AnimationFile, ValuesAreReachedAlongTheirCurves) {
    const auto file = File::parse(R"(
        part 尾 in body cell "シャチ/tail #1" rotation 30 hidden  # the parent comes later
        part body scale 2 3
        animation swim 9
          body.x 1=10 2=26 3=10:linear 4=26:in 5=10:out 6=26:step
          尾.visible 2=1 4=0
          尾.cell 3="a:b=c"
    )",
                                  "test");
    const auto& swim = file.animations[0];
    // A curve belongs to the key at which its stretch ends, and a key without one eases in and
    // out. A quarter of the way from 10 to 26, easing gives 0.15625 * 16 = 2.5, hence 12.5, while
    // "in" gives 0.0625 * 16 = 1, hence 11. Before the first key its value already holds, and
    // after the last one that value stays.
    const std::pair<float, float> expected[] = {{0, 10},     {1.25f, 12.5f}, {2.25f, 22}, {3.25f, 11},
                                                {4.25f, 19}, {5.9f, 10},     {6, 26},     {9, 26}};
    for (const auto& [time, x] : expected)
        EXPECT_FLOAT_EQ(file.sample(swim, 1, time).numbers[File::X], x) << "at " << time;

    EXPECT_EQ(file.parts[0].parent, 1);
    EXPECT_EQ(file.sample(swim, 1, 1).numbers[File::ScaleY], 3);
    // At time 1 the first keys of both tracks are still ahead, so the part line's own "hidden" and
    // cell count.
    const auto early = file.sample(swim, 0, 1);
    EXPECT_EQ(early.numbers[File::Rotation], 30);
    EXPECT_FALSE(early.visible);
    EXPECT_EQ(*early.cell, "シャチ/tail #1");
    const auto later = file.sample(swim, 0, 3);
    EXPECT_TRUE(later.visible);
    EXPECT_EQ(*later.cell, "a:b=c");
}

TEST(AnimationFile, MistakesAreReportedWithTheirLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"part a\npart a", "line 2: there is a part \"a\" already"},
        {"part a in b\npart b in a", "line 2: the part \"b\" is inside itself"},
        {"part a in nothing", "line 1: there is no part"},
        {"part a at 1", "line 1: the line ends too early"},
        {"part a at 1 nan", "not a number"},
        {"part a cell \"open", "quote"},
        {"part a", "no animation"},
        {"part a\na.x 0=1", "line 2: this line belongs below an animation"},
        {"animation a 0", "lasts"},
        {"animation a 1 looop", "\"looop\" is not expected"},
        {"animation a 1 \"lo\x1b[2J op\"", "\"lo\\x1b[2J op\" is not expected"},
        {"animation a 1\nkey 2 late", "outside"},
        {"part a\nanimation b 1\na.z 0=1", "line 3: there is no property"},
        {"part a\nanimation b 1\na.x 0=1:bounce", "no curve"},
        {"part a\nanimation b 1\na.x 1=1 0=2", "backwards"},
    };
    for (const auto& [text, mistake] : cases)
        EXPECT_THAT([&] { File::parse(text, "bad.anim"); }, ThrowsMessage<std::runtime_error>(HasSubstr(mistake)));
}

} // namespace
} // namespace kelp
