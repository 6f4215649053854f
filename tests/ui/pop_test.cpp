/*
 * Drives pops through taps and waits, and checks their events, their typed text and their sound.
 * Each test builds its scene with launchScene(), fetches the pop from it and calls ShowWindow().
 * The checks stand at set moments in between, so the order of taps and waits is part of what is
 * tested.
 */
#include "frame/sound_manager.h"
#include "support/game_test.h"
#include "ui/message_pop.h"
#include "ui/pop_layout.h"

namespace kelp {
namespace {

constexpr std::string_view lines[] = {"こん<color=#F42867>にち</color>は", "Bye"};

struct Greeting : MessagePop {
    Greeting() : MessagePop(lines, 0.05f, 0.5f) {}
};

using PopTest = GameTest;

TEST_F(PopTest, APopIgnoresItsButtonsWhileItMovesAndRaisesItsEventsInOrder) {
    launchScene([](Node& scene) {
        auto& pop = ui::addPop<PopWindow>(scene, "Pop");
        ui::addWindow(pop, "Title", {400, 400});
        ui::addCornerClose(pop);
    });
    auto& pop = the<PopWindow>();
    std::string heard;
    pop.StartClosed.subscribe(pop, [&] { heard += "fading "; });
    pop.Closed.subscribe(pop, [&] { heard += "closed "; });

    pop.ShowWindow();
    tapOn("CloseButton");
    // The tap came right after ShowWindow(). Had it counted, the events would have been heard
    // within this second.
    wait(1);
    EXPECT_EQ(heard, "");

    tapOn("CloseButton");
    tapOn("CloseButton");
    EXPECT_EQ(heard, "fading ");
    wait(0.5);
    EXPECT_EQ(heard, "fading closed ");
    EXPECT_FALSE(pop.isOpen());
}

TEST_F(PopTest, AMessageIsTypedByWholeCharactersAndCannotBeSkipped) {
    launchScene([](Node& scene) { ui::addMessageBox(ui::addPop<Greeting>(scene, "Pop"), {}); });
    auto& pop = the<Greeting>();
    pop.ShowWindow();
    // The third character stands inside the colour tag, so a text that counted tags or bytes would
    // not match.
    ASSERT_TRUE(waitForText("こんに"));
    EXPECT_EQ(pop.MessageText->plainText(), "こんに");
    tap({0, 0});
    tapWhenReady("TapArea");
    ASSERT_TRUE(waitForText("Bye"));
    tapWhenReady("TapArea");
    wait(0.6);
    EXPECT_FALSE(pop.isOpen());
}

TEST_F(PopTest, TheTypingSoundEndsWithAPopThatGoesInMidLine) {
    launchScene([](Node& scene) { ui::addMessageBox(ui::addPop<Greeting>(scene, "Pop"), {}); });
    SoundManager::Instance().loadAllPacks();
    the<Greeting>().ShowWindow();
    ASSERT_TRUE(waitForText("こんに"));
    // Without this the last check would also pass for a sound that never began.
    ASSERT_TRUE(audio().effect(0).isPlaying());
    the<Greeting>().node().destroy();
    wait(1);
    EXPECT_FALSE(audio().effect(0).isPlaying());
}

} // namespace
} // namespace kelp
