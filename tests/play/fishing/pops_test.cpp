/*
 * Opens the windows of the fishing scene and checks their texts, buttons, pictures and saved
 * effects. Some tests reach a window by tapping through the game, while others fill it by hand and
 * call ShowWindow, which keeps the input exact. The setters come before ShowWindow in that case.
 * Waits between taps let the windows finish moving, and several of them are placed just before or
 * after the moment when a button begins to answer.
 */
#include "engine/common.h"
#include "fishing/animal_list_pop.h"
#include "fishing/detail_pop.h"
#include "fishing/found_object_pop.h"
#include "fishing/level_item.h"
#include "fishing/level_up_pop.h"
#include "fishing/new_catch_pop.h"
#include "fishing/result_pop.h"
#include "fishing/stage_card.h"
#include "frame/guage_controller.h"
#include "frame/util.h"
#include "platform/share_sheet.h"
#include "support/fishing_test.h"

#include <algorithm>

namespace kelp {
namespace {

class FishingPopsTest : public FishingTest {
protected:
    // Counts texts that are equal to the given one as a whole, so a longer text that contains it
    // adds nothing.
    int countOf(const std::string& text) const { return static_cast<int>(std::ranges::count(texts(), text)); }

    // Through the front pop's share button and back; answers with the text that was handed over.
    std::string share() {
        tapWhenReady("ShareButton");
        wait(0.6);
        // The same name is tapped twice: the first tap opens the share window, and this one, after
        // its opening, hands the text over.
        tapOn("ShareButton");
        wait(0.1);
        tapOn("CloseButton");
        wait(0.6);
        return shareSheet().last().value().text;
    }
};

TEST_F(FishingPopsTest, AStageIsSoldOnlyOnceTheMoneyIsThereAndStaysSold) {
    startFishing(SaveKind::PastOpening);
    const double price = Pro::Instance().fStageDataList[2].releaseCost;
    tap(findCard(2));
    wait(0.5);
    EXPECT_FALSE(canTap("ReleaseButton"));

    // Exactly the price has to be enough, and the card's mark has to follow the money without a
    // tap.
    status().setMoney(price);
    wait(1.1);
    EXPECT_TRUE(fishing().StageItemList[1]->AttentionMark->isShown());
    tapOn("ReleaseButton");
    // A loose bound: it proves that the price was taken without demanding a balance of exactly
    // zero.
    EXPECT_LT(status().money(), price / 2);
    wait(1);
    EXPECT_TRUE(shows("Sunset Reef"));
    // Selling stage 2 moves the offer on to stage 3, whose card is at index 2.
    EXPECT_TRUE(fishing().StageItemList[2]->UnreleasedItem->isShown());

    // A crash gives the game no chance to save on the way out, so the sale must have been written
    // when it was made.
    crash();
    launch();
    EXPECT_EQ(status().GetFishingStageStat(2), Pro::FSTAGE_STAT::RELEASED);
    EXPECT_EQ(status().GetFishingStageStat(3), Pro::FSTAGE_STAT::UNRELEASED);
}

TEST_F(FishingPopsTest, EveryStageHasACardWithThreeOfItsAnimals) {
    startFishing(SaveKind::Complete);
    for (int stageNo = Pro::FISHING_STAGE_NUM; stageNo > 0; --stageNo) {
        findCard(stageNo);
        // The cards are reused on each page, so the index wraps: stage 1 is at index 0, and so is
        // stage STAGE_NUM_PER_PAGE + 1.
        const FStageItem& card = *fishing().StageItemList.at((stageNo - 1) % FishingScene::STAGE_NUM_PER_PAGE);
        std::vector<int> animals = Pro::Instance().GetGettableFishList(stageNo);
        EXPECT_EQ(card.CompNumText->text(), fmt::format("{0}/{0}", animals.size()));
        // Size types 4 and 8 count towards the total above but get no picture on the card, so they
        // are removed after the count is checked. The pictures then follow the order of the
        // remaining animals.
        std::erase_if(animals, [](int id) {
            const int sizeType = Pro::Instance().GetFishSizeType(id);
            return sizeType == 4 || sizeType == 8;
        });
        for (std::size_t i = 0; i < card.FishImages.size(); ++i)
            EXPECT_EQ(card.FishImages[i]->sprite().name(), Pro::Instance().GetFishSpriteNames(animals.at(i)).front());
    }
}

TEST_F(FishingPopsTest, TheAnimalListKeepsSecretsAndMarksSwimmersOnlyAtSea) {
    // A finished tutorial keeps the guide from covering the buttons.
    startFishing(SaveKind::PastOpening, [](MyData& save) { save.fishingTutorialFlg = 4; });
    tapOn("StageItem1/FishesButton");
    wait(0.5);
    EXPECT_TRUE(shows(Pro::Instance().GetCharaName(1)));
    EXPECT_EQ(countOf("? ? ? ? ? ? ?"), 5);
    EXPECT_FALSE(shows("Here now"));
    tapOn("CloseButton");
    wait(0.6);

    enterStage(1);
    tapOn("FoundFishButton");
    wait(0.5);
    // The marks must match the animals swimming in the field at this moment, while the same list
    // opened from the stage selection had none.
    EXPECT_EQ(countOf("Here now"), std::ssize(field().GetCurrentFishTypes()));
}

TEST_F(FishingPopsTest, ThePlainListHasARowForEachAnimalOfTheStage) {
    startFishing(SaveKind::PastOpening);
    FishListPop& pop = the<FishListPop>();
    pop.SetStageNo(1);
    pop.ShowWindow();
    wait(0.5);
    EXPECT_TRUE(shows(Pro::Instance().GetCharaName(1)));
    // In this save just the first animal of the stage is known, so the rest of the rows hide their
    // names.
    EXPECT_EQ(countOf("? ? ? ? ? ? ?"), std::ssize(Pro::Instance().GetGettableFishList(1)) - 1);
    tapOn("CloseButton");
    wait(0.6);
    EXPECT_FALSE(pop.isOpen());
}

TEST_F(FishingPopsTest, TheGaugeDemoEmptiesEveryTwoSeconds) {
    startFishing(SaveKind::Middle);
    const Handle<GuageController> gauge = fishing().fishingLevelItem->StageSelectItem.GC;
    gauge->node().add<FishingLevelDisplay>().LevelGuage = gauge;
    wait(2.5);
    // The gauge drains from full to empty in two seconds and starts again. After 2.5 seconds it is
    // half a second into the second round: 1 - 0.5 / 2 = 0.75.
    EXPECT_NEAR(gauge->GuageImage->fill, 0.75f, 0.03f);
}

TEST_F(FishingPopsTest, LevelsAreCelebratedOneByOneUpToTheHighest) {
    startFishing(SaveKind::Middle, [](MyData& save) {
        save.fishingLevel = 997;
        save.fishingExp = 0;
    });
    FishingLevelItem& display = *fishing().fishingLevelItem;
    // Far more points than the last two levels need, so the rise has to stop at the highest level
    // and not when the points run out.
    status().SetFishingExp(100'000'000);
    display.ApplyExpAnimation(true);
    for (const int level : {998, 999}) {
        ASSERT_TRUE(waitUntil([&] { return display.levelUpPop->isOpen(); }));
        EXPECT_EQ(status().FishingLevel(), level);
        tap({});
        wait(3);
        // The animation stays unfinished for as long as the window is open, which is why the
        // levels come one at a time.
        EXPECT_FALSE(display.IsExpAnimationComp());
        tapOn("LevelUpPop/TapArea");
        wait(0.6);
    }
    ASSERT_TRUE(waitUntil([&] { return display.IsExpAnimationComp(); }));
    EXPECT_EQ(status().FishingLevel(), 999);
    // At the highest level the surplus is not displayed as progress: the counter reads zero.
    EXPECT_GT(countOf("0EXP"), 0);

    status().SetFishingLevel(1);
    // Points that are still unspent when a stage is entered are turned into levels without the
    // animation. Here they pay for levels 1 and 2 and leave one over, hence level 3 with 1 point.
    status().SetFishingExp(Pro::Instance().GetFishingNextExp(1) + Pro::Instance().GetFishingNextExp(2) + 1);
    enterStage(1);
    EXPECT_EQ(status().FishingLevel(), 3);
    EXPECT_EQ(status().FishingExp(), 1);
}

TEST_F(FishingPopsTest, NewAnimalsGetAPageEachWithAPrintAndAShare) {
    startFishing(SaveKind::Middle);
    enterStage(1);
    NewGetPop& pop = *fishing().newGetPop;
    pop.SetTypes({25, 48});
    pop.ShowWindow();
    wait(3.5);
    // This tap comes before the page has been fully presented, so it must not turn to the second
    // animal.
    tapOn("SubUI/CloseButton");
    wait(1);
    EXPECT_TRUE(shows(Pro::Instance().GetCharaName(25)));

    tapOn("GyotakuButton");
    wait(0.8);
    EXPECT_TRUE(pop.NewItem_B->node().isVisible());
    // The print takes the animal's place: the animal itself has moved far to the left.
    EXPECT_LT(pop.NewItem->worldPosition().x, -500.0f);
    tapOn("SubUI/CloseButton");
    wait(4.6);
    // The next page has to start afresh, with the print hidden and the animal back at its origin,
    // even though the page before was left showing its print.
    EXPECT_FALSE(pop.NewItem_B->node().isVisible());
    EXPECT_EQ(pop.NewItem->position(), Vec2{});
    EXPECT_TRUE(
        share().ends_with("\rI caught " + MyUtil::withArticle(Pro::Instance().GetCharaName(48)) + "!\r#kelpwick"));
    tapOn("SubUI/CloseButton");
    wait(0.6);
    EXPECT_FALSE(pop.isOpen());
}

// The card shows the print once the animal has hopped aside, and that is what goes out: the animal in ink, with no
// colour of its own left.
TEST_F(FishingPopsTest, TheShareHoldsWhatTheCardShows) {
    startFishing(SaveKind::Middle);
    enterStage(1);
    NewGetPop& pop = *fishing().newGetPop;
    pop.SetTypes({25});
    pop.ShowWindow();
    wait(4.5);
    // Shares the card as it stands and decodes the file that went out. The share window is closed
    // again on the way, so the card can be changed and shared once more.
    const auto sharedPicture = [this] {
        share();
        const std::string bytes = readFile(shareSheet().last().value().image);
        return Picture::fromPng(std::vector<std::uint8_t>(bytes.begin(), bytes.end())).value();
    };
    const Picture colour = sharedPicture();
    tapOn("GyotakuButton");
    wait(0.8);
    const Picture print = sharedPicture();

    // The loop below uses one index for both pictures, so it must not run if their sizes differ.
    ASSERT_EQ(print.width(), colour.width());
    ASSERT_EQ(print.height(), colour.height());
    // The distance between the strongest and the weakest channel, which is 0 for any grey. A pixel
    // of 200, 120, 90 gives 110 and counts as colourful, while 40, 35, 30 gives 10 and passes for
    // ink.
    const auto spread = [](Pixel p) { return std::max({p.r, p.g, p.b}) - std::min({p.r, p.g, p.b}); };
    int changed = 0;
    int colourful = 0;
    int notInk = 0;
    for (std::size_t i = 0; i < print.pixels().size(); ++i) {
        // Pixels that are equal in both pictures belong to the card around the animal and may have
        // any colour, so they are not judged.
        if (print.pixels()[i] == colour.pixels()[i])
            continue;
        ++changed;
        colourful += spread(colour.pixels()[i]) > 60;
        notInk += spread(print.pixels()[i]) > 45;
    }
    // Without these lower bounds two identical pictures would pass, since no changed pixel means
    // none that fails to be ink.
    EXPECT_GT(changed, 2000);
    EXPECT_EQ(notInk, 0);
    EXPECT_GT(colourful, 500);

    tapOn("GyotakuButton");
    wait(0.8);
    const Picture back = sharedPicture();
    // Going back to the animal must restore the card pixel for pixel, with no trace of the print.
    EXPECT_TRUE(std::ranges::equal(back.pixels(), colour.pixels()));
}

TEST_F(FishingPopsTest, AFindIsPresentedBeforeItsButtonsAnswer) {
    startFishing(SaveKind::Middle);
    ObjeGetPop& pop = *fishing().objeGetPop;
    pop.SetObjeIndex(3);
    pop.ShowWindow();
    // The second page is up, with its buttons still to come.
    wait(5);
    ASSERT_TRUE(pop.Items2->isVisible());
    EXPECT_FALSE(canTap("ShareButton"));
    // The buttons answer 7.8 seconds after the opening, although their page was already up at 5.
    wait(2.8);
    tapOn("CloseButton1");
    wait(1);
    EXPECT_TRUE(share().ends_with("I caught a Golden Boot and found a Ship's Lantern!\r#kelpwick"));
    tapOn("CloseButton1");
    wait(0.9);
    EXPECT_TRUE(shows("The Ship's Lantern has"));
    tapOn("CloseButton2");
    wait(0.6);
    EXPECT_FALSE(pop.isOpen());
    pop.SetObjeIndex(7);
    // Setting the index writes the text at once, even with the window closed. A plural name takes
    // "have", where the lantern above took "has".
    EXPECT_EQ(pop.NameText2->text(), "The Glass Floats have ");
}

TEST_F(FishingPopsTest, TheResultsGiveUpTheirAdToEveryPopOverThem) {
    startFishing(SaveKind::Middle);
    enterStage(1);
    cast();
    finishCast();
    tapOn("BackButton");
    wait(1.5);
    const AdManager& ads = AdManager::Instance();
    for (const char* button : {"DetailsButton", "LineButton", "ShareButton"}) {
        // From the second round on this also checks that closing the previous window brought the
        // ad back. The check after the loop does so for the last one.
        EXPECT_TRUE(ads.IsShownRectan()) << button;
        tapOn(button);
        wait(0.6);
        EXPECT_FALSE(ads.IsShownRectan()) << button;
        tapOn("CloseButton");
        wait(0.6);
    }
    EXPECT_TRUE(ads.IsShownRectan());
    EXPECT_TRUE(share().ends_with(fmt::format("I caught {} animals out fishing!\r#kelpwick", field().TotalFishNum())));

    tapOn("RetryButton");
    waitUntilSettled();
    EXPECT_EQ(scene(), "Fishing");
    // A retry stays in the fishing scene and leads back to the stage selection.
    EXPECT_TRUE(canTap("StageItem1/ClickArea"));
}

TEST_F(FishingPopsTest, DetailsGatherTheCatchBySpecies) {
    startFishing(SaveKind::Middle);
    fishing().newListTotal = {2};
    ResultPop& results = *fishing().resultPop;
    // The two lists are parallel: species 5 owns the sizes 30, 45 and 40, so it is counted three
    // times and shows 45cm as its largest.
    results.SetSizeList({30, 7, 45, 40, 12});
    results.SetHitList({5, 2, 5, 5, 3});
    results.ShowWindow();
    wait(8.4);
    EXPECT_EQ(results.GetItems->x(), -600.0f);
    tapOn("DetailsButton");
    wait(0.5);
    const DetailPop& details = *results.detailPop;
    EXPECT_EQ(details.GetFishType(0), 5);
    EXPECT_EQ(details.GetFishCount(0), 3);
    EXPECT_TRUE(shows("45cm"));
    EXPECT_EQ(countOf("Best"), 3);
    // Of the three species caught, just species 2 is in newListTotal.
    EXPECT_EQ(countOf("NEW"), 1);
}

} // namespace
} // namespace kelp
