// The windows that open by themselves, one at a time and in a fixed order.

#include "floor/stage1.h"

#include "ads/ad_manager.h"
#include "data/status_manager.h"
#include "engine/core/log.h"
#include "floor/bus_pop.h"
#include "floor/collector_tutorial_pop.h"
#include "floor/idle_pop.h"
#include "floor/tank_container.h"
#include "frame/util.h"
#include "main_tank/show/result_pop.h"
#include "management/accessory_book.h"
#include "management/capsules/capsule_window.h"
#include "management/capsules/tutorials.h"
#include "management/login_bonus.h"
#include "presentation/completion_pop.h"
#include "presentation/opening_pop.h"
#include "presentation/review_pop.h"
#include "presentation/unit_tutorial_pop.h"

namespace kelp {

// Reads the saved state once, so a condition that comes true later waits for the next arming. The
// cleaner, unit and accessory tutorials have no flag here; AutoPopProc() tests them live.
void stage1::armPopQueue() {
    constexpr int reviewAnimal = 4;
    const StatusManager& sm = StatusManager::Instance();
    openingFlg = sm.getTutorialFlg() == 0;
    gachaTutorialFlg = sm.DXGachaTutorialFlg() == 0 && sm.isBigTankEnable;
    logboFlg = sm.LogboFlg() == 1;
    // Needs gachaTutorialFlg to be set already: a review request gives way to that tutorial, and
    // isn't queued behind it.
    reviewFlg = sm.ReviewFlg() == 0 && sm.getCharStock(reviewAnimal) > 0 && !gachaTutorialFlg &&
                AdManager::Instance().sinsaCheck();
    compPopFlg = sm.CompFlg() != 3 && sm.IsCompleted();
}

// Opens at most one window per call. std::exchange() uses up a flag only when its branch is
// reached, so flags further down stay set for later calls.
void stage1::AutoPopProc() {
    constexpr double moneyForUnitTutorial = 1'000'000;
    if (isPopNow)
        return;
    const StatusManager& sm = StatusManager::Instance();

    if (std::exchange(openingFlg, false)) {
        // The story frees the queue through ShowNormal().
        AdManager::Instance().CloseFooter();
        openingPop->ShowWindow();
        TouchCover->hide();
        isPopNow = true;
    } else if (std::exchange(houchiPopFlg, false)) {
        openQueued(*houchiPop);
    } else if (!tc->newGetAnimeAvail && !tc->newStartCondiEnd) {
        // Hands the turn to TankContainer, which uses it up even with no new catches. TouchCover
        // stays until TankNewAnimeCompleted() removes it and frees the queue.
        tc->newGetAnimeAvail = true;
        isPopNow = true;
    } else if (std::exchange(gachaTutorialFlg, false)) {
        openQueued(*gTPop);
    } else if (std::exchange(reviewFlg, false)) {
        openQueued(*reviewPop);
    } else if (std::exchange(logboFlg, false)) {
        openQueued(*logBoPop);
    } else if (std::exchange(compPopFlg, false)) {
        openQueued(*compPop);
    } else if (sm.CleanTutFlg() == 0 && sm.IsCleanerAvail()) {
        // No member flag is used up here, so the saved value has to change before the queue is
        // free again, or the same window would open once more. The same holds for the two
        // tutorials below.
        openQueued(*cleanTutPop);
    } else if (mustTutorialsWait()) {
        // Nothing is lost by leaving here, as both conditions below are tested again on the next
        // call.
        return;
    } else if (sm.UnitTutFlg() <= 1 && sm.money() >= moneyForUnitTutorial) {
        logDebug("money{}", MyUtil::getMoneyFormatL5(moneyForUnitTutorial));
        unitTutorialPop->SetType(true);
        openQueued(*unitTutorialPop);
    } else if (sm.AcceTutFlg() == 0 && sm.GetBigTankCharaAvailNum() > 0) {
        openQueued(*acceTutorialPop);
    }
}

void stage1::openQueued(PopWindow& pop) {
    // The queue is blocked and the close event subscribed before the window shows, so that even an
    // immediate close frees the queue.
    isPopNow = true;
    TouchCover->hide();
    pop.Closed.subscribe(this, &stage1::AutoPopClosed);
    pop.ShowWindow();
}

bool stage1::mustTutorialsWait() const {
    return StatusManager::Instance().isShowNow || showResultPop->isOpen() || gachaPop->isOpen() ||
           gachaTutorial2Pop->isOpen() || busPop->isOpen();
}

void stage1::TankNewAnimeCompleted() {
    isPopNow = false;
    TouchCover->hide();
}

} // namespace kelp
