// Choosing, spending and getting back rods. The cool-down itself runs in StatusManager, in every scene.

#include "data/pro.h"
#include "data/status_manager.h"
#include "engine/common.h"
#include "fishing/fishing_field.h"
#include "fishing/fishing_scene.h"
#include "fishing/rod_pops.h"
#include "fishing/tutorial_pop.h"
#include "frame/click_manager.h"
#include "frame/util.h"

namespace kelp {

namespace {

// Added on top of the player's level: level 3 fishes as level 8.
constexpr int goldenLevelBonus = 5;

std::string countText(int count) {
    return fmt::format("×{}", count);
}

void dropOntoShelf(Sequence& delivery, const Handle<Node>& icon, float time) {
    icon->show();
    icon->setY(37.0f);
    delivery.at(time, fade(icon, 1.0f, 0.15f).from(0.0f))
        .at(time, moveY(icon, 54.0f, 0.15f))
        .at(time, moveY(icon, 19.0f, 0.2f))
        .at(time, scaleY(icon, 0.92f, 0.35f).from(1.0f))
        .at(time + 0.35f, scaleY(icon, 1.0f, 0.05f));
}

} // namespace

// ---- What is shown

void FishingScene::setUpRods() {
    StatusManager& sm = StatusManager::Instance();
    // No rods and no wait left means the cool-down has run out without stepRodTimer acting on it,
    // so the refill is made up here.
    if (sm.GetRodCnt() <= 0 && sm.RodCoolTime() == 0)
        sm.SetRodCnt(Pro::ROD_MAX_CNT);
    RecoverItems->setShown(sm.GetRodCnt() <= 0);
    if (RecoverItems->isShown())
        MyClickManager::Instance().addEventListener(KaihukuButton, [this](const MouseEvent&) { OnKaihukuButton(); });
    showRodCounts();
    showRodInUse();
}

void FishingScene::showRodCounts() const {
    const StatusManager& sm = StatusManager::Instance();
    RodCounters->at("NormalRod/RodCount").get<Text>().setText(countText(sm.GetRodCnt()));
    RodCounters->at("SpecialRod/RodCount").get<Text>().setText(countText(sm.GetSpRodCnt()));
    SpRodCntText->setText(countText(sm.GetSpRodCnt()));
    // The index runs on into the second list. If RodCntrList held four icons, six rods would light
    // those and the first two of RodCntrList_Over.
    int index = 0;
    for (const auto* icons : {&RodCntrList, &RodCntrList_Over})
        for (const Handle<Node>& icon : *icons)
            icon->setShown(index++ < sm.GetRodCnt());
}

void FishingScene::showRodInUse() const {
    const bool isLeft = hasRod();
    RodSel_Image->at("Normal").setShown(!isGold);
    RodSel_Image->at("Gold").setShown(isGold);
    RodSel_Image->at(isGold ? "Gold" : "Normal").get<Image>().setColor(isLeft ? Color::white() : Color::black());
    RodSel_NameText->setText(isGold ? "Golden Rod" : "Regular Rod");
    RodSel_EmptyTelop->setShown(!isLeft);
    // Exactly one of the three faces shows: cast, offer regular rods, or offer golden ones.
    MainButton_Def->setShown(isLeft);
    MainButton_AD->setShown(!isLeft && !isGold);
    MainButton_ADSp->setShown(!isLeft && isGold);
    // It invites a cast, so it goes while the button offers rods instead.
    PlayUI_StartUI->setShown(isLeft);
    showRodTimer();
}

void FishingScene::showRodTimer() const {
    const std::string wait = MyUtil::MSecToMMSS(StatusManager::Instance().RodCoolTime());
    RecoverItems_TimeText->setText(wait);
    MainButton_TimeText->setText(wait);
}

void FishingScene::restoreRodSelector() const {
    // The fade begun by the press hides the selector on completion, so a quick return must stop it
    // first.
    killTweens(RodSelector);
    RodSelector->setAlpha(1.0f);
    RodSelector->show();
    showRodCounts();
    showRodInUse();
    // The tutorial's first catch is made with the golden rod.
    if (StatusManager::Instance().FishingTutorialFlg() >= fishing_tutorial::firstCatchMade) {
        RodSel_LButton->show();
        RodSel_RButton->show();
    }
}

// ---- Choosing and spending

bool FishingScene::hasRod() const {
    const StatusManager& sm = StatusManager::Instance();
    // Just the kind in use counts; golden rods can be cast while the regular ones cool down.
    return (isGold ? sm.GetSpRodCnt() : sm.GetRodCnt()) > 0;
}

// The arrows can still be reached while the selector fades, when the cast has already been allowed its rod.
void FishingScene::OnRodArrow() {
    if (stat == FISHING_STAT::PRE_START)
        SetRodType(!isGold);
}

void FishingScene::SetRodType(bool toGold) {
    if (isGold == toGold)
        return;
    isGold = toGold;
    // Must precede applyLevelToField, which reads the bonus through effectiveLevel.
    addLevel = isGold ? goldenLevelBonus : 0;
    FLevelText->setText(std::to_string(FishingLevel));
    applyLevelToField();
    showRodInUse();
    fm->SetRodType(isGold);
}

void FishingScene::DecrementRodCnt() {
    StatusManager& sm = StatusManager::Instance();
    if (isGold) {
        sm.SetSpRodCnt(sm.GetSpRodCnt() - 1);
    } else {
        sm.SetRodCnt(sm.GetRodCnt() - 1);
        // The wait starts with the last regular rod, not with each one spent. Golden rods have no
        // cool-down.
        if (sm.GetRodCnt() == 0)
            sm.SetRodCoolTime(Pro::ROD_COOL_TIME_MSEC);
    }
    showRodCounts();
}

// ---- Getting them back

void FishingScene::offerRods() const {
    // The two pops are of different types, so one is cast to their common base to give the
    // conditional a single type.
    PopWindow& offer = isGold ? static_cast<PopWindow&>(*pRodRecoverPop) : *adRecoverPop;
    if (!offer.isOpen())
        offer.ShowWindow();
}

void FishingScene::OnKaihukuButton() const {
    if (rodRecoverPop->isOpen())
        rodRecoverPop->CloseWindow();
    else
        rodRecoverPop->ShowWindow();
}

void FishingScene::stepRodTimer() {
    // Noted now, because refillRods hides the panel and the choice of animation below still
    // depends on it.
    const bool isOnShelf = RecoverItems->isVisible();
    // With neither clock on screen nothing is refilled here; setUpRods, or a clock coming into
    // view, catches up later.
    if (!isOnShelf && !MainButton_TimeText->node().isVisible())
        return;
    coolTimeDispDT += frameSeconds;
    if (coolTimeDispDT < 0.5f)
        return;
    // The remainder is kept, so that late frames do not slow the clock: 0.52 leaves 0.02.
    coolTimeDispDT -= 0.5f;
    showRodTimer();
    if (StatusManager::Instance().RodCoolTime() > 0)
        return;

    refillRods();
    if (isOnShelf)
        StartRodRecoverAnimation(false);
    else if (adRecoverPop->isOpen())
        adRecoverPop->CloseWindow();
}

// Serves both the timer and the videos. It clears any wait left over, tops the count up to the
// maximum rather than adding, and undoes what setUpRods put up.
void FishingScene::refillRods() {
    StatusManager& sm = StatusManager::Instance();
    sm.SetRodCoolTime(0);
    sm.SetRodCnt(Pro::ROD_MAX_CNT);
    RecoverItems->hide();
    MyClickManager::Instance().removeEventListener(KaihukuButton);
    rodRecoverPop->closeWhenOpen();
    showRodCounts();
    showRodInUse();
}

void FishingScene::ForceRecover() {
    ForceRecoverPlaying();
    StartRodRecoverAnimation(true);
}

void FishingScene::ForceRecoverPlaying() {
    StatusManager& sm = StatusManager::Instance();
    sm.SetRodRecoverCnt(sm.RodRecoverCnt() + 1);
    refillRods();
}

void FishingScene::ForceRecoverPlayingSp() {
    StatusManager& sm = StatusManager::Instance();
    sm.SetRodRecoverCnt(sm.RodRecoverCnt() + 1);
    // Golden rods are added to what is left, and the regular rods' cool-down runs on.
    sm.SetSpRodCnt(sm.GetSpRodCnt() + PRodRecoverPop::rodsPerVideo);
    showRodCounts();
    showRodInUse();
}

// The ordinary truck is already at the shelf; the express, which a video sends, races up to it first. Both then bump
// their load out and drive off to the right.
void FishingScene::StartRodRecoverAnimation(bool isSp) const {
    constexpr float shelfX = -150.0f;
    const Handle<Node> truck = RodCarryCar;
    const float roadY = isSp ? -426.2f : -396.0f;
    killTweens(truck);
    truck->show();
    truck->at("Super").setShown(isSp);
    truck->at("Default").setShown(!isSp);
    truck->setPosition({isSp ? 245.0f : shelfX, roadY});
    // Scale 1 faces left, the way the express drives in; both trucks leave facing right with -1.
    truck->setScaleX(isSp ? 1.0f : -1.0f);

    Sequence delivery(*truck);
    // After this wait the ordinary truck bumps from 1.0 to 1.2 s and is gone by 2.0 s. The express
    // drives in from 1.0 to 1.5 s, bumps until 1.7 s and is gone by 2.5 s.
    delivery.wait(1.0f);
    if (isSp)
        delivery.append(moveX(truck, shelfX, 0.5f));
    delivery.append(moveY(truck, roadY + 8.0f, 0.1f))
        .append(moveY(truck, roadY, 0.1f))
        .append(moveX(truck, 400.0f, 0.8f).onStart([truck] { truck->setScaleX(-1.0f); }))
        .at(isSp ? 1.0f : 0.0f, fade(truck, 1.0f, 0.25f).from(0.0f));
    // Icons follow at 0.05 s intervals around the end of the bump: the third starts at 1.25 s, or
    // at 1.85 s for the express. A change to the steps above must be matched in these fixed times.
    for (std::size_t i = 0; i < RodCntrList.size(); ++i)
        dropOntoShelf(delivery, RodCntrList[i], (isSp ? 1.75f : 1.15f) + 0.05f * static_cast<float>(i));
}

} // namespace kelp
