/*
 * Drives touches through the real input and click manager and compares the events that overlapping
 * squares hear, as one string. touch() plays a whole gesture, a position per frame and then the
 * release, and hands back what was heard, leaving the string empty for the next. Squares added
 * later lie on top, so the order in which a test makes its listeners decides who is touched first.
 */
#include "engine/input/button.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "frame/click_bindings.h"
#include "frame/click_manager.h"
#include "support/bare_engine.h"
#include "ui/widgets.h"

namespace kelp {
namespace {

using enum MouseEventType;

class ClickTest : public BareEngineTest {
protected:
    // A square at the origin that writes down every event.
    Node& listener(const std::string& name) {
        Node& node = root().addChild(name, {}, {100, 100});
        for (const auto& [type, word] : {std::pair{MOUSE_DOWN, "down"},
                                         {MOUSE_UP, "up"},
                                         {MOUSE_MOVE, "move"},
                                         {MOUSE_OVER, "over"},
                                         {MOUSE_OUT, "out"},
                                         {CLICK, "click"}})
            clicks.addEventListener(type, node, [=, this](const MouseEvent&) { heard += name + ":" + word + " "; });
        return node;
    }

    // Presses at the first x, spends a frame at each of the others and lets go. Answers with what was heard.
    std::string touch(std::initializer_list<float> path) {
        // Spends a frame before the new press, apart from the release that ended the previous
        // gesture.
        step();
        for (const float x : path) {
            input().press(worldToScreen({x, 0}));
            step();
        }
        input().release();
        step();
        return std::exchange(heard, "");
    }

    MyClickManager& clicks = MyClickManager::Instance();
    std::string heard;
};

TEST_F(ClickTest, OnlyAReleaseOverThePressedNodeClicks) {
    listener("a");
    // A held touch reports a move on each frame even when it stays put, and on release the click
    // comes before the up.
    EXPECT_EQ(touch({0, 0}), "a:down a:move a:click a:up ");
    // The squares reach 50 units from the centre, so 200 is outside. Out is repeated on each frame
    // there, the release included, and no click follows; coming back before letting go, as in the
    // next line, still clicks.
    EXPECT_EQ(touch({0, 200, 200}), "a:down a:out a:out a:out ");
    EXPECT_EQ(touch({0, 200, 0}), "a:down a:out a:move a:click a:up ");
    EXPECT_EQ(touch({200, 0, 0}), "a:over a:over ");
}

TEST_F(ClickTest, ATouchGoesDownOnlyThroughBubblingNodes) {
    listener("b");
    Node& top = listener("a");
    EXPECT_EQ(touch({0}), "a:down a:click a:up ");
    MyClickManager::setClickFlg(top, false);
    // Switched off, the top square hears nothing but still covers b. Only bubbling lets the touch
    // through, and then the release gives click and up to a before b.
    EXPECT_EQ(touch({0}), "");
    MyClickManager::setClickFlg(top, true);
    MyClickManager::setIsBubbleEvent(top, true);
    EXPECT_EQ(touch({0}), "a:down b:down a:click a:up b:click b:up ");
    ui::touchArea(root(), "cover");
    // An area without listeners blocks everything under it.
    EXPECT_EQ(touch({0}), "");
}

TEST_F(ClickTest, RemovingOneTypeSilencesAllUntilTheNextRegistration) {
    listener("b");
    Node& top = listener("a");
    clicks.removeEventListener(top);
    EXPECT_EQ(touch({0, 0}), "");

    // Registering again also wakes what was left of the earlier listeners, here the move. The new
    // handler then removes the click type during the release, and nothing more is heard.
    clicks.addEventListener(top, [&](const MouseEvent&) { clicks.removeEventListener(CLICK, top); });
    EXPECT_EQ(touch({0, 0}), "a:move ");

    // Removing itself during the down silences a in mid-touch: the same touch goes on to b, which
    // hears down and then out, but no click.
    clicks.addEventListenerDown(top, [&](const MouseEvent&) { clicks.removeEventListenerDown(top); });
    EXPECT_EQ(touch({0}), "b:down b:out ");
}

TEST_F(ClickTest, ABindingFollowsItsOwnerAndAHeldButtonDarkens) {
    Node& button = ui::touchArea(root(), "button");
    button.add<Button>().pressedTint = Color::grey(0.5f);
    Component& owner = root().addChild("owner").add<Component>();
    bindClick(&owner, button, [&] { heard += "click "; });
    // The move comes on the second frame of the hold, after the press has tinted the button, so
    // "dark" shows that the tint lasts while it is held.
    bindTouch(&owner, MOUSE_MOVE, button, [&] { heard += button.tint() == Color::white() ? "plain " : "dark "; });
    owner.node().hide();
    EXPECT_EQ(touch({0}), "");
    owner.node().show();
    EXPECT_EQ(touch({0, 0}), "dark click ");
    EXPECT_EQ(button.tint(), Color::white());
}

} // namespace
} // namespace kelp
