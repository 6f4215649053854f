/*
 * Offers a rank's training, takes the payment and switches between the offer and the result.
 * SetRank() must fill the window before it opens, because the click handler relies on the rank,
 * grade and price stored there. A paid training is saved first and then handed to the celebration,
 * which calls SetUI(false) on its way to the result.
 */
#include "management/training_pop.h"

#include "data/pro.h"
#include "data/status/numbers.h"
#include "data/status_manager.h"
#include "engine/common.h"
#include "management/animal_pictures.h"
#include "ui/amounts.h"

namespace kelp {

int trainingPrice(int rank) {
    return Pro::Instance().gradeUpCostDatas[rank].GetCost(StatusManager::Instance().GetRankGrade(rank));
}

void GradeUpPop::setUp() {
    bindButton(GradeUpButton, &GradeUpPop::OnGradeUpButton);
    // Bound straight to CloseWindow(), since OnCloseButton() refuses once a training is paid.
    bindButton(CloseButton_Comp, &GradeUpPop::CloseWindow);
    StatusManager::Instance().smoneyRp.subscribe(this, [this](int) { RefreshColor(); });
}

void GradeUpPop::SetRank(int rankIn) {
    const StatusManager& sm = StatusManager::Instance();
    rank = rankIn;
    curGrade = sm.GetRankGrade(rank);
    cost = trainingPrice(rank);
    const char* letter = Pro::RANK_STRINGS_B.at(rank - 1);

    RankText->setText(letter);
    PreGradeText->setText(std::to_string(curGrade));
    PostGradeText->setText(std::to_string(curGrade + 1));
    CurAbi->setText(ui::moneyText(sm.GetRankSpec(rank, 0)));
    NextAbi->setText(ui::moneyText(sm.GetRankSpec(rank, 1)));
    AbiText->setText(NextAbi->text());
    CostText->setText(std::to_string(cost));
    CurSMoneyText->setText(std::to_string(sm.smoney()));
    RankMark->setSprite(fmt::format("管理画面_生き物クラス特訓_{}", letter));
    RankMark_Comp->setSprite(RankMark->sprite());
    showStars(Stars, curGrade);
    RefreshColor();

    std::vector<int> owned = sm.GetReleasedFishs();
    // Keeps the owned animals of this rank; with none left, both pictures get an empty sprite.
    std::erase_if(owned, [this](int animal) { return rankOfKind(animal) != rank; });
    FishImage1->setSprite(owned.empty() ? Sprite() : animalSprite(randomEntry(owned)));
    FishImage2->setSprite(FishImage1->sprite());
}

void GradeUpPop::RefreshColor() {
    // Coins may change before any rank is set; a price of -1 marks that state.
    if (cost != -1)
        GradeUpButton_unsel->setShown(StatusManager::Instance().smoney() < cost);
}

void GradeUpPop::onOpening() {
    SetUI(true);
    isGradeUped = false;
}

void GradeUpPop::SetUI(bool isDefault) {
    // The celebration fades the offer to 0, so it has to be made opaque again for the next
    // opening.
    if (isDefault)
        DefaultItem->setAlpha(1.0f);
    DefaultItem->setShown(isDefault);
    CompleteItem->setShown(!isDefault);
    AnimationItem->hide();
}

void GradeUpPop::OnCloseButton() {
    if (!isGradeUped)
        PopWindow::OnCloseButton();
}

void GradeUpPop::OnGradeUpButton() {
    StatusManager& sm = StatusManager::Instance();
    if (isPopAnimationNow || isGradeUped || sm.smoney() < cost)
        return;
    // Grade and payment are stored before the celebration, so the result does not depend on it
    // finishing. curGrade keeps the old grade, which the star animation needs.
    sm.setSmoney(sm.smoney() - cost);
    sm.SetRankGrade(rank, curGrade + 1);
    sm._save("特訓");
    isGradeUped = true;
    SetAnimationDefToComp();
}

} // namespace kelp
