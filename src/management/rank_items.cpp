/*
 * Presents the animal ranks: a list row and a header for each rank's grade, income and training
 * price, and the filter that picks a rank. RankSummary does the shared work: a subclass sets
 * `rank` and calls Refresh, which fills the common parts and calls back into showDetails and
 * showAffordable. The filter counts ranks from 0, with -1 for all, while the summaries count from
 * 1.
 */
#include "management/rank_items.h"

#include "data/pro.h"
#include "data/status/numbers.h"
#include "data/status_manager.h"
#include "engine/common.h"
#include "frame/click_bindings.h"
#include "management/animal_pictures.h"
#include "management/fish_tab.h"
#include "management/training_pop.h"
#include "ui/amounts.h"

namespace kelp {

// ---- What the row and the header share

void RankSummary::onEnable() {
    StatusManager& sm = StatusManager::Instance();
    sm.GradeChanged.subscribe(this, &RankSummary::Refresh);
    sm.CharaSpecChanged.subscribe(this, &RankSummary::Refresh);
    // Heart coins affect only whether training is affordable, so the texts are left alone.
    sm.smoneyRp.subscribe(this, [this](int) { RefreshColor(); });
    Refresh();
}

void RankSummary::onDisable() {
    if (StatusManager* sm = StatusManager::existing()) {
        sm->GradeChanged.unsubscribe(this);
        sm->CharaSpecChanged.unsubscribe(this);
        sm->smoneyRp.unsubscribe(this);
    }
}

void RankSummary::Refresh() {
    // A rank below 1 means there is nothing to show, and rank - 1 would be no valid index. The
    // widgets keep their last contents.
    if (rank < 1)
        return;
    const StatusManager& sm = StatusManager::Instance();
    RankMark->setSprite(rankMedal(rank));
    BaseImage->setSprite(fmt::format("rank_base_{}", Pro::RANK_STRINGS.at(rank - 1)));
    showStars(Stars, sm.GetRankGrade(rank));
    CostText->setText(std::to_string(trainingPrice(rank)));
    MoneyText->setText(ui::moneyText(sm.GetRankSpec(rank, 0)));
    showDetails();
    RefreshColor();
}

void RankSummary::RefreshColor() {
    if (rank < 1)
        return;
    const StatusManager& sm = StatusManager::Instance();
    const bool hasAnimal = sm.IsRankFishHave(rank);
    const bool isTrainable = sm.GetRankGrade(rank) < RankGradeUpCostData::RANK_GRADE_MAX;
    DefItem->setShown(hasAnimal);
    NoItem->setShown(!hasAnimal);
    GradeUpItem->setShown(isTrainable);
    CompItem->setShown(!isTrainable);
    // All three must hold: an animal of the rank, a grade below the maximum, and enough heart
    // coins.
    showAffordable(hasAnimal && isTrainable && sm.smoney() >= trainingPrice(rank));
}

// ---- The row

void RankListItem::onWake() {
    bindTouch(this, MouseEventType::MOUSE_DOWN, CharaListButton, [this] { press.begin(node()); }, Bubbles::Yes);
    // Opens on release, and only if the press recorded above has not become a drag, so scrolling
    // the list does not open a rank.
    const auto open = [this] {
        if (!press.isDragged(node()))
            parentObj->ChangeDispList(true, rank);
    };
    bindTouch(this, MouseEventType::MOUSE_UP, CharaListButton, open, Bubbles::Yes);
}

void RankListItem::OnUpdateData(int index, int Range) {
    if (showIfInRange(node(), index, Range))
        SetMyData(index);
}

void RankListItem::SetMyData(int index) {
    // The list's index, counted from 1, is the rank itself.
    rank = index;
    Refresh();
}

void RankListItem::showDetails() {
    std::int64_t owned = 0;
    // Adds up the stock of every kind in the rank, the last one included.
    for (int animal = firstKindOfRank(rank); animal <= lastKindOfRank(rank); ++animal)
        owned += StatusManager::Instance().getCharStock(animal);
    CountText->setText(std::to_string(owned));
}

void RankListItem::showAffordable(bool isAffordable) {
    Mark->setShown(isAffordable);
}

// ---- The filter

void SortItem::onWake() {
    bindClick(this, LeftButton, [this] { stepRank(-1); });
    bindClick(this, RightButton, [this] { stepRank(1); });
    bindClick(this, BackButton, [this] { charaTabObj->ChangeDispList(false, -1); });
}

// Raises both Changed and DirectionChanged, even if neither value is new.
void SortItem::ResetRank() {
    SetRank(0);
    setDirection(1);
}

void SortItem::SetRank(int rankIn) {
    // stepRank wraps at this count, so SetRank has to run before the first step.
    rankNum = StatusManager::Instance().GetAvailRank();
    rank = rankIn;
    SetRankImage();
}

void SortItem::stepRank(int by) {
    // Wraps at both ends: with five ranks, 4 steps up to 0 and 0 steps down to 4. From -1, up
    // gives 0 and down gives 4, since max() holds the sum at -1. Stepping therefore never returns
    // to -1.
    rank = (std::max(rank + by, -1) + rankNum) % rankNum;
    SetRankImage();
}

void SortItem::SetRankImage() {
    RankMark->setSprite(
        fmt::format("管理画面_フィルターランク_{}", rank == -1 ? "すべて" : Pro::RANK_STRINGS.at(rank)));
    Changed.raise(rank);
}

void SortItem::setDirection(int direction) {
    curDir = direction;
    // A direction of -1 turns the button's picture over.
    AlignmentButton->setScaleY(static_cast<float>(direction));
    DirectionChanged.raise(direction);
}

// ---- The header

void ClassManageItem::onWake() {
    sortItem->Changed.subscribe(this, &ClassManageItem::RankChangedListener);
    bindClick(this, GradeUpButton, &ClassManageItem::OnGradeUpButton);
}

void ClassManageItem::SetRank(int rankIn) {
    // Converts from the filter's count. Its -1 becomes 0, at which Refresh does nothing.
    rank = rankIn + 1;
    Refresh();
}

void ClassManageItem::showDetails() {
    ClassText->setText(Pro::RANK_STRINGS_B.at(rank - 1));
}

void ClassManageItem::showAffordable(bool isAffordable) {
    // Changes the look only; a grey button still takes clicks.
    GradeUpButton->get<Image>().material = isAffordable ? Material::Normal : Material::Grey;
}

void ClassManageItem::OnGradeUpButton() {
    // Asks for an animal of the rank but not for the money, so the training pop also opens when
    // the price is out of reach.
    if (rank < 1 || !StatusManager::Instance().IsRankFishHave(rank))
        return;
    gradeUpPop->SetRank(rank);
    gradeUpPop->ShowWindow();
}

} // namespace kelp
