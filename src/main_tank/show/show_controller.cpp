/*
 * Drives the show as a state machine that ticks about ten times a second once Init has subscribed
 * to the windows and set the first state. A tap on the sign or a watched video leads to StartShow,
 * directly or by way of the tutorial to StartShowCommon, and the clock then runs until showResult.
 * Closing the result window calls EndShow, after which followCoolDown walks the states back to
 * AVAIL. The income multiplier lives in StatusManager, so each way out of a show has to reset it
 * there.
 */
#include "main_tank/show/show_controller.h"

#include "ads/ad_manager.h"
#include "data/pro.h"
#include "data/status_manager.h"
#include "engine/common.h"
#include "floor/hud.h"
#include "floor/stage1.h"
#include "frame/sound_manager.h"
#include "main_tank/big_tank.h"
#include "main_tank/crowd.h"
#include "main_tank/show/curtain.h"
#include "main_tank/show/gauge.h"
#include "main_tank/show/hearts.h"
#include "main_tank/show/recovery_pop.h"
#include "main_tank/show/result_pop.h"
#include "main_tank/show/tutorial_pop.h"

namespace kelp {

namespace {

constexpr float tickSeconds = 0.1f;
constexpr std::int64_t recoveryOfferTime = Pro::SHOW_EFFECT_TIME + Pro::SHOW_AD_COOL_TIME;

// The status stores the milliseconds that remain; the states are defined by those that have
// passed.
std::int64_t elapsedCoolDown() {
    return Pro::SHOW_COOL_TIME - StatusManager::Instance().showCoolTime();
}

SHOW_STATE stateAtStart() {
    const std::int64_t elapsed = elapsedCoolDown();
    // Comes first, since without an animal there is no show, whatever the cool-down says.
    if (StatusManager::Instance().GetBigTankCharaAvailNum() == 0)
        return SHOW_STATE::DISABLE;
    if (elapsed >= Pro::SHOW_COOL_TIME)
        return SHOW_STATE::AVAIL;
    // Exactly on a limit this picks the earlier state, while followCoolDown already moves on at
    // equality, so the first tick settles it.
    if (elapsed > recoveryOfferTime)
        return SHOW_STATE::WAIT;
    return elapsed <= Pro::SHOW_EFFECT_TIME ? SHOW_STATE::EFFECTIVE : SHOW_STATE::WAIT_NON_AD;
}

// A perfect show goes a little past 1.
float gaugeFraction(int point) {
    const auto [t0, t1, t2] = pointThres;
    // Each segment is linear and joins the next at 0.3 and 0.7. A score of 7500 gives 0.3 + 0.4 *
    // 2500 / 5000 = 0.5.
    if (point < t0)
        return 0.3f * float(point) / float(t0);
    if (point < t1)
        return 0.3f + 0.4f * float(point - t0) / float(t1 - t0);
    return 0.7f + 0.3f * float(point - t1) / float(t2 - t1);
}

void endMultiplier(StatusManager& status) {
    status.SetShow(false);
    status.curShowBonus = 0;
}

} // namespace

Task ShowController::Init() {
    co_await nextFrame();
    bubbleController->PointAdded.subscribe(this, &ShowController::PointApply);
    showItem->SignClicked.subscribe(this, &ShowController::ShowSignClicked);
    showADPop->Closed.subscribe(this, &ShowController::ShowADWinClosed);
    tutorialPop->Closed.subscribe(this, &ShowController::TutorialEnd);
    resultPop->Closed.subscribe(this, &ShowController::EndShow);
    SetState(stateAtStart());
    Pro::Instance().ShowNow = false;
    isInit = true;
}

// The scene can be lost in mid-show, after a long time in the background; the status outlives it.
void ShowController::onDestroy() {
    if (StatusManager* status = StatusManager::existing())
        endMultiplier(*status);
    if (Pro* pro = Pro::existing())
        pro->ShowNow = false;
}

void ShowController::SetAvail() {
    // Any other state stays as it is, so a further call cannot cut short a cool-down or a running
    // show.
    if (state == SHOW_STATE::DISABLE)
        SetState(SHOW_STATE::AVAIL);
}

void ShowController::SetState(SHOW_STATE stateIn) {
    state = stateIn;
    showItem->SetShowState(stateIn);
}

void ShowController::onStep() {
    if (!isInit)
        return;
    deltaTime += frameSeconds;
    if (deltaTime < tickSeconds)
        return;
    if (state == SHOW_STATE::SHOWING) {
        // Adds the whole accumulated time, not a fixed tenth, so nothing is lost when deltaTime is
        // reset below.
        passTimeF += deltaTime;
        if (passTimeF >= static_cast<float>(Pro::SHOW_TIME) / 1000.0f)
            showResult();
    } else {
        followCoolDown();
    }
    deltaTime = 0.0f;
}

// After time away, one tick may pass several of these.
void ShowController::followCoolDown() {
    const std::int64_t elapsed = elapsedCoolDown();
    // The checks follow the order of the states, so a long absence runs from EFFECTIVE to AVAIL in
    // one call. Passing through WAIT on the way is what makes the sign flip.
    if (state == SHOW_STATE::EFFECTIVE && elapsed >= Pro::SHOW_EFFECT_TIME)
        SetState(SHOW_STATE::WAIT_NON_AD);
    if (state == SHOW_STATE::WAIT_NON_AD && elapsed >= recoveryOfferTime)
        SetState(SHOW_STATE::WAIT);
    if (state == SHOW_STATE::WAIT && elapsed >= Pro::SHOW_COOL_TIME)
        SetState(SHOW_STATE::AVAIL);
}

void ShowController::ShowSignClicked(ShowItem::Request type) {
    if (type == ShowItem::Request::Show)
        StartShow();
    else
        showADPop->ShowWindow();
}

void ShowController::ShowADWinClosed() {
    if (showADPop->isAD())
        StartShow();
}

void ShowController::StartShow() {
    // For a first-time player the curtain closes and the tank enters show mode now, but the clock
    // and the multiplier wait for TutorialEnd.
    const bool needsTutorial = StatusManager::Instance().ShowTutorialFlg() == 0;
    curtainAnime->StartAnimation(true, needsTutorial);
    if (needsTutorial)
        tutorialPop->ShowWindow();
    else
        StartShowCommon();

    SoundManager::Instance().stopFadeBGM(0.5f);
    bHitoContainer->StartSeeShow();
    btm->SetShowPosition();
    uiMng->SetShowMode(true);
    Pro::Instance().ShowNow = true;
}

void ShowController::TutorialEnd() {
    curtainAnime->SetOpenWaitEnd();
    StartShowCommon();
}

// The 35 seconds begin here, while the curtain is still closed.
void ShowController::StartShowCommon() {
    SetState(SHOW_STATE::SHOWING);
    bubbleController->ResetPoints();
    showUI->SetPoint(0);
    showUI->SetGuagePer(0.0f);

    StatusManager& status = StatusManager::Instance();
    status.SetShow(true);
    status.curShowBonus = Pro::SHOW_PER_DEF;
    // Set here as well as in SetShowData: a show whose scene is lost still leaves a cool-down, and
    // a finished one counts its cool-down from the result.
    status.setShowCoolTime(Pro::SHOW_COOL_TIME);

    passTimeF = 0.0f;
    uiMng->SetShowUpAnime();
    AdManager::Instance().CloseFooter();
}

void ShowController::PointApply(int point) {
    const float fraction = gaugeFraction(point);
    showUI->SetPoint(point);
    showUI->SetGuagePer(fraction);
    // The income text counts up from the old rate; the fever label shows the new one.
    st1Obj->SetPerSAnime();
    // Half a gauge gives the midpoint between SHOW_PER_DEF and SHOW_PER_MAX.
    StatusManager::Instance().curShowBonus = Pro::SHOW_PER_DEF + (Pro::SHOW_PER_MAX - Pro::SHOW_PER_DEF) * fraction;
    uiMng->SetShowUpAnime();
}

void ShowController::showResult() {
    // Leaving SHOWING stops the next tick from calling this again. followCoolDown has no case for
    // END, so the state holds until the window closes.
    state = SHOW_STATE::END;
    StatusManager& status = StatusManager::Instance();
    // Must be read before endMultiplier sets it to zero.
    const double showPer = status.curShowBonus;
    endMultiplier(status);

    const ShowBubbleController& score = *bubbleController;
    resultPop->SetShowData(score.NormalBubbleNum(), score.SpBubbleNum(), score.ShowPoint(), showPer);
    resultPop->ShowWindow();
    uiMng->SetMainUIOff();
}

void ShowController::EndShow() {
    // If the result stayed open beyond this phase, the next tick moves on from here.
    SetState(SHOW_STATE::EFFECTIVE);
    start(bringBackTank());
    bHitoContainer->SetShowFinished();
    SoundManager::Instance().stopFadeBGM(0.5f);
    btm->SetShowComplete();
    uiMng->SetShowMode(false);
    Pro::Instance().ShowNow = false;
    AdManager::Instance().ShowFooter();
}

// A window that was opened during the show may still be using the curtain.
Task ShowController::bringBackTank() {
    co_await until([this] { return curtainAnime->isIdle(); });
    curtainAnime->StartAnimation(false, false);
}

} // namespace kelp
