/*
 * Runs one tank of the floor from set-up to tap. Init() lays out the viewing spots, dresses the
 * tank as open or locked and lets a find take its spots. posList then keeps the stage positions,
 * while emptyPositions shrinks and grows as spots are lent and returned. While enabled, the tank
 * rewrites its earnings when levels change. A press is timed from OnTapDown() through onStep() to
 * OnTapUp(), which scrolls the floor to this row and opens the matching pop.
 */
#include "floor/tank_manager.h"

#include "data/pro.h"
#include "data/status_manager.h"
#include "engine/common.h"
#include "floor/fish_container.h"
#include "floor/stage1.h"
#include "floor/tank_decorations.h"
#include "frame/click_bindings.h"
#include "ui/amounts.h"

namespace kelp {

namespace {

using MyUtil::DIR;

constexpr float firstRowY = -105.0f;
constexpr float spotWidth = 43.0f;

// A longer press, or one that moved the floor farther, was a drag.
constexpr float longestTap = 0.25f;
constexpr float longestTapTravel = 50.0f;

} // namespace

void TankManager::onWake() {
    // Bubbling lets a drag that starts on a tank scroll the floor.
    bindTouch(this, MouseEventType::MOUSE_DOWN, touchArea, &TankManager::OnTapDown, Bubbles::Yes);
    bindTouch(this, MouseEventType::MOUSE_OUT, touchArea, &TankManager::endPress, Bubbles::Yes);
    bindTouch(this, MouseEventType::MOUSE_UP, touchArea, &TankManager::OnTapUp, Bubbles::Yes);
}

void TankManager::onEnable() {
    StatusManager& sm = StatusManager::Instance();
    sm.CharaSpecChanged.subscribe(this, &TankManager::CharaLevelChangedFunc);
    sm.TankLevelChanged.subscribe(this, &TankManager::TankLevelChangedFunc);
    // Levels may have changed while the tank was off screen.
    if (tankID > 0)
        RefreshSpecText();
}

void TankManager::onDisable() {
    StatusManager& sm = StatusManager::Instance();
    sm.CharaSpecChanged.unsubscribe(this);
    sm.TankLevelChanged.unsubscribe(this);
}

// ---- Building

void TankManager::Init(int tankTypeIn, bool isUnrelIn) {
    tankType = tankTypeIn;
    isUnrel = isUnrelIn;
    // Must come before placeFind(), which takes spots from the lists. They are built from the
    // node's world position, so the tank has to stand in its place by now. They are appended to
    // and not cleared first, so Init() is meant to run once per tank.
    InitDispPos();

    const bool isMiddle = tankType == MIDDLE;
    // For a small tank, 100 units times the scale of 1.84 make 184, the width that dressAsOpen()
    // gives FishMask.
    touchArea->setSize({isMiddle ? 465.0f : 100.0f, 100.0f});
    // Stretched to the glass, so that no part of a tank is deaf to a tap.
    touchArea->setScaleX(isMiddle ? 1.0f : 1.84f);
    DefaultObj->setShown(!isUnrel);
    UnrelObj->setShown(isUnrel);
    UnrelObj_Small->setShown(!isMiddle);
    UnrelObj_Middle->setShown(isMiddle);
    if (!isUnrel)
        dressAsOpen();

    if (const int find = StatusManager::Instance().GetObjeIndex(tankID); find != -1)
        placeFind(Pro::Instance().objeDatas[find]);
}

void TankManager::dressAsOpen() {
    const bool isMiddle = tankType == MIDDLE;
    if (isMiddle) {
        TankBaseSprite->setSprite("水槽_中");
        TankCoverSprite->setSprite("水槽_中_蓋");
        TankFilterSprite->setSprite("水槽_中_奥");
        TankFilterSprite2->setSprite("水槽_中_奥");
    }
    overLay->setShown(!isMiddle);
    overLay1->setShown(!isMiddle);
    overLay_m->setShown(isMiddle);
    overLay1_m->setShown(isMiddle);
    FishMask->setSize({isMiddle ? 473.0f : 184.0f, FishMask->size().y});
    fishField->Init(tankID, tankType);
    RefreshSpecText();
}

void TankManager::placeFind(const ObjeData& find) {
    if (find.posInidex == ObjeData::OWN_PLACE) {
        Obje27->show();
        return;
    }

    ObjeSR->setSprite(find.spriteName());
    const DispPosition first = holdForFind(find.posInidex - 1);
    // Taking the first spot moves the later ones down by one, so the same index now names its
    // right-hand neighbour. On a small tank posInidex 2 gives index 1: first x -21.5, then 21.5.
    const DispPosition last = find.size == 2 ? holdForFind(find.posInidex - 1) : first;

    // What is wider than a spot leans away from the tank at a side, and lines up with a pair's outer edge in front.
    const float overhang = (ObjeSR->sprite().width() - spotWidth) * 0.5f;
    Vec2 offset{0.0f, ObjeSR->sprite().height() / 2};
    // Take a picture 100 wide for a pair, so overhang is 28.5. A first spot at -64.5 gives x -36
    // and a left edge at -86; a last spot at 64.5 gives x 36 and a right edge at 86.
    float x = first.position.x;
    if (first.dir == DIR::LEFT || first.dir == DIR::RIGHT)
        offset.x = std::max(overhang, 0.0f) * (first.dir == DIR::RIGHT ? 1.0f : -1.0f);
    else if (find.size == 2)
        x = x < 0.0f ? x + overhang : last.position.x - overhang;

    Node& picture = ObjeSR->node();
    picture.setPosition(offset);
    picture.parent()->setPosition({x, first.position.y + 20.0f});
    picture.show();
}

// tankType picks the decorations, so this belongs after Init(); until then a tank counts as SMALL.
void TankManager::SetTheme(int theme) {
    itemArea->SetTheme(theme, tankType);
    overLay1->setTint(themeLight(theme));
    overLay1_m->setTint(themeLight(theme));
}

void TankManager::SetUIVisible(bool isVisible) {
    (isUnrel ? UnrelObj : MoneyUIs)->setShown(isVisible);
}

float TankManager::restingScrollY() const {
    // A row at y -400 gives 295, which brings it to -105. A row already at -105 gives 0.
    return firstRowY - node().y();
}

// ---- Viewing spots

void TankManager::InitDispPos() {
    // The order matters: a find's posInidex counts these spots from 1. Front spots run from left
    // to right, then come the left and the right side. A small tank has x -64.5, -21.5, 21.5 and
    // 64.5, with its sides at indices 4 and 5.
    const int inFront = tankType == MIDDLE ? 10 : 4;
    const float sideX = tankType == MIDDLE ? 270.5f : 115.5f;
    for (int i = 0; i < inFront; ++i)
        emptyPositions.emplace_back(static_cast<float>(2 * i + 1 - inFront) * spotWidth / 2, -35.0f, DIR::BOTTOM);
    emptyPositions.emplace_back(-sideX, 0.0f, DIR::LEFT);
    emptyPositions.emplace_back(sideX, 0.0f, DIR::RIGHT);

    for (const DispPosition& spot : emptyPositions)
        posList.push_back(node().worldPosition() + spot.position);
}

DispPosition TankManager::holdForFind(int index) {
    const DispPosition spot = GetEmptyPos(index);
    // A spot lent to a visitor stays in posList, one held by a find does not. The floats must
    // match exactly, which works while the node stands where InitDispPos() read it.
    std::erase(posList, node().worldPosition() + spot.position);
    return spot;
}

std::vector<Vec2> TankManager::GetPosList() const {
    return isUnrel ? std::vector<Vec2>{} : posList;
}

// `index` counts among the spots still free, and ReleasePos() returns a spot to the end. It
// therefore names a fixed place only until the first spot is lent. An index past the end makes
// at() throw.
DispPosition TankManager::GetEmptyPos(int index) {
    if (emptyPositions.empty())
        return {0.0f, 0.0f, DIR::BOTTOM};
    if (index == -1)
        index = randomBelow(static_cast<int>(emptyPositions.size()));
    const DispPosition spot = emptyPositions.at(static_cast<std::size_t>(index));
    emptyPositions.erase(emptyPositions.begin() + index);
    return spot;
}

void TankManager::ReleasePos(const DispPosition& dp) {
    emptyPositions.push_back(dp);
}

int TankManager::GetEmptyNum() const {
    return isUnrel ? 0 : static_cast<int>(emptyPositions.size());
}

// ---- Animals and their earnings

void TankManager::RefreshSpecText() {
    if (isUnrel)
        return;
    SpecText->setText(ui::moneyText(StatusManager::Instance().GetTankSpeck(tankID)));
    SetGuageAutoAnime();
}

void TankManager::SetGuageAutoAnime() {
    // RefreshSpecText() comes here each time, but the endless tween may start only once.
    if (std::exchange(isAutoAnimation, true))
        return;
    MoneyGuageAuto->show();
    play(moveX(MoneyGuageAuto, 10.5f, 1.5f).linear()).loopForever();
}

// -1 concerns every tank; any other type only the tank in which that animal is set.
void TankManager::CharaLevelChangedFunc(int fishType) {
    if (fishType == -1 || StatusManager::Instance().GetFishSetTank(fishType) == tankID)
        RefreshSpecText();
}

void TankManager::TankLevelChangedFunc(int tankIDIn) {
    if (tankIDIn == tankID)
        RefreshSpecText();
}

void TankManager::RefreshFishContainer() {
    RefreshSpecText();
    fishField->Refresh();
}

void TankManager::HideNewcomer(int fishType) {
    fishField->HideNewcomer(fishType);
}

void TankManager::StartNewGetAnime(int fishType) {
    fishField->StartNewGetAnime(fishType);
}

void TankManager::CompleteNewGetAnime() {
    fishField->CompleteNewGetAnime();
}

// `time` is only logged. What gets saved, from tank level 2 on, is the present moment.
void TankManager::SetCleanTime(int time) {
    logDebug("SetCleanTime {}", time);
    if (StatusManager::Instance().GetTankLevel(tankID) >= 2)
        SetCleaned();
}

void TankManager::SetCleaned() {
    StatusManager::Instance().SetTankCleanedTime(tankID, MyUtil::GetMsec());
}

// ---- Taps

void TankManager::onStep() {
    if (isTapped)
        pushTime += frameSeconds;
}

void TankManager::OnTapDown() {
    // The tank rides on the floor, so its stage y later tells how far the floor scrolled, not how
    // far the finger went.
    startY = node().worldPosition().y;
    isTapped = true;
    pushTime = 0.0f;
}

void TankManager::endPress() {
    isTapped = false;
    pushTime = 0.0f;
}

void TankManager::OnTapUp() {
    if (uiDisableType > 0 || StatusManager::Instance().getTutorialFlg() == 0)
        return;
    // Has to be read before endPress(), which sets pushTime back to 0.
    const bool wasTap = pushTime < longestTap && std::abs(node().worldPosition().y - startY) < longestTapTravel;
    endPress();
    // During a show the floor could not be scrolled back.
    if (!wasTap || Pro::Instance().ShowNow)
        return;

    killTweens(MovableItems);
    // The scroll has only begun when the pop opens, so popPosition is worked out for its end. With
    // the floor at 100 and a rest at 295, the tap area's y is raised by 195.
    play(moveY(MovableItems, restingScrollY(), 0.5f));
    // Where the tap area will be once the floor has come to rest.
    const Vec2 popPosition = touchArea->worldPosition() - MovableItems->position() + Vec2{0.0f, restingScrollY()};
    if (isUnrel)
        st1->DispTankUnreasedPop(tankID, popPosition);
    else
        st1->DispTankManagePop(tankID, popPosition);
}

} // namespace kelp
