/*
 * Tests souvenirs from their cards in the window's third small tab to the rack on the floor. Every
 * test writes a state for each souvenir into the save before the start, then changes states by
 * tapping cards or through the status, and reads back the cards, the money or the pictures on the
 * shelves. Cards and shelves must follow the status without a restart, and a development must
 * outlast a crash.
 */
#include "management/souvenir_pops.h"
#include "management/souvenir_rack.h"
#include "management/souvenir_tab.h"
#include "management_test.h"
#include "platform/share_sheet.h"

#include <gmock/gmock.h>

#include <map>
#include <set>

namespace kelp {
namespace {

using testing::Contains;
using testing::UnorderedElementsAre;

class SouvenirsTest : public ManagementTest {
protected:
    // No other souvenir is developed, and those whose animal is not owned are locked.
    void startWith(const std::map<int, int>& states) {
        start(SaveKind::Middle, [&](MyData& save) {
            // Souvenir numbers start at 1 and include BONUS_ITEM_NUM itself. Every entry is
            // overwritten, so nothing from the Middle save's own souvenirs remains.
            for (int souvenir = 1; souvenir <= Pro::BONUS_ITEM_NUM; ++souvenir)
                save.bonusItemStats[souvenir] = states.contains(souvenir) ? states.at(souvenir) : SOUVENIR_LOCKED;
        });
    }

    void openTab() {
        openWindow();
        tapAndSettle("SubTab2");
    }

    // Inactive cards are passed over because they may still carry a number. The result is nullptr
    // when no active card has the souvenir, so look a card up again after the list has moved or
    // been reopened.
    OmiyageItem* findCard(int souvenir) const {
        for (OmiyageItem* card : window().omiyageTab->node().findAllBelow<OmiyageItem>())
            if (card->isActive() && card->index() == souvenir)
                return card;
        return nullptr;
    }
    // Taps the node's position without first waiting for it to be ready, so a grey button can be
    // tried as well.
    void tapNode(const Node& node) {
        tap(node.worldPosition());
        wait(0.6);
    }

    // The picture on each of the four shelves, or "" for an empty one.
    std::vector<std::string> shelves() const {
        std::vector<std::string> names;
        // Two images are read per rack, which gives the four names in shelf order. Tests that
        // don't care which shelf holds what compare them unordered.
        for (const Handle<MiyageRack>& rack : the<MiyageRackManager>().Racks)
            for (const Handle<Image>& item : {rack->Rack1Items.back(), rack->Rack2Items.back()})
                names.push_back(item->node().isVisible() ? item->sprite().name() : "");
        return names;
    }
    static std::string pictureOf(int souvenir) { return souvenirSprite(souvenir).name(); }
};

TEST_F(SouvenirsTest, DevelopingTakesThePriceOnceStocksTheRackAndIsSaved) {
    startWith({{2, SOUVENIR_UNLOCKED}});
    const BonusItemData& data = Pro::Instance().bonusItems[2];
    openTab();
    const OmiyageItem* card = findCard(2);
    ASSERT_TRUE(card);
    EXPECT_EQ(card->TitleText->text(), "?????");
    const Node& develop = card->node().at("DevButton");

    // One short of the price: the tap must not even open the question.
    status().setMoney(data.relCost - 1);
    tapNode(develop);
    EXPECT_FALSE(the<OmiyageRelPop>().isOpen());
    EXPECT_EQ(develop.get<Image>().material, Material::Grey);

    // Three times the price, so a second charge from the double tap would be affordable and would
    // leave one price instead of two.
    status().setMoney(data.relCost * 3);
    EXPECT_EQ(develop.get<Image>().material, Material::Normal);
    tapNode(develop);
    const Vec2 confirm = pointOf("OmiyageRelPop/PopItems/DevButton");
    tap(confirm);
    tap(confirm);
    EXPECT_EQ(status().money(), data.relCost * 2);
    EXPECT_EQ(card->TitleText->text(), "Yellow Tang \nMagnet");
    EXPECT_THAT(shelves(), UnorderedElementsAre(pictureOf(2), "", "", ""));

    wait(3.5);
    EXPECT_TRUE(shows("aquarium's total sales by 10%."));
    tapAndSettle("OmiyageGetPop/PopItems/ShareButton");
    tapAndSettle("OmiyageSharePop/PopItems/ShareButton");
    EXPECT_TRUE(shareSheet().last().value().text.ends_with("I produced a Yellow Tang Magnet!\r#kelpwick"));

    // The crash gives the game no orderly end, so the state must have been saved by the
    // development itself.
    crash();
    launch();
    EXPECT_EQ(status().GetBonusItemStat(2), SOUVENIR_RELEASED);
}

TEST_F(SouvenirsTest, ACardFollowsAnUnlockingWhetherItIsInViewOrNot) {
    startWith({});
    openTab();
    ASSERT_TRUE(findCard(4) && findCard(5));
    EXPECT_EQ(findCard(4)->view.CharaImage->color(), Color::black());
    // This card is on screen and has to change at once, without the tab being reopened.
    status().SetBonusItemStat(4, SOUVENIR_UNLOCKED);
    EXPECT_FALSE(findCard(4)->LockObj->isShown());
    EXPECT_EQ(findCard(4)->view.CharaImage->color(), Color::white());

    EXPECT_TRUE(findCard(5)->LockObj->isShown());
    closeWindow();
    // Here the window is closed when the state changes, so the card must take it up on the next
    // opening.
    status().SetBonusItemStat(5, SOUVENIR_UNLOCKED);
    openTab();
    EXPECT_FALSE(findCard(5)->LockObj->isShown());
}

TEST_F(SouvenirsTest, TheRackAlwaysShowsTheFavouritesAndAFifthReplacesTheLowest) {
    startWith({{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, SOUVENIR_FAVOURITE}});
    // The shelves may be filled differently at each reset, so one draw would prove little. Every
    // draw must hold the favourite, no gap and no souvenir twice.
    for (int draw = 0; draw < 20; ++draw) {
        const std::vector<std::string> shown = shelves();
        EXPECT_THAT(shown, Contains(pictureOf(6)));
        EXPECT_THAT(shown, testing::Not(Contains("")));
        EXPECT_EQ(std::set(shown.begin(), shown.end()).size(), 4u);
        the<MiyageRackManager>().ResetMiyage();
    }

    openTab();
    // Souvenir 6 is a favourite already, so 2, 3 and 4 fill the four places. Making 5 a favourite
    // pushes out 2, the lowest number, and leaves 3 to 6.
    for (const int souvenir : {2, 3, 4, 5})
        tapNode(*findCard(souvenir)->FavButton);
    EXPECT_FALSE(findCard(2)->FabButton_OnImg->isShown());
    EXPECT_THAT(shelves(), UnorderedElementsAre(pictureOf(3), pictureOf(4), pictureOf(5), pictureOf(6)));
    // A tap on a favourite takes the mark away but leaves the souvenir developed.
    tapNode(*findCard(5)->FavButton);
    EXPECT_EQ(status().GetBonusItemStat(5), SOUVENIR_RELEASED);
}

TEST_F(SouvenirsTest, TheTabOpensAtTheLatestDevelopmentAndEndsWithALoneCard) {
    startWith({{10, SOUVENIR_RELEASED}});
    openTab();
    EXPECT_TRUE(findCard(1));
    closeWindow();

    status().SetBonusItemStat(100, SOUVENIR_RELEASED);
    openTab();
    wait(2);
    ASSERT_TRUE(findCard(100));
    // Rows hold three cards. 100 is 33 × 3 + 1, so it stands first in its row and the other two
    // places must be hidden.
    const Node& lastRow = *findCard(100)->node().parent();
    EXPECT_TRUE(canTap(findCard(100)->FavButton->path()));
    EXPECT_FALSE(lastRow.child(1).isShown() || lastRow.child(2).isShown());

    // Printing the number tells which souvenir has no picture.
    for (int souvenir = 1; souvenir <= Pro::BONUS_ITEM_NUM; ++souvenir)
        EXPECT_TRUE(souvenirSprite(souvenir)) << souvenir;
}

} // namespace
} // namespace kelp
