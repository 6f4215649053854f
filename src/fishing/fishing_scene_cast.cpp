// One cast, from the press to the reset for the next.

#include "data/pro.h"
#include "data/status_manager.h"
#include "engine/common.h"
#include "engine/input/button.h"
#include "fishing/fishing_field.h"
#include "fishing/fishing_scene.h"
#include "fishing/found_object_pop.h"
#include "fishing/golden_boot.h"
#include "fishing/level_item.h"
#include "fishing/new_catch_pop.h"
#include "fishing/tutorial_pop.h"

namespace kelp {

namespace {

using enum FishingScene::FISHING_STAT;
using namespace fishing_tutorial;

} // namespace

// ---- Presses

void FishingScene::OnMainButtonDown() {
    // The press that starts a cast also lowers the hook, by falling through to OnTapAreaDown.
    // After a shallow cast stat is already SET_POSITION, so this block is skipped and no rod is
    // asked for again.
    if (stat == PRE_START) {
        if (!hasRod()) {
            offerRods();
            return;
        }
        logDebug("Fishing start");
        play(fade(RodSelector, 0.0f, 0.5f)).onComplete([this] { RodSelector->hide(); });
        fm->StartFishing();
        stat = SET_POSITION;
        enableBackButton(false);
        PlayUI_TapArea->show();
        PlayUI_ExpImg1->show();
    }
    OnTapAreaDown();
}

void FishingScene::OnTapAreaDown() {
    if (stat != SET_POSITION)
        return;
    play(fade(PlayUI_StartUI, 0.0f, 0.5f));
    PlayUI_ExpImg1->hide();
    PlayUI_ExpImg2->show();
    fm->StartReelDown();
    stat = REELING_DOWN;
}

void FishingScene::OnMainButtonUp() {
    logDebug("OnMainButtonUp");
    // With tapType set, letting go is ignored and the hook sinks until stepCast finds the reel at
    // rest.
    if (!tapType && stat == REELING_DOWN)
        UpReal();
}

void FishingScene::UpReal() {
    PlayUI_TapArea->hide();
    PlayUI_ExpImg2->hide();
    fm->StartReelUp();
    stat = REELING_UP;
}

// ---- Every frame

// A state that is entered here gets its first step in the same frame.
void FishingScene::stepCast() {
    // A reel at rest here has run out to the bottom. SET_REEL is passed through at once, since
    // UpReal sets REELING_UP. StartReelUp must leave the reel moving, or the next check would end
    // the cast in this same frame.
    if (stat == REELING_DOWN && !fm->IsReelMoving()) {
        stat = SET_REEL;
        UpReal();
    }
    if (stat == REELING_UP && !fm->IsReelMoving())
        endReelUp();
    if (stat == APPLY_EXP)
        stepApplyExp();
    if (stat == FINISH)
        finishCast();
}

void FishingScene::endReelUp() {
    StatusManager& sm = StatusManager::Instance();
    // The hook came back without the cast counting as begun. SET_POSITION lets the next press
    // lower it again.
    if (!fm->IsStarted()) {
        showStartSign();
        stat = SET_POSITION;
    } else if (sm.FishingTutorialFlg() >= firstCatchMade) {
        stat = APPLY_EXP;
    } else if (!fm->GetHitFishTypes().empty()) {
        stat = TUTORIAL2;
        fishingTutorialPop->SetTextIndexSuccess();
        fishingTutorialPop->ShowWindow();
    } else {
        stat = TUTORIAL1;
        fishingTutorialPop->SetTextIndexFail();
        fishingTutorialPop->ShowWindow();
        // The count is set, not added to, so a newcomer who keeps missing does not run out of
        // golden rods.
        sm.SetSpRodCnt(3);
        showRodCounts();
    }
}

void FishingScene::stepApplyExp() {
    // The first frame in APPLY_EXP books the catch and starts the show; the flag keeps later
    // frames from booking it again while they wait for the animation.
    if (!isApplyExpAnimeNow) {
        bookCatch();
        isApplyExpAnimeNow = true;
        // With a boot on the hook the experience waits: ObjeGetPopClosed starts its animation once
        // the find has been seen.
        if (fm->boots->node().isShown() && fm->boots->IsGot()) {
            objeGetPop->SetObjeIndex(selectedStageNo);
            objeGetPop->ShowWindow();
        } else {
            fishingLevelItem->ApplyExpAnimation(true);
        }
        return;
    }
    // While the find is on show, the level display still reports the cast before.
    if (objeGetPop->isOpen() || !fishingLevelItem->IsExpAnimationComp())
        return;

    isApplyExpAnimeNow = false;
    // Set first, so that a level-up lesson below can put TUTORIAL3 in its place; closing that
    // lesson returns to FINISH.
    stat = FINISH;
    StatusManager& sm = StatusManager::Instance();
    if (sm.FishingTutorialFlg() >= levelExplained)
        return;
    if (fishingLevelItem->isTotalLevelUp) {
        stat = TUTORIAL3;
        fishingTutorialPop->SetTextIndexLevelUp();
        fishingTutorialPop->ShowWindow();
    } else {
        // Without a level-up the lesson counts as given, and a later one goes unexplained.
        sm.SetFishingTutorialFlg(levelExplained);
    }
}

void FishingScene::ObjeGetPopClosed() {
    fishingLevelItem->ApplyExpAnimation(true);
}

// ---- The catch

void FishingScene::bookCatch() {
    const std::vector<int>& hits = fm->GetHitFishTypes();
    // The difference leaves out the rod's bonus: level 7 on a stage that asks for 3 passes 4, with
    // a golden rod too. It uses the level from when the field was set up.
    booking.book(selectedStageNo, hits, FishingLevel - targetStageFLevel);
    newListTotal.insert(newListTotal.end(), booking.newList.begin(), booking.newList.end());
    hitList.insert(hitList.end(), hits.begin(), hits.end());
    sizeList.insert(sizeList.end(), booking.sizes.begin(), booking.sizes.end());
}

// For a cast that may never end. Its rod is already spent, so whatever has bitten is the player's.
void FishingScene::bookWhatIsOnTheHook() {
    const std::vector<int>& hits = fm->GetHitFishTypes();
    // A miss in the tutorial earns nothing.
    const bool isTutorialMiss = hits.empty() && StatusManager::Instance().FishingTutorialFlg() < firstCatchMade;
    if (fm->IsStarted() && !isTutorialMiss)
        booking.book(selectedStageNo, hits, FishingLevel - targetStageFLevel);
}

void FishingScene::onQuit() {
    if (!fm->IsStarted())
        return;
    bookWhatIsOnTheHook();
    StatusManager::Instance()._save("fishing end");
}

void FishingScene::countStagePlay() {
    StatusManager& sm = StatusManager::Instance();
    sm.SetFishingStagePlayCnt(selectedStageNo, sm.GetFishingStagePlayCnt(selectedStageNo) + 1);
    ++fishingCnt;
}

void FishingScene::finishCast() {
    StatusManager& sm = StatusManager::Instance();
    sm.AddAchievementValue(1, Pro::ACHIEVEMENT_TYPE::DAILY_FISHING);
    sm.AddAchievementValue(1, Pro::ACHIEVEMENT_TYPE::FISHING);
    // This raises fishingCnt, from which point Back leads to the results.
    countStagePlay();
    showFinishButton();
    if (!isGold)
        ++curPlayCnt;

    // Without new animals the pop is skipped. Otherwise POST_FINISH keeps stepCast idle until
    // EndNewGetPop is called.
    if (booking.newList.empty()) {
        EndNewGetPop();
        return;
    }
    stat = POST_FINISH;
    newGetPop->SetTypes(booking.newList);
    newGetPop->ShowWindow();
}

void FishingScene::EndNewGetPop() {
    const int tutorialStep = StatusManager::Instance().FishingTutorialFlg();
    logDebug("sm.FishingTutorialFlg{}", tutorialStep);
    if (tutorialStep < tutorialDone) {
        stat = TUTORIAL4;
        fishingTutorialPop->SetTextIndexLastExp();
        fishingTutorialPop->ShowWindow();
    } else {
        ResetFF();
    }
}

// ---- The next cast

void FishingScene::ResetFF() {
    stat = PRE_START;
    // Read again before SetFish, because effectiveLevel builds on it and the last catch may have
    // raised it.
    FishingLevel = StatusManager::Instance().FishingLevel();
    showStartSign();
    booking = {};
    fm->ResetStat();
    fm->SetFish(selectedStageNo, targetStageFLevel, effectiveLevel(), curPlayCnt, true);
    restoreRodSelector();
    enableBackButton(true);
    // A miss in the tutorial finishes nothing, and Back still leads to the cards.
    BackButton_EndImage->setShown(fishingCnt > 0);
}

void FishingScene::showFinishButton() const {
    enableBackButton(true);
    BackButton_EndImage->show();
}

// It is dimmed from the first press until the cast is over; a shallow cast is not over, but waits for another press.
void FishingScene::enableBackButton(bool isEnabled) const {
    BackButton->get<Button>().isInteractable = isEnabled;
}

void FishingScene::showStartSign() {
    // The press may still be fading the sign out, which would undo the alpha set here.
    killTweens(PlayUI_StartUI);
    PlayUI_StartUI->setAlpha(1.0f);
}

void FishingScene::FishingTutorialStartClosing() {
    // stat tells which lesson is closing. The opening one comes before any cast and reveals the
    // controls; a catch goes on to be booked, a level-up to be finished, and a miss or the
    // farewell straight to the next cast.
    if (stat == PRE_START)
        PlayUI->show();
    else if (stat == TUTORIAL1 || stat == TUTORIAL4)
        ResetFF();
    else if (stat == TUTORIAL2)
        stat = APPLY_EXP;
    else if (stat == TUTORIAL3)
        stat = FINISH;
}

void FishingScene::FishingHintStartClosing() {
    fishingTutorialPop->SetTextIndexLastExp();
    fishingTutorialPop->ShowWindow();
}

} // namespace kelp
