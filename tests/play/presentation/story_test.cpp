/*
 * Plays the opening story and the tank tutorial after it, tapping from line to line and checking
 * pictures, money and locks on the way. readUntil does the reading for both fixtures. The tutorial
 * flag links the two parts: the story leaves it at 1, where TankTutorial begins, and the tutorial
 * ends with it at 2.
 */
#include "presentation_test.h"

#include "floor/tank_container.h"
#include "floor/tank_manager.h"
#include "main_tank/big_tank.h"
#include "presentation/opening_pop.h"
#include "presentation/tank_tutorial_pop.h"

#include <algorithm>

namespace kelp {
namespace {

class Story : public PresentationTest {
protected:
    // Looks for the line before each tap, so the wanted line is still on the screen when this
    // returns. After 30 taps it fails instead of going round for ever. A failure ends only this
    // function, and the calling test goes on.
    void readUntil(std::string_view line) {
        for (int taps = 0; taps < 30; ++taps) {
            ASSERT_TRUE(waitUntil([&] { return canTap("TapArea") || shows(line); })) << line;
            if (shows(line))
                return;
            tapOn("TapArea");
        }
        FAIL() << "never shown: " << line;
    }

    // The index of the first picture shown, so 1 means that picture 0 is hidden. With none shown
    // it is the number of pictures.
    int shownPicture() const {
        const auto& images = the<OpeningPop>().Images;
        return static_cast<int>(std::ranges::find_if(images, [](auto& image) { return image->isShown(); }) -
                                images.begin());
    }
};

TEST_F(Story, LeadsAFirstLaunchToTheNormalFloorOnce) {
    launch();
    tapThroughTitle();
    readUntil("take on the role?");
    EXPECT_EQ(shownPicture(), 1);
    // Gives the text box time to become tappable, so that the next check can catch it.
    wait(2);
    EXPECT_FALSE(canTap("TapArea"));
    EXPECT_FALSE(the<OpeningPop>().TapMark->isShown()) << "the answer buttons wait, not the box";
    tapOn("Yes2Button");
    tapOn("Yes1Button");
    ASSERT_TRUE(waitForText("I could count on you."));
    EXPECT_EQ(shownPicture(), 0);

    readUntil("Oh! A visitor!");
    EXPECT_EQ(shownPicture(), 7);
    EXPECT_TRUE(shows("Bring me some"));
    use("TapArea");
    wait(0.5);
    EXPECT_FALSE(shows("A visitor!"));
    // Money is still 0 here and above 0 at the line about sales, so the first income has to fall
    // between the two.
    EXPECT_EQ(status().money(), 0);

    ASSERT_TRUE(waitForText("..."));
    use("TapArea");
    // The tap must not skip this line.
    EXPECT_TRUE(shows("..."));
    readUntil("sales here.");
    EXPECT_TRUE(the<OpeningPop>().Arrow->isVisible());
    EXPECT_GT(status().money(), 0);

    const TankManager& tank = *the<TankContainer>().tanks.at(0);
    // The lock on the tank's controls goes from 2 to 1 at the last line, and to -1 once the story
    // has closed.
    EXPECT_EQ(tank.uiDisableType, 2);
    readUntil("I'm counting on you!");
    EXPECT_EQ(tank.uiDisableType, 1);
    const Node& lockedSign = *the<BigTankManager>().UnrelObj;
    EXPECT_FALSE(lockedSign.isVisible());
    use("TapArea");
    wait(1);
    EXPECT_EQ(tank.uiDisableType, -1);
    EXPECT_TRUE(the<stage1>().FishingButton->isVisible());
    EXPECT_TRUE(lockedSign.isVisible());

    relaunch();
    tapThroughTitle();
    EXPECT_EQ(status().getTutorialFlg(), 1);
    EXPECT_FALSE(the<OpeningPop>().isOpen());
}

TEST_F(Story, BeginsAgainWhenItWasLeftUnfinished) {
    launch();
    tapThroughTitle();
    readUntil("suddenly vanished");
    relaunch(3600);
    tapThroughTitle();
    EXPECT_TRUE(waitForText("Welcome to the World of Quillory!"));
    EXPECT_EQ(status().money(), 0);
}

class TankTutorial : public Story {
protected:
    void SetUp() override {
        // The flag is at 1, as the finished story leaves it, so no story plays first.
        startOnFloor(SaveKind::PastOpening, [](MyData& save) { save.tutorialFlg = 1; });
    }

    void playThroughTheNotices() {
        wait(3);
        // This tap must not move the tutorial on: the first notice is still expected a second
        // later.
        tap({200, -200});
        wait(1);
        EXPECT_TRUE(shows("まずは水槽をタップ"));
        tapOn("Hole");
        readUntil("ハートコインとは？");
        wait(1);
        use("Middle_OKButton");
        EXPECT_TRUE(shows("遊び方"));
        wait(1);
        use("Big_OKButton");
    }
};

TEST_F(TankTutorial, EndsWithTwoMoreLines) {
    the<stage1>().ShowTutorialPop();
    playThroughTheNotices();
    readUntil("良き水族館ライフを！");
    EXPECT_EQ(status().getTutorialFlg(), 1);
    // Only the tap on the last line completes the tutorial; showing the line leaves the flag at 1.
    use("TapArea");
    EXPECT_EQ(status().getTutorialFlg(), 2);
}

TEST_F(TankTutorial, TheShortOneEndsWithTheNotices) {
    auto& pop = TutorialBasePop::build(*SceneController::Instance().currentScene()->popLayer, the<stage1>());
    // The type and the arrow are set before the window opens. This kind has no closing lines, so
    // the flag has to reach 2 with the last notice.
    pop.SetType(TutorialBasePop::PopType::Arrow);
    pop.SetArrowInfo({-130, 0}, {230, 200});
    pop.ShowWindow();
    playThroughTheNotices();
    EXPECT_FALSE(pop.isOpen());
    EXPECT_EQ(status().getTutorialFlg(), 2);
}

} // namespace
} // namespace kelp
