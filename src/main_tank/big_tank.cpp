/*
 * Opens or locks the main tank, changes its look and lends out viewing spots. Init() settles the
 * first state a few frames after the start and sets isInit last, which lets onStep() look after
 * the present box and BHitoContainer take spots. Later changes of theme go through SetTheme(),
 * which also starts and stops the show. emptyPositions holds just the free spots: GetEmptyPos()
 * takes one out and the caller hands it back with ReleasePos().
 */
#include "main_tank/big_tank.h"

#include "data/pro.h"
#include "data/status_manager.h"
#include "engine/common.h"
#include "floor/present_box.h"
#include "frame/click_bindings.h"
#include "main_tank/locked_hint_pop.h"
#include "main_tank/population.h"
#include "main_tank/show/performance.h"

namespace kelp {

namespace {

constexpr Rect swimmingArea{-200.0f, 100.0f, 400.0f, 420.0f};
constexpr float spotSpacing = 43.0f;

} // namespace

void BigTankManager::onFirstFrame() {
    fc1->Refresh();
    fc1->SetParentTankType(Fish::MAIN_TANK);
    fc1->SetMovableArea(swimmingArea);
    // Whether the sign shows now or not: the end of the opening story brings it out.
    bindClick(this, UnrelObj_Button, &BigTankManager::OnUnrelButton, Bubbles::Yes);
    presentPop->Closed.subscribe(this, &BigTankManager::PresentPopClosed);
    start(Init());
}

Task BigTankManager::Init() {
    co_await nextFrame();
    co_await nextFrame();

    const StatusManager& sm = StatusManager::Instance();
    const bool hasAnimal = sm.GetBigTankCharaAvailNum() > 0;
    // An animal in the tank opens it even where the enable flag is off.
    const bool isOpen = hasAnimal || sm.IsBigTankEnable();
    Scroller->setShown(isOpen);
    Unlit->setShown(!isOpen);
    OL->setShown(hasAnimal);
    if (isOpen)
        UnrelObj->hide();
    else if (sm.getTutorialFlg() != 0)
        UnrelObj->show();

    // currentTheme starts as DEFAULT, so without `true` a call with DEFAULT would return before it
    // had set up the scenery.
    SetTheme(hasAnimal ? savedBigTankTheme() : THEME_TYPE::DEFAULT, true);
    InitDispPos();
    isInit = true;
}

void BigTankManager::OnUnrelButton() {
    unrelPop->SetType(true);
    unrelPop->ShowWindow();
}

// ---- The present box

void BigTankManager::onStep() {
    if (!isInit)
        return;
    deltaTime += frameSeconds;
    if (deltaTime < 1.0f)
        return;
    // The part beyond one second is dropped, so the looks are at least a second apart.
    deltaTime = 0.0f;
    const StatusManager& sm = StatusManager::Instance();
    if (!IsShowAnimationNow() && sm.IsBigTankEnable() && !presentBox->node().isShown() && sm.PresentBoxCoolTime() == 0)
        presentBox->SetEnable();
}

// A refused box stays. The short cool-down matters only once something else has taken it away.
void BigTankManager::PresentPopClosed() {
    if (!presentPop->IsGot())
        StatusManager::Instance().SetPresentBoxCoolTime(Pro::PRESENT_INTERVAL_NONAD);
}

// ---- Looks

void BigTankManager::SetTheme(THEME_TYPE themeNo, bool isInitIn) {
    const bool isShow = themeNo == THEME_TYPE::SHOW1;
    AcceArea->setShown(!isShow);
    if (!isShow)
        drawAccessories(true);
    if (!isInitIn && themeNo == currentTheme)
        return;
    currentTheme = themeNo;
    showAnimeController->StopShow();

    scenery.show(themeNo, Scenery::View::Tank);
    item1_1->setShown(themeNo == THEME_TYPE::SP8);
    item1_2->setShown(themeNo == THEME_TYPE::SP7);
    item2->setShown(!hasOwnScenery(themeNo));
    for (Image* image : {&scenery[SceneryPiece::Base], item2_2.get(), Filter.get()})
        image->material = themeNo == THEME_TYPE::SP9 ? Material::Grey : Material::Normal;

    for (Node* everyday : {&item2_2->node(), &Filter->node(), FishField1.get(), BubbleAnime.get()})
        everyday->setShown(!isShow);
    ShowAnime->setShown(isShow);
    if (isShow) {
        // onStep() brings no box back while IsShowAnimationNow() holds.
        presentBox->node().hide();
        showAnimeController->StartShow();
    }
}

void BigTankManager::ToNextType() {
    const int theme = static_cast<int>(currentTheme);
    // (3 + 1) % 4 is 0, which leads from the fourth theme back to the first. With a theme outside
    // this range the call does nothing.
    if (currentTheme >= THEME_TYPE::DEFAULT && currentTheme <= THEME_TYPE::SP3)
        SetTheme(static_cast<THEME_TYPE>((theme + 1) % 4), false);
}

void BigTankManager::RefreshAcce() {
    AcceArea->setShown(currentTheme != THEME_TYPE::SHOW1);
    drawAccessories(false);
}

void BigTankManager::drawAccessories(bool hidesEmptySlots) {
    const auto& accessories = Pro::Instance().acceDatas;
    int slot = 0;
    for (const Handle<Image>& image : Acces) {
        // StatusManager counts the slots from 1, Acces from 0, hence the increment before the
        // call.
        const int type = StatusManager::Instance().GetAcceType(++slot);
        if (accessories.contains(type)) {
            image->setSprite(accessories[type].spriteName());
            // Puts the picture's lower edge on the line of AcceArea: a bottom of -40 gives y 40.
            // It reads the new sprite, so it has to follow setSprite().
            image->node().setY(-image->sprite().rect().bottom());
            image->node().show();
        } else if (hidesEmptySlots) {
            image->node().hide();
        }
    }
}

// ---- Animals

void BigTankManager::RefleshFishes() {
    // The sign stands for the locked look here; with the sign hidden, only the animals are
    // refreshed.
    if (UnrelObj->isShown()) {
        UnrelObj->hide();
        Unlit->hide();
        OL->show();
        Scroller->show();
    }
    fc1->Refresh();
}

void BigTankManager::SetMainFish(int idx) {
    fc1->SetMainFish(idx);
}

// ---- Viewing spots

void BigTankManager::InitDispPos() {
    logDebug("InitDispPos");
    // The rows differ by one spot, so that those behind look between the heads of those in front.
    for (const auto& [count, y] : {std::pair{14, -25.0f}, {13, -15.0f}}) {
        for (int spot = 0; spot < count; ++spot) {
            // Centres the row on x 0: with 14 spots the first is at (1 - 14) * 43 / 2 = -279.5 and
            // the last at 279.5; with 13 they run from -258 to 258.
            const float x = static_cast<float>(2 * spot + 1 - count) * spotSpacing / 2;
            emptyPositions.emplace_back(x, y, MyUtil::DIR::BOTTOM);
        }
    }
}

DispPosition BigTankManager::GetEmptyPos() {
    logDebug("big GetEmptyPos{}", GetEmptyNum());
    if (IsFull())
        return {0.0f, 0.0f, MyUtil::DIR::BOTTOM};
    const auto chosen = emptyPositions.begin() + randomBelow(GetEmptyNum());
    // Copied first, since erase() invalidates the iterator.
    const DispPosition spot = *chosen;
    emptyPositions.erase(chosen);
    logDebug("big GetEmptyPos2{},{}", spot.position.x, spot.position.y);
    return spot;
}

void BigTankManager::ReleasePos(DispPosition dp) {
    emptyPositions.push_back(dp);
}

// ---- Floor moves

void BigTankManager::SetShowPosition() {
    Scroller->hide();
    moveFloor(SHOW_FLOOR_POSITION);
}

void BigTankManager::moveFloor(float y) {
    Sequence(*this).append(moveY(FloorObj, y, 1.0f));
}

} // namespace kelp
