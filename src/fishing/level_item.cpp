/*
 * Turns fishing experience into levels and shows both on two displays. RefreshTexts settles
 * everything at once, while ApplyExpAnimation starts a run that onStep carries on: the bar fills,
 * a full bar opens the level pop, and closing the pop starts the next fill. StatusManager holds
 * the true values; curLevel, curExp and reqExp are copies for display, refreshed by readStatus.
 */
#include "fishing/level_item.h"

#include "data/pro.h"
#include "data/status_manager.h"
#include "engine/common.h"
#include "fishing/level_up_pop.h"
#include "frame/guage_controller.h"
#include "frame/sound_manager.h"
#include "frame/util.h"

#include <algorithm>

namespace kelp {

namespace {

constexpr float secondsForWholeBar = 1.5f;

// At the highest level the bar fills and then stays full.
void holdAtHighestLevel(StatusManager& sm) {
    constexpr int highest = FishingLevelItem::highestLevel;
    if (sm.FishingLevel() < highest)
        return;
    sm.SetFishingLevel(highest);
    sm.SetFishingExp(std::min(sm.FishingExp(), Pro::Instance().GetFishingNextExp(highest)));
}

void gainLevel(StatusManager& sm) {
    // The price must be taken off before the level rises, since it is looked up by the current
    // level. With 130 experience and a price of 100, 30 carries over.
    sm.SetFishingExp(sm.FishingExp() - Pro::Instance().GetFishingNextExp(sm.FishingLevel()));
    sm.SetFishingLevel(sm.FishingLevel() + 1);
}

} // namespace

void FishingLevelItem::SetType(bool isPlayingIn) {
    PlayItem.Item->setShown(isPlayingIn);
    StageSelectItem.Item->setShown(!isPlayingIn);
    // Also settles surplus experience through ApplyExp, so levels still waiting for their pop
    // would be gained without one.
    RefreshTexts();
}

void FishingLevelItem::SetIsBlack(bool isBlack) {
    for (const Handle<Text>& text : {PlayItem.NextExpText, PI_NextText, PI_Text1})
        text->setColor(isBlack ? Pro::TEXT_COLER_DEF : Pro::TEXT_COLER_WHITE);
    SubBase->setShown(!isBlack);
}

void FishingLevelItem::RefreshTexts() {
    ApplyExp();
    readStatus();
    showLevel();
    showExp(static_cast<float>(curExp));
}

void FishingLevelItem::ApplyExp() {
    StatusManager& sm = StatusManager::Instance();
    // One catch may be worth several levels: 250 experience against prices of 100 and then 120
    // gives two levels and leaves 30.
    while (sm.FishingLevel() < highestLevel && sm.FishingExp() >= Pro::Instance().GetFishingNextExp(sm.FishingLevel()))
        gainLevel(sm);
    holdAtHighestLevel(sm);
}

void FishingLevelItem::ApplyExpAnimation(bool isFirst) {
    if (isFirst)
        isTotalLevelUp = false;
    // Must come before readStatus, while curExp still holds what the bar last showed; the fill
    // then starts there and not at the new value.
    animeExp = static_cast<float>(curExp);
    readStatus();
    if (curExp == 0) {
        state = State::Complete;
        showExp(0.0f);
        return;
    }
    state = State::Filling;
    SoundManager::Instance().stopSE("ExpSE");
    playSE("ExpSE");
}

// The tests are not exclusive: a state set by one is seen by the next within the same step.
// Celebrating therefore waits only because levelUp has just opened the pop.
void FishingLevelItem::onStep() {
    if (state == State::Filling)
        fill();
    if (state == State::LevelReached && !levelUpPop->isOpen())
        levelUp();
    if (state == State::Celebrating && !levelUpPop->isOpen())
        ApplyExpAnimation(false);
}

void FishingLevelItem::readStatus() {
    StatusManager& sm = StatusManager::Instance();
    holdAtHighestLevel(sm);
    curLevel = sm.FishingLevel();
    curExp = sm.FishingExp();
    reqExp = Pro::Instance().GetFishingNextExp(curLevel);
}

void FishingLevelItem::fill() {
    const float target = static_cast<float>(std::min(curExp, reqExp));
    // The speed follows reqExp, so a whole bar takes 1.5 seconds at any level: with 300 required,
    // 200 a second. The target stops at a full bar, and the surplus waits for the next round.
    animeExp = std::min(animeExp + frameSeconds * static_cast<float>(reqExp) / secondsForWholeBar, target);
    showExp(animeExp);
    if (animeExp < target)
        return;

    SoundManager::Instance().stopSE("ExpSE");
    const bool isLevelUp = curExp >= reqExp && curLevel < highestLevel;
    state = isLevelUp ? State::LevelReached : State::Complete;
    if (isLevelUp)
        playSE("ExpEndSE");
}

void FishingLevelItem::levelUp() {
    StatusManager& sm = StatusManager::Instance();
    gainLevel(sm);
    curLevel = sm.FishingLevel();
    // The status may still hold a surplus. Zero makes the next ApplyExpAnimation fill the new
    // level's bar from empty.
    curExp = 0;
    showLevel();
    levelUpPop->SetLevel(curLevel);
    levelUpPop->ShowWindow();
    isTotalLevelUp = true;
    state = State::Celebrating;
}

void FishingLevelItem::showLevel() const {
    for (const Display* display : {&StageSelectItem, &PlayItem})
        display->LevelText->setText(std::to_string(curLevel));
}

void FishingLevelItem::showExp(float exp) const {
    const float required = static_cast<float>(reqExp);
    for (const Display* display : {&StageSelectItem, &PlayItem}) {
        // The cast drops the fraction that animeExp has during a fill: 120 required less 30.5
        // shows 89. The division below needs a required amount above zero.
        display->NextExpText->setText(MyUtil::numberFormat(static_cast<std::int64_t>(required - exp)) + "EXP");
        display->GC->SetGuage(exp / required);
    }
}

void FishingLevelDisplay::onStep() {
    constexpr float period = 2.0f;
    pastTime += frameSeconds;
    LevelGuage->SetGuage(1.0f - pastTime / period);
    if (pastTime >= period)
        pastTime = 0.0f;
}

} // namespace kelp
