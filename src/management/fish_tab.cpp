/*
 * Drives the Fish tab, where a list of ranks gives way to the animals of one rank. ChangeDispList
 * cross-fades between the two views, and Refresh cuts any fade short and returns to the ranks. The
 * rank filter tells CharaList of a change, which rebuilds its list of animals and resets the
 * scroll; the rows then look up their animal by a position that counts from 1.
 */
#include "management/fish_tab.h"

#include "data/pro.h"
#include "data/status_manager.h"
#include "management/animal_pictures.h"
#include "management/rank_items.h"
#include "ui/lists.h"
#include "ui/widgets.h"

namespace kelp {

// Longer lists leave no room for the guide's advice.
constexpr int mostRowsAboveHint = 3;

void centreOnStage(Node& node) {
    node.setWorldPosition({0.0f, node.worldPosition().y});
}

void CharaTabObj::Refresh() {
    // A cross-fade that ran on would hide the list again.
    sequence.kill();
    TouchCover->hide();

    // A fade that was killed may have left the list half transparent. The animal view needs no
    // such reset, since its fade-in starts from 0 each time.
    RankList->setAlpha(1.0f);
    RankList->show();
    rankScroll->ResetRange(StatusManager::Instance().GetAvailRank(), true);
    FishingHint->setShown(rankScroll->Range <= mostRowsAboveHint);
    charaList->Refresh();
    charaList->node().hide();
    for (Node* part : {&classManageItem->node(), &sortItem->node()}) {
        centreOnStage(*part);
        part->hide();
    }
}

void CharaTabObj::ChangeDispList(bool toCharaList, int rank) {
    constexpr float half = 0.25f;
    // A call during a running cross-fade is dropped, not queued, so the two views never fade
    // against each other.
    if (sequence.isAlive())
        return;
    TouchCover->show();
    sequence = Sequence(*this).onComplete([this] { TouchCover->hide(); });

    const std::vector<Handle<Node>> rankView{RankList};
    const std::vector<Handle<Node>> animalView{charaList->node(), classManageItem->node(), sortItem->node()};
    // The old view fades out from 0 to 0.25 seconds and the new one fades in from 0.25 to 0.5, so
    // the whole change takes half a second.
    for (const Handle<Node>& part : toCharaList ? rankView : animalView)
        sequence.at(0.0f, fade(part, 0.0f, half).linear().onComplete([part] { part->hide(); }));
    for (const Handle<Node>& part : toCharaList ? animalView : rankView) {
        part->show();
        sequence.at(half, fade(part, 1.0f, half).linear().from(0.0f));
    }
    // The list and the header follow the filter.
    if (toCharaList)
        sortItem->SetRank(rank - 1);
}

void CharaTabObj::SetAdjY(float adjY) {
    // Only the difference from the last adjustment is applied, so repeated calls do not add up: 30
    // after 0 shifts by 30, 30 again by 0, and 10 after that by -20.
    const float shift = adjY - std::exchange(appliedAdjY, adjY);
    RankCaption->setY(RankCaption->y() + shift);
    ui::growList(*rankScroll, 2 * shift);
    ui::growList(*charaList->iScroll, 2 * shift);
}

int CharaTabObj::GetFishTypeByIndex(int index) const {
    // Downward, the position is mirrored: with 5 animals, 1 asks for the fifth and 5 for the
    // first.
    return charaList->GetFishTypeByIndex(dir == 1 ? index : charaList->count() + 1 - index);
}

void CharaTabObj::DirectionChanged(int curDir) {
    dir = curDir;
    Refresh();
}

void CharaTabObj::RankChangedListener(int changedRank) {
    dispRank = changedRank;
    Refresh();
}

void CharaList::onWake() {
    sortItem->Changed.subscribe(this, &CharaList::RankChangedListener);
}

void CharaList::Refresh() {
    dispFishTypes = StatusManager::Instance().GetReleasedFishs();
    // dispRank is the rank less one, so 2 keeps the animals of rank 3, and -1 skips the filter.
    if (dispRank != -1)
        std::erase_if(dispFishTypes,
                      [this](int animal) { return Pro::Instance().charDatas.getData(animal)._rank != dispRank + 1; });
    iScroll->ResetRange(count(), true);
    FishingHint->setShown(count() <= mostRowsAboveHint);
}

void CharaList::RankChangedListener(int changedRank) {
    dispRank = changedRank;
    Refresh();
}

void CharaManageItem::OnUpdateData(int index, int Range) {
    // Rows outside the range must not reach SetMyData, because the lookup there throws for a
    // position beyond the list.
    if (showIfInRange(node(), index, Range))
        SetMyData(index);
}

void CharaManageItem::SetMyData(int index) {
    const int type = charaList->GetFishTypeByIndex(index);
    setAnimal(type);
    CharaNameText->setText(Pro::Instance().GetCharaName(type));
    CountText->setText(fmt::format("×{}", StatusManager::Instance().getCharStock(type)));
    ui::fitPicture(*CharaImage, animalSprite(type), pictureBox, 1.25f);
    RankMark->setSprite(rankMarkOf(type));
}

} // namespace kelp
