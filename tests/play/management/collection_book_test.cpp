/*
 * Checks which entries of the collection book can be opened, what their detail pages show, and
 * that an entry can be shared. The tests reach entries both by turning the book's pages to a card
 * and by the arrows of the detail page. Waits after opening and turning let the movement finish
 * before a card is tapped.
 */
#include "management/collection_book.h"

#include "platform/share_sheet.h"
#include "play/management/management_test.h"

#include <gmock/gmock.h>

namespace kelp {
namespace {

class CollectionBook : public ManagementTest {
protected:
    void openBook() {
        tapWhenReady("CollectionButton");
        wait(1.3);
    }
    // Starts from the page on show, so 19 turns after opening lead to page 20.
    void turnPages(int count) {
        for (int page = 0; page < count; ++page)
            tapOn("CollectionPop/PopItems/Pager/RightButton");
        wait(1.2);
    }
    CollectionDetailPop& detail() const { return the<CollectionDetailPop>(); }
};

TEST_F(CollectionBook, OpensOnlyWhatIsOwnedEvenIfItWasWonSince) {
    start(SaveKind::PastOpening, [](MyData& save) { save.acceTutFlg = 1; });
    openBook();
    EXPECT_TRUE(shows("? ? ? ? ?"));
    tapAndSettle("Card2/TouchArea");
    EXPECT_FALSE(detail().isOpen());
    tapAndSettle("Card1/TouchArea");
    EXPECT_EQ(detail().MaxSizeText->text(), "12cm");
    // One close button shows at a time: the page's own lies over the book's.
    EXPECT_EQ(detail().CloseButton->worldPosition(), the<CollectionPop>().CloseButton->worldPosition());
    EXPECT_FALSE(detail().RightButton->isShown());
    tapAndSettle("CollectionDetailPop/PopItems/CloseButton");

    // The stock changes while the book is open, so the card must read it when tapped and not when
    // the book was built.
    status().setBCharStock(35, 2);
    turnPages(19);
    EXPECT_FALSE(canTap("Card8/TouchArea"));
    EXPECT_FALSE(canTap("CollectionPop/PopItems/Pager/RightButton"));
    // The 19 pages before this one hold 12 entries each, 228 in all, so card 7 is entry 235 and
    // card 8 has nothing to open.
    tapAndSettle("Card7/TouchArea");
    EXPECT_EQ(detail().NoText->text(), "No.235");
    EXPECT_EQ(detail().Big_CountText->text(), "2");
    EXPECT_FALSE(shows("Largest"));
    // The arrow passes over the entries that are not owned and goes from 235 straight to 1.
    tapOn("CollectionDetailPop/PopItems/LeftButton");
    EXPECT_EQ(detail().NoText->text(), "No.001");
}

TEST_F(CollectionBook, ADoubleTapOnItsButtonOpensNoCardOfTheLastVisit) {
    start(SaveKind::Complete);
    // Read while the book is closed. On the last visit page 2 was left open, and the second of the
    // two quick taps falls on whatever the opening book puts at this point.
    const Vec2 button = pointOf("CollectionButton");
    openBook();
    turnPages(1);
    tapAndSettle("CollectionPop/PopItems/CloseButton");

    tap(button);
    tap(button);
    wait(1.3);
    EXPECT_FALSE(detail().isOpen());
}

TEST_F(CollectionBook, EveryEntryCanBeReadAndShared) {
    start(SaveKind::Complete);
    openBook();
    tapAndSettle("Card1/TouchArea");
    // 234 steps lead from entry 1 to entry 235, whose name is number 35 in the list that
    // GetBFishName reads.
    for (int entry = 1; entry < 235; ++entry)
        tapOn("CollectionDetailPop/PopItems/RightButton");
    tapAndSettle("CollectionDetailPop/PopItems/ShareButton");
    tapAndSettle("CollectionSharePop/PopItems/ShareButton");
    ASSERT_TRUE(shareSheet().last());
    EXPECT_THAT(shareSheet().last()->text,
                testing::EndsWith(Pro::Instance().GetBFishName(35) + " spotted!\r#kelpwick"));
}

} // namespace
} // namespace kelp
