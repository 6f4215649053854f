/*
 * Lists the souvenirs in rows of three cards. A row turns its index into souvenir numbers, and
 * each card draws itself from the Pro table and the state in StatusManager. Rows are reused while
 * scrolling, so a filling must set whatever an earlier souvenir may have left. Touches open the
 * offer pop, with the card as its caller, or pass a favourite's change to StatusManager.
 */
#include "management/souvenir_tab.h"

#include "data/pro.h"
#include "data/status_manager.h"
#include "engine/common.h"
#include "floor/stage1.h"
#include "frame/recycled_list.h"
#include "management/souvenir_pops.h"
#include "ui/price_tag.h"

namespace kelp {

// ---- A card

void OmiyageItem::onWake() {
    bindTouch(this, MouseEventType::MOUSE_DOWN, DevButton->node(), &OmiyageItem::OnDevButton, Bubbles::Yes);
    bindTouch(this, MouseEventType::MOUSE_DOWN, FavButton, &OmiyageItem::OnFavButton, Bubbles::Yes);
    StatusManager::Instance().BonusItemChanged.subscribe(this, [this] {
        // Hidden cards skip the redraw, since onEnable fills them afresh when they return.
        if (isActive())
            SetItemIndex(index_);
    });
}

void OmiyageItem::SetItemIndex(int indexIn) {
    // index_ is -1 until the row fills the card, and onEnable may run before that.
    if (indexIn <= 0)
        return;
    index_ = indexIn;
    const BonusItemData& data = Pro::Instance().bonusItems[index_];
    view.show(index_);
    ExpText->setText(data.expText);
    AbiText->setText(souvenirBonusText(data));
    DevButton->setPrice(data.relCost);

    const StatusManager& sm = StatusManager::Instance();
    const int state = sm.GetBonusItemStat(index_);
    logDebug("SetItemIndex{}", index_);
    // The animal whose first arrival unlocks it: a small-tank animal, or 1000 and a main-tank animal.
    constexpr int mainTankAnimals = 1000;
    const int animal = data.relFishIndex;
    // The stock serves the log alone, the layout follows the state. An index of 1012 reads the
    // stock of main-tank animal 12, and 12 that of small-tank animal 12.
    logDebug("unlocked{},{}", state,
             animal > mainTankAnimals ? sm.getBCharStock(animal - mainTankAnimals) : sm.getCharStock(animal));
    // With Pro::DEBUG set, each card takes the developed layout whatever its state, while the
    // favourite mark below still follows the real one.
    showLayout(Pro::DEBUG ? SOUVENIR_RELEASED : state);
    FabButton_OnImg->setShown(state == SOUVENIR_FAVOURITE);
}

void OmiyageItem::SetReleased() {
    showLayout(SOUVENIR_RELEASED);
}

void OmiyageItem::showLayout(int state) {
    // The states are compared by order, so the constants must keep rising from locked through
    // unlocked to released.
    const bool isLocked = state <= SOUVENIR_LOCKED;
    const bool isReleased = state >= SOUVENIR_RELEASED;
    TitleText->setText(isReleased ? souvenirTitle(Pro::Instance().bonusItems[index_]) : "?????");
    Base->setShown(isReleased);
    Base2->setShown(!isReleased);
    RelObj->setShown(isReleased);
    DevButton->node().setShown(state == SOUVENIR_UNLOCKED);
    LockObj->setShown(isLocked);
    AbiObj->setShown(!isLocked);
    view.CharaImageBase->setY(isLocked ? 0.0f : 32.0f);
    // Black leaves a mere silhouette of a locked souvenir. White must be set again for the others,
    // because the same card may have been locked before.
    view.CharaImage->setColor(isLocked ? Color::black() : Color::white());
}

void OmiyageItem::OnDevButton() {
    OmiyageRelPop& pop = *st1->omiyageRelPop;
    // Filling the pop while it is still animating would change the souvenir under the player's
    // eyes, so such a touch is dropped, as is one without enough money.
    if (index_ <= 0 || pop.isPopAnimationNow ||
        StatusManager::Instance().money() < Pro::Instance().bonusItems[index_].relCost)
        return;
    pop.SetCallerItem(*this);
    pop.SetType(index_);
    pop.ShowWindow();
}

void OmiyageItem::OnFavButton() {
    // Asks for the opposite of what the mark shows. The mark itself is not touched here.
    StatusManager::Instance().SetBonusItemFav(index_, !FabButton_OnImg->isShown());
}

// ---- The list

void OmiyageLineItem::OnUpdateData(int index, int Range) {
    if (!showIfInRange(node(), index, Range))
        return;
    logDebug("dispNum{}{}", index, Range);
    SetMyData(index);
}

void OmiyageLineItem::SetMyData(int index) {
    // Rows count from 1 and souvenirs too: row 2 starts from 3, and the increment in the loop
    // gives its cards 4, 5 and 6. Cards past the last souvenir are hidden and not filled.
    int souvenir = cardsPerRow * (index - 1);
    for (const Handle<OmiyageItem>& item : items) {
        item->node().setShown(++souvenir <= Pro::BONUS_ITEM_NUM);
        if (item->node().isShown())
            item->SetItemIndex(souvenir);
    }
}

void OmiyageTabObj::Refresh() {
    constexpr int perRow = OmiyageLineItem::cardsPerRow;
    // Rounds up, so that a partly filled last row counts: 100 souvenirs would give (100 + 2) / 3 =
    // 34 rows.
    constexpr int lineNum = (Pro::BONUS_ITEM_NUM + perRow - 1) / perRow;
    constexpr int firstRowToScrollTo = 4;
    if (iScroll->Range != lineNum)
        iScroll->ResetRange(lineNum, false);
    // Searches from the end, so the lowest developed row wins. Here rows count from 0: row 4 tests
    // souvenir 13, the first card of the fifth row. If none is found, the list is not scrolled.
    for (int row = lineNum - 1; row >= firstRowToScrollTo; --row) {
        if (StatusManager::Instance().GetBonusItemStat(perRow * row + 1) >= SOUVENIR_RELEASED) {
            iScroll->SetBottomIndex(row);
            return;
        }
    }
}

} // namespace kelp
