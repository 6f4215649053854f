/*
 * Checks how text with tags is parsed, laid out and drawn. The markup test works on StyledText
 * alone; the others put a Text on a 200 by 200 stage, draw it and measure the box around the
 * pixels of one exact colour. Colours therefore act as labels: a test paints a part red or green
 * to find it again. Blended edge pixels do not match, which is one reason why positions are
 * compared with a tolerance.
 */
#include "engine/drawing_fixture.h"
#include "engine/text/text.h"
#include "engine/text/text_layout.h"

namespace kelp {
namespace {

TEST(Markup, NestsTagsAndLeavesOtherBracketsAlone) {
    const StyledText text("a<color=#FF0000>魚<size=21><color=#00FF0080>c</color>d</size></color>e");
    EXPECT_EQ(text.plain, "a魚cde");
    std::vector<std::pair<std::uint32_t, float>> styles;
    // Zero stands for "no tag". Colours are packed as RGBA with full alpha unless given, and
    // closing the inner colour brings back the outer red, so d is red at size 21.
    for (const StyledText::Character& character : text.characters)
        styles.emplace_back(character.color.value_or(0), character.size.value_or(0));
    EXPECT_EQ(styles, (decltype(styles){{0, 0}, {0xFF0000FF, 0}, {0x00FF0080, 21}, {0xFF0000FF, 21}, {0, 0}}));

    // Unknown, unfinished, unopened or out-of-range tags stay in the text as they were written.
    for (const char* literal : {"1 < 2 > 0", "<b>", "<", "</color>", "<color=#GG0000>", "<size=>", "<size=1e9>"})
        EXPECT_EQ(StyledText(literal).plain, literal);
    // FF can't begin a character, and E9 AD is a three-byte character cut short. Each of the three
    // bytes becomes a replacement mark of its own.
    EXPECT_EQ(StyledText("a\xFF\xE9\xAD").plain, "a\uFFFD\uFFFD\uFFFD");
}

class Label : public DrawingFixture {
protected:
    Text& label(std::string text, TextStyle style = {}, Vec2 box = {}) {
        return root().addChild("label", {}, box).add<Text>(std::move(text), style);
    }

    // Around the pixels of exactly that colour, in stage units; empty if there are none.
    Rect inkOf(Pixel color) {
        draw();
        // The edges start out crossed, so a colour that is not found leaves right below left, an
        // empty rectangle. A pixel covers one unit, hence the + 1 on the far edges.
        int left = 100, bottom = 100, right = -100, top = -100;
        for (int y = -100; y < 100; ++y) {
            for (int x = -100; x < 100; ++x) {
                if (at(x, y) != color)
                    continue;
                left = std::min(left, x);
                right = std::max(right, x + 1);
                bottom = std::min(bottom, y);
                top = y + 1;
            }
        }
        return Rect::fromEdges(float(left), float(bottom), float(right), float(top));
    }
};

TEST_F(Label, AlignsInItsRectangle) {
    Text& text = label("HH", {.size = 30}, {160, 120});
    EXPECT_LT(inkOf(white).center().length(), 1.5f);
    text.style.align = Align::Left;
    text.style.verticalAlign = VerticalAlign::Top;
    // The box reaches from -80 to 80 and from -60 to 60; the letter's own margins account for the
    // few units missing.
    EXPECT_LT((inkOf(white).pointAt({0, 1}) - Vec2{-77, 52}).length(), 3);
    text.style.align = Align::Right;
    text.style.verticalAlign = VerticalAlign::Bottom;
    // The red letter sits alone on the shorter last line, so it reaches the right edge only if
    // each line is aligned by itself.
    text.setText("HHHH\n<color=#FF0000>H</color>");
    EXPECT_LT((inkOf(red).pointAt({1, 0}) - Vec2{77, -52}).length(), 3);
}

TEST_F(Label, DrawsTaggedRunsAndAnOutline) {
    Text& text = label("H<color=#FF0000><size=60>H</size></color>",
                       {.size = 30, .outlineWidth = 4, .outlineColor = Color::hex(0x0000FF)});
    text.setColor(Color::hex(0x00FF00));
    // The untagged letter takes the green of the node, while the tagged one keeps its red. Size 60
    // against 30 doubles the height on a shared baseline, and the outline adds its 4 units on top.
    const Rect small = inkOf(green), large = inkOf(red), outline = inkOf(blue);
    EXPECT_NEAR(large.height, 2 * small.height, 3);
    EXPECT_NEAR(large.bottom(), small.bottom(), 1);
    EXPECT_NEAR(outline.top(), large.top() + 4, 1);

    // A fifth of 255 is 51, so pure faded green on black is (0, 51, 0). Any blue from the outline
    // beneath would spoil the match.
    text.setAlpha(0.2f);
    EXPECT_EQ(inkOf({0, 51, 0, 255}).height, small.height) << "the outline must not show through fading letters";
}

TEST_F(Label, WrapsSpacesAndShrinks) {
    const Vec2 natural = label("sea otter pup").measure();
    // Thirteen characters have twelve gaps, and the spacing goes only between them.
    EXPECT_NEAR(label("sea otter pup", {.letterSpacing = 5}).measure().x, natural.x + 12 * 5, 1);

    const Vec2 wrapped = label("sea otter pup", {.wraps = true}, {natural.x - 10, 0}).measure();
    EXPECT_EQ(wrapped.y, 2 * natural.y);
    // There are no spaces here, so the line has to break between characters.
    EXPECT_EQ(label("クマノミとサンゴ", {.wraps = true}, {100, 0}).measure().y, 2 * natural.y);

    // Without wrapping, text too wide for its box shrinks to fit, but not below half its size, as
    // the next check shows.
    EXPECT_THAT(label("sea otter pup", {}, {100, 0}).measure().x, testing::AllOf(testing::Gt(90), testing::Le(100)));
    EXPECT_NEAR(label("sea otter pup", {}, {10, 0}).measure().x, natural.x / 2, 1) << "stops at the smallest size";
    EXPECT_LT(label("Coelacanth", {.wraps = true}, {100, 200}).measure().y, natural.y) << "a word shrinks unbroken";
}

TEST_F(Label, TypesByCharacterWithoutMoving) {
    Text& text = label("<color=#FF0000>水</color>そう", {.size = 50});
    const Rect first = inkOf(red);
    EXPECT_GT(first.width, 35);
    EXPECT_FALSE(inkOf(white).isEmpty());
    EXPECT_EQ(text.characterCount(), 3);

    // The layout still covers the whole text while one character shows, so the first one stays
    // where it was. Setting even the same text again reveals everything.
    text.reveal(1);
    EXPECT_EQ(text.plainText(), "水");
    EXPECT_EQ(inkOf(red), first);
    EXPECT_TRUE(inkOf(white).isEmpty());
    text.setText(text.text());
    EXPECT_EQ(text.plainText(), "水そう");
}

TEST_F(Label, IsLaidOutAgainOnlyWhenItsTextOrBoxChanges) {
    Text& text = label("1.25K", {}, {100, 40});
    draw();
    const std::uint64_t before = TextLayout::count();
    text.setText("1.25K");
    text.setAlpha(0.5f);
    text.reveal(2);
    text.node().setPosition({3, 4});
    text.node().setScale(1.5f);
    draw();
    EXPECT_EQ(TextLayout::count(), before);
    text.setText("1.26K");
    draw();
    // The draw between the two changes lets each be laid out by itself, which makes the count rise
    // by two.
    text.node().setSize({30, 40});
    draw();
    EXPECT_EQ(TextLayout::count(), before + 2);
}

TEST_F(Label, KeepsItsPlaceWhileZoomingOrTurned) {
    Text& text = label("HHH", {.size = 40});
    draw();
    game.step();
    text.node().setScale(1.3f);
    // Each inkOf draws anew, left to right: the first box comes from the frame right after the
    // scale changed, the second from a frame in which it stayed the same.
    const Rect zooming = inkOf(white), atRest = inkOf(white);
    EXPECT_LT((zooming.size() - atRest.size()).length(), 3);
    EXPECT_LT((zooming.center() - atRest.center()).length(), 2);
    text.node().setRotation(90);
    EXPECT_NEAR(inkOf(white).height, atRest.width, 2);
}

} // namespace
} // namespace kelp
