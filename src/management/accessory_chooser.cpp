/*
 * Lets the player choose what a tank slot wears. A slot hands its number to the shared chooser
 * with SetIndex and then opens it; opening builds the list of obtained accessories and fills page
 * 1. Touching a cell changes only curSelIndex, and OnDecideButton writes it to StatusManager. The
 * chooser's Closed event then makes the slots read their stored accessory again.
 */
#include "management/accessory_chooser.h"

#include "data/pro.h"
#include "data/status_manager.h"
#include "frame/sound_manager.h"

namespace kelp {

// ---- A cell

void AcceSelThumbnail::onWake() {
    bindClick(this, TouchArea, [this] { Touched.raise(index); });
}

void AcceSelThumbnail::SetIndex(int curSelIndex, int indexIn) {
    index = indexIn;
    NoneItem->setShown(index == 0);
    DefItem->setShown(index != 0);
    if (index != 0)
        icon.show(index);
    Refresh(curSelIndex);
}

// ---- The chooser

void AcceSelectPop::setUp() {
    PagedPop::setUp();
    raisesClosedAsFadeBegins = true;
    bindButton(DecideButton, &AcceSelectPop::OnDecideButton);
    bindButton(ToAcceButton, &AcceSelectPop::OnToAcceButton);
    for (const Handle<AcceSelThumbnail>& cell : acceThumbnails)
        cell->Touched.subscribe(this, &AcceSelectPop::OnTouchThumbnail);
}

// Call this before ShowWindow: the cells filled on opening mark curSelIndex, which starts as what
// the slot wears now.
void AcceSelectPop::SetIndex(int indexIn) {
    acceIndex = indexIn;
    curSelIndex = StatusManager::Instance().GetAcceType(acceIndex);
}

void AcceSelectPop::onOpening() {
    toAcce = 0;
    RefreshIndexList();
    SetPageData(1);
}

void AcceSelectPop::RefreshIndexList() {
    // Entry 0 is the choice of none, so the list has at least one entry and the first page is
    // never blank.
    indexList = {0};
    for (int accessory = 1; accessory <= Pro::ACCE_NUM; ++accessory)
        if (StatusManager::Instance().GetAcceStat(accessory) >= ACCESSORY_OBTAINED)
            indexList.push_back(accessory);
    countPages(static_cast<int>(indexList.size()), static_cast<int>(acceThumbnails.size()));
}

void AcceSelectPop::fillPage() {
    // Pages count from 1: with 6 cells, page 2 starts at entry 6. Once entry reaches the end of
    // the list it stops growing, and the remaining cells are hidden.
    std::size_t entry = static_cast<std::size_t>(curPage - 1) * acceThumbnails.size();
    for (const Handle<AcceSelThumbnail>& cell : acceThumbnails) {
        cell->node().setShown(entry < indexList.size());
        if (entry < indexList.size())
            cell->SetIndex(curSelIndex, indexList[entry++]);
    }
}

void AcceSelectPop::Refresh() {
    RefreshIndexList();
    for (const Handle<AcceSelThumbnail>& cell : acceThumbnails)
        cell->Refresh(curSelIndex);
}

void AcceSelectPop::OnTouchThumbnail(int index) {
    curSelIndex = index;
    Refresh();
}

void AcceSelectPop::OnDecideButton() {
    // The choice is stored before closing, because Closed is raised as the fade begins and the
    // slots read the stored value then.
    StatusManager::Instance().SetAcceType(acceIndex, curSelIndex);
    CloseWindow();
    playSE("OKSE");
}

void AcceSelectPop::OnToAcceButton() {
    accePop->ShowWindow();
    // Set before CloseWindow so that listeners to Closed already see it.
    toAcce = 1;
    CloseWindow();
}

// ---- A slot

void AcceSelector::onWake() {
    bindClick(this, TouchArea, &AcceSelector::OnTouch);
    // Slots can share one chooser, so each hears it close whichever slot opened it; refreshing by
    // its own acceIndex keeps that harmless.
    acceSelectPop->Closed.subscribe(this, &AcceSelector::OnSelected);
}

void AcceSelector::Refresh(int myIndex) {
    acceIndex = myIndex;
    const int accessory = StatusManager::Instance().GetAcceType(acceIndex);
    // A stored number without an entry in acceDatas shows the slot as empty, and the icon is left
    // alone.
    const bool isWorn = Pro::Instance().acceDatas.contains(accessory);
    SetItem->setShown(isWorn);
    NoneItem->setShown(!isWorn);
    if (isWorn)
        icon.show(accessory);
}

void AcceSelector::OnTouch() {
    if (acceSelectPop->isPopAnimationNow)
        return;
    acceSelectPop->SetIndex(acceIndex);
    acceSelectPop->ShowWindow();
}

} // namespace kelp
