/*
 * Plays the first fishing trip through simulated taps and checks the guide's lines, the pictures,
 * the rods and the saved tutorial flag. The flag is the state these tests share: 0 in the opening
 * save, 1 once the guide has explained the cast, and 4 when the tutorial is over. Tests that begin
 * later write the flag into the save before the game starts. The helpers then wait for the tap
 * area, so lines have to be read in the order in which they come up.
 */
#include "engine/text/text.h"
#include "fishing/result_pop.h"
#include "fishing/tutorial_pop.h"
#include "support/fishing_test.h"

namespace kelp {
namespace {

class FirstVisitTest : public FishingTest {
protected:
    // Sets the flag in the save, so the tutorial resumes at that step as soon as the stage is
    // entered.
    void startAtStep(int step) {
        startFishing(SaveKind::PastOpening, [step](MyData& save) { save.fishingTutorialFlg = step; });
        enterStage(1);
    }

    // Taps through the guide's lines, up to and including the one with these words.
    void readUpTo(std::string_view words) {
        // The ASSERT leaves this helper and not the test, but it does end the loop if the guide
        // falls silent before the words come up.
        for (bool isLast = false; !isLast;) {
            ASSERT_TRUE(waitUntil([&] { return canTap("FishingTutorialPop/TapArea"); })) << words;
            // The words are looked up before the tap, because the tap moves on from the line that
            // holds them.
            isLast = shows(words);
            tapOn("FishingTutorialPop/TapArea");
        }
    }
};

TEST_F(FirstVisitTest, LeadsFromTheGuidesFirstWordsToANewAnimalOnTheFloor) {
    startFishing(SaveKind::PastOpening);
    enterStage(1);
    EXPECT_FALSE(canTap("PlayUI_MainButton"));
    readUpTo("Aim for the center");
    EXPECT_EQ(status().FishingTutorialFlg(), 1);
    wait(0.6);
    EXPECT_TRUE(shows("Golden Rod"));
    EXPECT_FALSE(canTap("RodSel_RButton"));

    cast();
    readUpTo("Wonderful! You caught something.");
    EXPECT_EQ(status().GetSpRodCnt(), 2);
    const std::vector<int> caught = field().GetHitFishTypes();
    ASSERT_TRUE(waitForText("Level up!"));
    // Taps hurry the points along. The bound of 100 tries, or 25 seconds of waiting, keeps a stuck
    // state from hanging the test.
    for (int tries = 0; tries < 100 && fishing().Stat() == Stat::APPLY_EXP; ++tries) {
        tap({});
        wait(0.25);
    }
    EXPECT_GT(status().FishingLevel(), 1);
    readUpTo("If a new spot ever gives you trouble, try leveling up at one you already know.");

    // A copy, because the list is read again on the floor, after the fishing scene has been left.
    const std::vector<int> firsts = fishing().newListTotal;
    ASSERT_FALSE(firsts.empty());
    for (const int animal : firsts) {
        wait(4.6);
        EXPECT_TRUE(shows(Pro::Instance().GetCharaName(animal)));
        tapOn("NewGetPop/PopItems/SubUI/CloseButton");
    }
    readUpTo("Enjoy your time");
    EXPECT_EQ(status().FishingTutorialFlg(), 4);
    wait(0.6);
    EXPECT_TRUE(canTap("RodSel_RButton"));

    tapOn("BackButton");
    ASSERT_TRUE(waitForText("Today's catch"));
    EXPECT_EQ(the<ResultPop>().Title_HitCountText->text(), std::to_string(caught.size()));
    tapWhenReady("EndButton");
    ASSERT_TRUE(waitForScene("Stage1"));
    // The new animals are settled some time after the scene opens, so their tanks are checked
    // after this wait.
    EXPECT_TRUE(waitUntil([] { return !status().IsNewGetExist(); }));
    for (const int animal : firsts)
        EXPECT_GT(status().GetTankLevel(status().GetFishSetTank(animal)), 0);
}

TEST_F(FirstVisitTest, AMissIsOnTheHouse) {
    startAtStep(1);
    status().SetRodCnt(1);
    status().SetSpRodCnt(1);
    // With the field hidden the cast can hit nothing. The flag then stays at 1, and the golden
    // rods go from one to three.
    field().FishField->hide();
    cast();
    readUpTo("Try one more time!");
    EXPECT_EQ(status().FishingTutorialFlg(), 1);
    EXPECT_EQ(status().GetSpRodCnt(), 3);
    EXPECT_EQ(status().FishingExp(), 0);
    EXPECT_EQ(fishing().Stat(), Stat::PRE_START);
    EXPECT_FALSE(shows("Finish")) << "no cast has been finished";

    tapWhenReady("BackButton");
    EXPECT_TRUE(waitForText("New rods in")) << "it was the last regular rod";
}

TEST_F(FirstVisitTest, ThePicturesCanBeLeafedThroughToACloseButton) {
    startAtStep(1);
    FishingTutorialPop& pop = *fishing().fishingTutorialPop;
    pop.ShowWindow();
    pop.castPictures.ShowImage();
    pop.SetPage(1);
    wait(4);
    // The counter is read before each tap, so three taps lead from 1/4 to the last page, where the
    // close button takes over from the arrow.
    for (const char* page : {"1/4", "2/4", "3/4"}) {
        EXPECT_TRUE(shows(page));
        tapOn("PageMode/RightButton");
    }
    EXPECT_FALSE(canTap("PageMode/RightButton"));
    tapOn("PageMode/CloseButton");
    wait(0.6);
    EXPECT_FALSE(pop.isOpen());
}

TEST_F(FirstVisitTest, ABlockAskedForDuringTheLastOnesFadeOpensAfterIt) {
    startAtStep(2);
    // One point short of the next level, so the smallest gain from the cast raises it.
    status().SetFishingExp(Pro::Instance().GetFishingNextExp(status().FishingLevel()) - 1);
    // With nothing caught, no new animal comes between the words on the level and the closing ones.
    field().FishField->hide();
    cast();
    ASSERT_TRUE(waitForText("Level up!"));
    wait(3);
    tapOn("LevelUpPop/TapArea");
    readUpTo("If a new spot ever gives you trouble");
    // Follows without a wait, so the closing block is asked for while the one before it is still
    // fading.
    readUpTo("Enjoy your time");
    tapWhenReady("BackButton");
    EXPECT_TRUE(waitForText("Today's catch"));
}

TEST_F(FirstVisitTest, TheHintEndsTheTutorialWithTheClosingWords) {
    startAtStep(1);
    the<FishingHintPop>().ShowWindow();
    wait(0.5);
    tapOn("FishingHintPop/PopItems/CloseButton");
    // Closing the hint takes the flag from 1 straight to 4, with no cast made.
    EXPECT_EQ(status().FishingTutorialFlg(), 4);
    EXPECT_TRUE(waitForText("just tap the Finish button."));
}

} // namespace
} // namespace kelp
