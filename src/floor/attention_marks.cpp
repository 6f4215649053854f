/*
 * Shows marks when the player can afford a souvenir or the training of a rank. On its first frame
 * a mark subscribes to the status it depends on, and each change runs the matching check again.
 * Two of the marks show or hide themselves by one check; the third combines both and arranges its
 * two children.
 */
#include "floor/attention_marks.h"

#include "data/pro.h"
#include "data/status_manager.h"
#include "engine/common.h"

namespace kelp {

namespace {

bool canDevelopSouvenir() {
    const StatusManager& sm = StatusManager::Instance();
    const Pro& pro = Pro::Instance();
    // Items count from 1. One is enough, and money equal to the price counts as enough.
    for (int item = 1; item <= Pro::BONUS_ITEM_NUM; ++item)
        if (sm.GetBonusItemStat(item) == 0 && pro.bonusItems[item].relCost <= sm.money())
            return true;
    return false;
}

bool canTrainRank() {
    constexpr int lastTrainableGrade = 9;
    const StatusManager& sm = StatusManager::Instance();
    const Pro& pro = Pro::Instance();
    for (int rank = 1; rank <= Pro::RANK_NUM; ++rank) {
        const int grade = sm.GetRankGrade(rank);
        // The grade is tested first, so no cost is looked up for a rank above grade 9. The rank
        // also needs an animal of its own before its cost matters.
        if (grade <= lastTrainableGrade && sm.IsRankFishHave(rank) &&
            pro.gradeUpCostDatas[rank].GetCost(grade) <= sm.smoney())
            return true;
    }
    return false;
}

} // namespace

void AttentionMark::onFirstFrame() {
    // Swells for a second and shrinks for a second. The function needs its namespace because the
    // member `scale` hides it inside the class.
    Sequence(*this)
        .append(kelp::scale(node(), scale, 1.0f).linear())
        .append(kelp::scale(node(), 1.0f, 1.0f).linear())
        .loopForever();
}

void EconomyMark::onFirstFrame() {
    isInit = true;
    watch();
}

// Either side can change the answer: an item's status or the money. Both therefore lead to the
// same check, which ignores the new amount and reads the status afresh.
void EconomyMark::watchSouvenirs(const std::function<void()>& check) {
    StatusManager& sm = StatusManager::Instance();
    sm.BonusItemChanged.subscribe(this, check);
    sm.moneyRp.subscribe(this, [check](double) { check(); });
}

void EconomyMark::watchTraining(const std::function<void()>& check) {
    StatusManager& sm = StatusManager::Instance();
    sm.GradeChanged.subscribe(this, check);
    sm.smoneyRp.subscribe(this, [check](int) { check(); });
}

void AttentionMarkM::watch() {
    logDebug("init");
    watchSouvenirs([this] { SetAMarkM(); });
}

void AttentionMarkM::SetAMarkM() {
    node().setShown(canDevelopSouvenir());
}

void AttentionMarkS::watch() {
    logDebug("init");
    watchTraining([this] { SetAMarkS(); });
}

void AttentionMarkS::SetAMarkS() {
    node().setShown(canTrainRank());
}

// The combined mark listens to all four sources, but each check updates just its own child before
// the layout is redone.
void AttentionMarkMS::watch() {
    watchTraining([this] { SetAMarkS(); });
    watchSouvenirs([this] { SetAMarkM(); });
}

void AttentionMarkMS::SetAMarkM() {
    MarkM->setShown(canDevelopSouvenir());
    SetMarks();
}

void AttentionMarkMS::SetAMarkS() {
    MarkS->setShown(canTrainRank());
    SetMarks();
}

// Takes the other check's last result from its child's visibility. With one child on, it sits in
// the middle of the first base; with both on, they move apart on the second. With neither, the
// whole mark is hidden.
void AttentionMarkMS::SetMarks() {
    const bool areBothOn = MarkM->isShown() && MarkS->isShown();
    node().setShown(MarkM->isShown() || MarkS->isShown());
    Base1->setShown(!areBothOn);
    Base2->setShown(areBothOn);
    MarkM->setPosition(areBothOn ? Vec2{-6.3f, -2.0f} : Vec2{});
    MarkS->setPosition(areBothOn ? Vec2{6.8f, 5.0f} : Vec2{});
}

} // namespace kelp
