/*
 * Follows accessories from the book, where a video obtains them, to the chooser, where they are
 * put into one of the tank's slots, and on to the tank itself. startWith fixes which ones are
 * owned, and the remaining helpers tap and then wait for the window to settle or the thumbnails to
 * be dealt. The book, the redecoration and the chooser open one another, so the tests also check
 * which window is left open after each way back. Places and array indices count from 0 while
 * accessories and slots count from 1: place 2 on the first page is accessory 3.
 */
#include "main_tank/big_tank.h"
#include "main_tank/redecoration_pop.h"
#include "management/accessory_book.h"
#include "management/accessory_chooser.h"
#include "management/accessory_pops.h"
#include "management_test.h"
#include "platform/share_sheet.h"

namespace kelp {
namespace {

class AccessoriesTest : public ManagementTest {
protected:
    // Accessories 1 to `obtained` are the player's, and the book has shown no other yet.
    void startWith(int obtained) {
        // Sets the state of every accessory from 1 to ACCE_NUM, so nothing the prepared save
        // already holds can leak into a test.
        start(SaveKind::Middle, [&](MyData& save) {
            for (int accessory = 1; accessory <= Pro::ACCE_NUM; ++accessory)
                save.acceStats[accessory] = accessory <= obtained ? ACCESSORY_OBTAINED : ACCESSORY_LOCKED;
        });
    }

    AccePop& book() const { return the<AccePop>(); }
    // Looks at the card lying at that place now; the accessory it stands for changes with the
    // page.
    AcceThumbnail& thumbnail(int place) const { return book().cards.at(place)->node().get<AcceThumbnail>(); }

    void tapAndDeal(std::string_view name) {
        tapWhenReady(name);
        // Thumbnails are dealt out over time and answer no tap until they have their accessory, so
        // this waits longer than an ordinary tap needs.
        wait(1.3);
    }
    void openBook() { tapAndDeal("AcceButton"); }
    void tapThumbnail(int place) { tapAndSettle(fmt::format("AccePop/PopItems/Thumbnail{}/TouchArea", place)); }
    void openChooser(int slot) { tapAndSettle(fmt::format("AcceSlot{}/TouchArea", slot)); }
    void tapInChooser(std::string_view name) { tapAndSettle(fmt::format("AcceSelectPop/PopItems/{}", name)); }
};

TEST_F(AccessoriesTest, OneIsObtainedByVideoSharedAndWornInTheTank) {
    startWith(2);
    openBook();
    EXPECT_TRUE(thumbnail(2).AttentionMark->isVisible());
    tapThumbnail(2);
    // The point is looked up once and tapped twice, because the button may be gone after the first
    // tap. The second tap must not start another video.
    const Vec2 video = pointOf("ADItem/ADButton");
    tap(video);
    tap(video);
    ASSERT_TRUE(waitUntil([this] { return the<AcceGetPop>().isOpen(); }));
    EXPECT_FALSE(AdManager::Instance().IsPlayingRewardedAd());
    EXPECT_EQ(status().GetAcceStat(3), ACCESSORY_OBTAINED);
    wait(4);
    // The window that offered the video has to be closed behind the one that hands over the
    // accessory.
    EXPECT_FALSE(the<AcceSubPop>().isOpen());
    EXPECT_EQ(the<AcceGetPop>().DayText->text(), "1/1");

    tapAndSettle("UIs/ShareButton");
    tapAndSettle("AcceSharePop/PopItems/ShareButton");
    EXPECT_TRUE(shareSheet().last().value().text.ends_with("Ordered a Branch Coral Pink!\r#kelpwick"));
    tapAndSettle("AcceSharePop/PopItems/CloseButton");

    tapAndSettle("UIs/ToBTButton");
    openChooser(3);
    // Cell 0 on the first page stands for wearing nothing, so cell 3 is accessory 3.
    tapInChooser("Cell3");
    tapInChooser("DecideButton");
    EXPECT_EQ(the<BTChangePop>().acceSelectors[2]->icon.NameText1->text(), "Branch Coral");
    // The redecoration was opened from the book, so confirming it leads back there and the
    // thumbnails are dealt again.
    tapAndDeal("BTChangePop/PopItems/DecideButton");
    EXPECT_TRUE(thumbnail(2).SoldMark->isVisible());
    tapAndSettle("AccePop/PopItems/CloseButton");
    const Image& worn = *the<BigTankManager>().Acces[2];
    EXPECT_TRUE(worn.node().isVisible());
    EXPECT_EQ(worn.sprite().name(), "もようがえ_branch_coral_pink");

    // A crash gives no chance to save on the way out, so the accessory must have been written when
    // it was obtained.
    crash();
    launch();
    EXPECT_EQ(status().GetAcceStat(3), ACCESSORY_OBTAINED);
}

TEST_F(AccessoriesTest, AFailedVideoGivesNothingAndAFinishedOneRefreshesTheBook) {
    startWith(2);
    openBook();
    // Accessory 1 is already owned, and its thumbnail opens no offer.
    tapThumbnail(0);
    EXPECT_FALSE(the<AcceSubPop>().isOpen());

    tapThumbnail(3);
    adMode = AdMode::Fail;
    tapOn("ADItem/ADButton");
    wait(8);
    tapAndSettle("ADFailPop/PopItems/CloseButton");
    // The failed video leaves accessory 4 unlocked but not obtained, and the offer stays open for
    // another try below.
    EXPECT_EQ(status().GetAcceStat(4), ACCESSORY_UNLOCKED);

    adMode = AdMode::Normal;
    tapOn("ADItem/ADButton");
    ASSERT_TRUE(waitUntil([this] { return the<AcceGetPop>().isOpen(); }, 60));
    wait(4);
    tapAndSettle("UIs/CloseButton");
    // The book was open underneath all the time, so its thumbnail must be marked anew without
    // being dealt again.
    EXPECT_TRUE(thumbnail(3).SoldMark->isVisible());
    EXPECT_FALSE(the<BTChangePop>().isOpen());
}

TEST_F(AccessoriesTest, PagingThroughTheBookUnlocksExactlyWhatTheKindsOwnedAllow) {
    startWith(2);
    tapOn("AcceButton");
    // Tapped directly, without waiting for the deal, to hit a thumbnail while it is still blank.
    tap(thumbnail(4).TouchArea->worldPosition());
    EXPECT_FALSE(the<AcceSubPop>().isOpen()) << "the thumbnail had no accessory yet";
    wait(1.3);
    EXPECT_FALSE(book().LeftButton->isShown());
    // Ten presses lead from page 1 to page 11, the last. Its third place stays empty, so the page
    // is only partly filled.
    for (int page = 2; page <= 11; ++page)
        tapAndDeal("AccePop/PopItems/Pager/RightButton");
    EXPECT_FALSE(book().RightButton->isShown());
    EXPECT_FALSE(thumbnail(2).node().isShown());

    const int kinds = status().GetFishFindNum();
    // Accessories 1 and 2 are owned already and are left out. The others are unlocked when their
    // condi is at most the number of kinds found, so an equal number is enough.
    for (int accessory = 3; accessory <= Pro::ACCE_NUM; ++accessory)
        EXPECT_EQ(status().GetAcceStat(accessory) == ACCESSORY_UNLOCKED,
                  Pro::Instance().acceDatas[accessory].condi <= kinds)
            << accessory;

    tapThumbnail(1);
    EXPECT_TRUE(shows("Catch 200 kinds of"));
    // The text tells how many kinds are still missing: with 120 found it would be 80.
    EXPECT_EQ(the<AcceSubPop>().LockText2->text(), std::to_string(200 - kinds));
    EXPECT_FALSE(canTap("ADItem/ADButton"));
    tapAndSettle("CloseButton2");

    tapAndSettle("AccePop/PopItems/CloseButton");
    openBook();
    // Opening the book again starts at the first page, and the attention mark is gone because that
    // thumbnail has been seen.
    EXPECT_EQ(book().CurPageText->text(), "1");
    EXPECT_EQ(thumbnail(9).node().alpha(), 1.0f);
    EXPECT_FALSE(thumbnail(2).AttentionMark->isVisible());
}

TEST_F(AccessoriesTest, TheChooserChangesASlotOnlyWhenConfirmed) {
    startWith(16);
    openBook();
    tapAndSettle("AccePop/PopItems/ToBTButton");
    const int wornAtFirst = status().GetAcceType(1);

    openChooser(1);
    tapInChooser("Cell9");
    // A cell was chosen but not confirmed, so the slot must keep what it wore.
    tapInChooser("CloseButton");
    EXPECT_EQ(status().GetAcceType(1), wornAtFirst);

    for (const int slot : {1, 2}) {
        openChooser(slot);
        // 16 accessories and the empty entry make 17, one more than a page holds. The second page
        // therefore has accessory 16 in cell 0 and nothing in cell 1.
        tapInChooser("Pager/RightButton");
        EXPECT_FALSE(canTap("AcceSelectPop/PopItems/Cell1"));
        tapInChooser("Cell0");
        tapInChooser("DecideButton");
        EXPECT_EQ(status().GetAcceType(slot), 16);
    }

    openChooser(2);
    // On the first page cell 0 is the empty entry, and confirming it takes the accessory off,
    // which is stored as 0.
    tapInChooser("Cell0");
    tapInChooser("DecideButton");
    EXPECT_EQ(status().GetAcceType(2), 0);
    EXPECT_TRUE(the<BTChangePop>().acceSelectors[1]->NoneItem->isVisible());
}

TEST_F(AccessoriesTest, OverTheManagementWindowTheBookAndTheRedecorationTakeTurns) {
    // 15 accessories and the empty entry make 16, exactly one page, so no arrow may be shown.
    startWith(15);
    openWindow();
    tapAndSettle("SubTab1");
    tapAndSettle("DressButton");
    openChooser(1);
    EXPECT_FALSE(the<AcceSelectPop>().RightButton->isShown()) << "16 entries are one page";
    tapAndDeal("ToAcceButton");
    EXPECT_FALSE(the<BTChangePop>().isOpen());

    tapAndSettle("AccePop/PopItems/ToBTButton");
    EXPECT_FALSE(book().isOpen());
    openChooser(1);
    tapInChooser("CloseButton");
    // Unlike a redecoration opened from the book alone, this one lies over the management window,
    // and confirming it must not bring the book back.
    tapAndSettle("BTChangePop/PopItems/DecideButton");
    EXPECT_FALSE(book().isOpen());
}

TEST_F(AccessoriesTest, TheNoticeOpensOnce) {
    start(SaveKind::Middle, [](MyData& save) { save.acceTutFlg = 0; });
    ASSERT_TRUE(waitForText("You can now decorate the main tank!"));
    wait(0.6);
    tapAndSettle("AcceTutorialPop/PopItems/CloseButton");
    // Time for the notice to come up a second time, if closing it had not settled the matter.
    wait(3);
    EXPECT_EQ(status().AcceTutFlg(), 1);
    EXPECT_FALSE(the<AcceTutorialPop>().isOpen());
}

} // namespace
} // namespace kelp
