/*
 * Decides what the floor's HUD shows. A set-up task fills in prices and marks and subscribes to
 * the events that change them; after it the step polls the status twice a second for what is not
 * subscribed to here, such as the bus's wait. Separately, the show's layer is cross-faded with the
 * normal one.
 */
#include "floor/hud.h"

#include "data/pro.h"
#include "data/status_manager.h"
#include "engine/common.h"
#include "floor/fever_label.h"
#include "frame/util.h"
#include "management/achievements.h"
#include "management/levelling_strip.h"
#include "ui/amounts.h"

namespace kelp {

namespace {

Tween crossFade(const Handle<Node>& node, float alpha) {
    return fade(node, alpha, 0.5f).linear();
}

} // namespace

// Takes the lowest stage number that is still unreleased, not the cheapest. A stage that costs 0
// is returned as 0, which differs from the empty result when none is left.
std::optional<double> nextStageCost() {
    for (int stage = 1; stage <= Pro::FISHING_STAGE_NUM; ++stage)
        if (StatusManager::Instance().GetFishingStageStat(stage) == Pro::FSTAGE_STAT::UNRELEASED)
            return Pro::Instance().fStageDataList[stage].releaseCost;
    return std::nullopt;
}

void BaseUIManager::Reinit() {
    if (!isInit && !setUpTask.isRunning())
        setUpTask = start(Init());
}

Task BaseUIManager::Init() {
    // The only wait comes before any subscription, so a set-up cut short here can be started again
    // from the top without subscribing twice.
    co_await nextFrame();
    StatusManager& sm = StatusManager::Instance();

    SetFBInfo();
    sm.AchValChanged.subscribe(this, &BaseUIManager::SetAchAmark);
    SetAchAmark();
    // The strip may have nothing left to offer already; the subscription below covers the case
    // where that happens later.
    if (sm.getLowestCostIdx() == -1)
        SetNonUG();
    upGradeUI->AllComp.subscribe(this, &BaseUIManager::SetNonUG);
    AcceAMark->setShown(sm.IsNewAcce());
    refreshButtons();
    isInit = true;
}

void BaseUIManager::SetFBInfo() {
    const std::optional<double> cost = nextStageCost();
    FB_Info->setShown(cost.has_value());
    if (!cost)
        return;
    FB_Info_MoneyText->setText(ui::moneyText(*cost));
    // The price is copied into the handler, which outlives this call. At a price of 500 the mark
    // shows from 500 upwards and goes away when the money falls below that. A free stage gets no
    // handler.
    if (*cost > 0)
        StatusManager::Instance().moneyRp.subscribe(
            this, [this, price = *cost](double money) { FishingButton_Amark->setShown(money >= price); });
}

// The achievements pop hides the mark again.
void BaseUIManager::SetAchAmark() {
    if (!AchButton_Amark->isShown() && achievementPop->IsClearExist())
        AchButton_Amark->show();
}

void BaseUIManager::SetNonUG() {
    UGMaxCover->show();
    StripPlace->hide();
    ListButton->setY(listButtonY);
}

void BaseUIManager::onStep() {
    if (!isInit)
        return;
    deltaTime += frameSeconds;
    if (deltaTime < 0.5f)
        return;
    deltaTime = 0.0f;
    refreshButtons();
}

void BaseUIManager::refreshButtons() {
    StatusManager& sm = StatusManager::Instance();
    Bus_WaitItem->setShown(sm.BusCoolTime() > 0);
    BusTimeText->setText(MyUtil::MSecToMMSS(sm.BusCoolTime()));
    // Reading the flag also clears it, so the mark is worked out once for each change and not at
    // every poll.
    if (std::exchange(sm.IsAcceStatChanged, false))
        AcceAMark->setShown(sm.IsNewAcce());
    GachaButton_DX->setShown(sm.chicket() > 0 && sm.isBigTankEnable);
    GachaButton_Mini->setShown(sm.gachaCnt() > 0);
}

void BaseUIManager::setButtonsShown(bool areShown) {
    UpperUI->show();
    for (const Handle<Node>& each : {LowerUI, AchievementButton, JishaButton, CameraButton, SettingButton})
        each->setShown(areShown);
    // stage1 brings it back once the main tank holds an animal.
    AcceButton->hide();
}

void BaseUIManager::SetShowMode(bool toShow) {
    if (toShow) {
        TouchCover->show();
        ShowOnObj->show();
        Sequence(*this)
            .join(crossFade(ShowOffObj, 0.0f))
            .join(crossFade(LowerUI, 0.0f))
            .join(crossFade(ShowOnObj, 1.0f).from(0.0f))
            .onComplete([this] {
                // Hidden only after the fade, as hiding them earlier would cut it off.
                LowerUI->hide();
                ShowOffObj->hide();
                TouchCover->hide();
            });
    } else {
        ShowOffObj->show();
        LowerUI->show();
        // The amounts are faded back in too, because SetMainUIOff() may have taken them to alpha 0
        // during the show.
        Sequence(*this)
            .join(crossFade(ShowOffObj, 1.0f))
            .join(crossFade(LowerUI, 1.0f))
            .join(crossFade(MainMoneyObj, 1.0f))
            .join(crossFade(ShowOnObj, 0.0f))
            .onComplete([this] {
                ShowOnObj->hide();
                TouchCover->hide();
            });
    }
}

void BaseUIManager::SetShowUpAnime() {
    fiverAnime->SetAnimation();
}

void BaseUIManager::SetMainUIOff() {
    // The node stays shown at alpha 0, so the fade in SetShowMode() is enough to bring it back.
    play(crossFade(MainMoneyObj, 0.0f));
    fiverAnime->node().hide();
}

} // namespace kelp
