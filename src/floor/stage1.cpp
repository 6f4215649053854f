/*
 * Runs the floor scene: it starts the sound, prepares the saved state, pays for the time the
 * player was away and keeps buttons, gauge and money display current. StageSetup and Init each set
 * a flag, and until both are set onStep does nothing but follow the safe area. After that, idle
 * time and pops are handled on each step and the slower updates in tick. ShowTutorialType1 and
 * ShowNormal change the layout behind a black fade and bring back what Init hid for the opening.
 */
#include "floor/stage1.h"

#include "ads/ad_manager.h"
#include "data/pro.h"
#include "data/status_manager.h"
#include "engine/common.h"
#include "floor/floor_object_manager.h"
#include "floor/heart_coins.h"
#include "floor/hud.h"
#include "floor/idle_pop.h"
#include "floor/tank_container.h"
#include "floor/tank_manager.h"
#include "floor/visitor_container.h"
#include "frame/main_engine.h"
#include "frame/sound_manager.h"
#include "frame/util.h"
#include "main_tank/big_tank.h"
#include "management/capsules/capsule_window.h"
#include "management/management_window.h"
#include "presentation/completion_pop.h"
#include "presentation/opening_pop.h"

namespace kelp {

void stage1::StageSetup() {
    SoundManager& sound = SoundManager::Instance();
    sound.loadAllPacks();
    sound.playBGM(fmt::format("BGM_{}", StatusManager::Instance().BGMType()));
    isStarted = true;
}

// Works as a task that goes on after the next frame, so a caller cannot count on its results at
// once; isInit tells when they are there.
Task stage1::Init() {
    co_await nextFrame();
    StatusManager& sm = StatusManager::Instance();
    logDebug("InitStart {}", gameSeconds());
    sm.applyHouchiTime();

    if (sm.FirstPlayScene() == 1) {
        // Stays set until payIdleTime first finds a pool to settle, which it then clears without
        // payment or pop.
        isFirst = true;
        sm.SetFirstPlayScene(0);
        sm.setMoney(0);
        sm.SetTankCleanedTime(1, MyUtil::GetMsec());
    }

    armPopQueue();
    // ShowNormal undoes all of this, including the halved music volume. ShowTutorialType1 brings
    // back the first three parts but leaves UnrelObj and the volume.
    if (openingFlg) {
        uiMng->node().hide();
        HitoArea->hide();
        SmoneyArea->hide();
        btm->UnrelObj->hide();
        SoundManager::Instance().volumeBGM.vol = 0.5f;
    }
    AcceButton->setShown(sm.GetBigTankCharaAvailNum() > 0);
    preStageName = MainEngine::Instance().LastSceneName();
    tc->NewCompleted.subscribe(this, &stage1::TankNewAnimeCompleted);
    UpdateMoneyDisplay();

    constexpr auto speciesFound = Pro::ACHIEVEMENT_TYPE::FISH_COUNT;
    // Only raises the stored count, so a higher value already reached is kept.
    if (sm.GetAchievementValue(false, speciesFound) < sm.GetHaveCharaCnt())
        sm.SetAchievementValue(false, sm.GetHaveCharaCnt(), speciesFound);
    isInit = true;
}

void stage1::onStep() {
    // Comes before the check of the flags, so that the interface is in place while the scene is
    // still starting.
    if (appliedAdjY != stageController->adjY)
        ApplySafeArea();
    if (!isStarted || !isInit)
        return;

    if (stageController->IsStarted() && StatusManager::Instance().isAwaken)
        payIdleTime();
    AutoPopProc();

    deltaTime += frameSeconds;
    if (deltaTime >= 0.5) {
        tick();
        // Subtracting keeps the remainder: a tick at 0.52 starts the next wait at 0.02, so ticks
        // do not drift. After a long frame the missed ones follow, one per step.
        deltaTime -= 0.5;
    }
    stepCountUp();
    stepPerSCountUp();

    if (compPopWait) {
        *compPopWait -= frameSeconds;
        if (*compPopWait <= 0.0f) {
            // Emptied before the pop is shown, so the countdown ends once and the pop is not shown
            // again on the next step.
            compPopWait.reset();
            compPop->ShowWindow();
        }
    }
}

void stage1::ApplySafeArea() {
    const float adjY = stageController->adjY;
    appliedAdjY = adjY;
    // A window has no notch: its safe area is all of it.
    const float screenHeight = MainEngine::Instance().screenHeight;
    logDebug("縦長{},{}", screenHeight, screenHeight);
    // The two parts move in opposite directions: an adjY of -40 brings the upper one 40 down and
    // the lower one 40 up, both towards the middle.
    UpperUI->setY(adjY);
    LowerUI->setY(-adjY);
    ugMng->SetAdjY(adjY);
}

// A full pool cannot grow, but the heart coins of a further absence are still due.
void stage1::onPause(bool /*isInBackground*/) {
    // With 0 here the pool no longer equals offeredSec, so payIdleTime handles an unpaid offer
    // again even if its seconds are unchanged.
    offeredSec = 0;
}

// Settles the pool of idle seconds in one of two ways: a long absence is offered in houchiPop,
// anything else is paid or dropped at once. While an offer is unpaid, a changed pool updates that
// offer, however short the added time.
void stage1::payIdleTime() {
    constexpr std::int64_t shortestForPop = 300;
    StatusManager& sm = StatusManager::Instance();
    const std::int64_t pool = sm.houchi_sec();
    if (pool < 1 || (houchiPop->isUnpaid() && pool == offeredSec))
        return;

    // Done before the money is decided, so the heart coins are set on a first play or at zero
    // income too.
    smoneyM->SetHouchiSmoney(tc->posList);
    logDebug("{}秒の放置が溜まっています", pool);
    // An income of 1,000 with 600 idle and 60 bonus seconds gives 660,000. The bonus seconds raise
    // the amount but do not count towards the 300 needed for the pop.
    const double amount = sm._PERSEC_MONEY * (static_cast<double>(pool) + static_cast<double>(sm.bonus_sec()));
    const bool deservesPop = !isFirst && amount > 0 && pool >= shortestForPop && preStageName != "Fishing";
    if (houchiPop->isUnpaid() || deservesPop) {
        if (!houchiPop->isUnpaid())
            houchiPopFlg = true;
        houchiPop->SetInfo(amount, pool);
        // The pool is not cleared on this path, so remembering its size is what keeps the same
        // offer from being set again on every step.
        offeredSec = pool;
        return;
    }

    // Both counters go back to 0 even if nothing is paid; otherwise the same seconds would be
    // counted again on the next step.
    sm.setHouchiSec(0);
    sm.setBonusSec(0);
    if (isFirst) {
        isFirst = false;
        TouchCover->hide();
    } else if (amount > 0) {
        sm.setMoney(sm.money() + amount);
        // Coming from "Fishing" holds back the pop just until this payment; a later long absence
        // can bring it up.
        preStageName.clear();
    }
}

void stage1::tick() {
    const StatusManager& sm = StatusManager::Instance();
    UpdateMoneyDisplay();
    refreshGachaGauge();
    CleanButton->setShown(sm.IsCleanerAvail());
    // This button is only ever shown here, not hidden again, unlike CleanButton above.
    if (sm.GetBigTankCharaAvailNum() > 0)
        AcceButton->show();
}

// An open capsule pop refills the mini machine by itself.
void stage1::refreshGachaGauge() {
    StatusManager& sm = StatusManager::Instance();
    // The refill happens once, when the cool time reaches 0 after the machine was seen empty. An
    // empty machine is first noted below, so its refill comes with a later tick at the earliest.
    if (isMiniEmpty && sm.GachaCoolTime() == 0) {
        isMiniEmpty = false;
        if (!gachaPop->isOpen())
            sm.setGachaCnt(Pro::MINI_FULL_CNT);
    } else if (sm.gachaCnt() == 0) {
        isMiniEmpty = true;
    }
    GachaGuage->setShown(isMiniEmpty);
    const float waited = (Pro::MINI_COOL_TIME - static_cast<float>(sm.GachaCoolTime())) / Pro::MINI_COOL_TIME;
    // The bar goes from -1 when the wait begins to -78 when it is over; halfway it is at -39.5.
    GachaGuage_Bar->setY(waited * -77.0f - 1.0f);
}

// Runs the change after half a second, when the screen is fully black, so the jump is not seen.
// The caller gets control back before that, so whatever depends on the new layout belongs inside
// the change.
void stage1::switchLayout(std::function<void()> change) {
    BlackBG->show();
    Sequence(*this)
        .append(fade(BlackBG, 1.0f, 0.5f).from(0.0f).linear())
        .call(std::move(change))
        .append(fade(BlackBG, 0.0f, 0.5f).linear())
        .onComplete([this] { BlackBG->hide(); });
}

void stage1::ShowTutorialType1() {
    switchLayout([this] {
        uiMng->node().show();
        uiMng->SetTutorialType1();
        HitoArea->show();
        HitoArea->get<HitoContainer>().ReInit();
        SmoneyArea->show();
        smoneyM->ResetMoneys();

        TankManager& firstTank = *tc->tanks.at(0);
        firstTank.SetUIVisible(true);
        firstTank.SetCleaned();
        // Holds until ShowNormal sets it back to -1. Of the tanks, only this first one gets its
        // interface here.
        firstTank.uiDisableType = 2;
        openingPop->SetMessageYBottom();
    });
}

void stage1::ShowNormal() {
    // Asked for at once and not inside the change, so it does not wait for the fade.
    AdManager::Instance().ShowFooter();
    switchLayout([this] {
        uiMng->node().show();
        uiMng->SetNormalType();
        uiMng->Reinit();
        HitoArea->show();
        SmoneyArea->show();
        smoneyM->ResetMoneys();

        tc->SetUIVisible(true);
        TankManager& firstTank = *tc->tanks.at(0);
        firstTank.SetCleaned();
        firstTank.uiDisableType = -1;

        btm->UnrelObj->show();
        SoundManager::Instance().volumeBGM.vol = 1.0f;
        LowerFloor->SetScrollAvail();
        // These flags switch together with the layout, half a second after the call, and not while
        // the old one is still visible.
        isPopNow = false;
        logboFlg = true;
    });
}

} // namespace kelp
