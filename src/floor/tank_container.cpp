#include "floor/tank_container.h"

#include "data/pro.h"
#include "data/status_manager.h"
#include "engine/common.h"
#include "floor/arrival.h"
#include "floor/floor_object_manager.h"
#include "floor/heart_coins.h"
#include "floor/tank_manager.h"
#include "frame/fade_manager.h"
#include "frame/stage_controller.h"

#include <algorithm>

namespace kelp {

namespace {

constexpr float rowPitch = 260.0f;
constexpr float columnX = 135.0f;
constexpr float cullInterval = 0.1f;
// Tanks farther than this from the middle of the screen are hidden.
constexpr float cullDistance = 1000.0f;

bool isOpen(int tankID) {
    return StatusManager::Instance().GetTankLevel(tankID) >= 0;
}

} // namespace

TankContainer& TankContainer::build(Node& movableItems) {
    auto& floor = movableItems.addChild("TankArea").add<TankContainer>();
    floor.MovableItems = movableItems;
    floor.newAnime = NewGetAnimation::build(*movableItems.parent());
    floor.newAnime->tc = floor;
    return floor;
}

// ---- Setting up

Task TankContainer::Init() {
    co_await nextFrame();
    logDebug("InitStart {}", gameSeconds());
    takeNewCatches();
    buildTanks();
    // A lone new catch drops into its tank when its arrival begins, which is after the floor has come into view.
    if (newGetList.size() == 1)
        tank(newTankList.front()).HideNewcomer(newGetList.front());

    StatusManager& sm = StatusManager::Instance();
    if (Pro::TIME_ONLY_TEST == 0 && sm.testHouchiCnt() > 0)
        sm.SetHouchiSecS(0);
    smoneyMng->SetHouchiSmoney(posList);
    isInit = true;
    // Enough to bring the last row a little above the middle of the screen.
    foM->SetMaxHeight(std::max(-lowestY - 5.0f, 100.0f));
    logDebug("InitEnd {}", gameSeconds());
}

void TankContainer::takeNewCatches() {
    StatusManager& sm = StatusManager::Instance();
    newGetList = sm.GetNewGetList();
    for (const int kind : newGetList) {
        const int tankID = sm.GetFishSetTank(kind);
        sm.SetTankCleanedTime(tankID, MyUtil::GetMsec());
        if (std::ranges::find(newTankList, tankID) == newTankList.end())
            newTankList.push_back(tankID);
    }
}

// Small tanks fill rows in pairs, left then right; a middle tank starts a row and takes its centre.
std::vector<Vec2> TankContainer::CreatTankPosList() {
    std::vector<Vec2> slots;
    float y = 155.0f;
    bool isRightFree = false;
    for (int tankID = 1; tankID <= Pro::TANK_NUM; ++tankID) {
        const bool isMiddle = Pro::Instance().tankDataList[tankID].tankType == TankManager::MIDDLE;
        if (isMiddle || !isRightFree)
            y -= rowPitch;
        slots.push_back({isMiddle ? 0.0f : (isRightFree ? columnX : -columnX), y});
        if (!isMiddle)
            isRightFree = !isRightFree;
    }
    return slots;
}

// Everything up to the last open tank is built, and the one after it as the next to open.
void TankContainer::buildTanks() {
    int lastOpen = Pro::TANK_NUM;
    while (lastOpen > 0 && !isOpen(lastOpen))
        --lastOpen;

    int tankID = 0;
    for (const Vec2 slot : CreatTankPosList()) {
        ++tankID;
        tanks.emplace_back(tankID <= lastOpen + 1 ? &buildTank(tankID, slot) : nullptr);
    }
}

TankManager& TankContainer::buildTank(int tankID, Vec2 slot) {
    const StatusManager& sm = StatusManager::Instance();
    TankManager& built = TankManager::build(node());
    built.node().setName(fmt::format("Tank{}", tankID));
    built.node().setPosition(slot);
    lowestY = std::min(lowestY, slot.y);
    built.tankID = tankID;
    built.SetStagePtr(st1);
    built.MovableItems = MovableItems;
    built.Init(Pro::Instance().tankDataList[tankID].tankType, !isOpen(tankID));
    built.SetTheme(sm.GetTankTheme(tankID));

    std::ranges::copy(built.GetPosList(), std::back_inserter(posList));
    if (isOpen(tankID))
        built.SetCleanTime(sm.GetTankLevel(tankID) == 1 ? sm.GetTankCleanTime(tankID) : -1);
    if (sm.getTutorialFlg() == 0)
        built.SetUIVisible(false);
    if (built.ObjeSR->node().isShown())
        objeGOs.emplace_back(built.ObjeSR->node().parent());
    return built;
}

// ---- The tanks

TankManager* TankContainer::GetTankManager(int index) const {
    if (index < 0 || index >= std::ssize(tanks))
        return nullptr;
    TankManager* found = tanks[static_cast<std::size_t>(index)].get();
    return found && !found->IsUnrel() ? found : nullptr;
}

int TankContainer::GetTankNum() const {
    return static_cast<int>(std::ranges::count_if(tanks, [](const auto& each) { return each && !each->IsUnrel(); }));
}

void TankContainer::RefreshFishPositions() {
    for (const Handle<TankManager>& each : tanks)
        if (each && !each->IsUnrel())
            each->RefreshFishContainer();
}

void TankContainer::ResetTheme(int tankID) {
    if (TankManager* open = GetTankManager(tankID - 1))
        open->SetTheme(StatusManager::Instance().GetTankTheme(tankID));
}

void TankContainer::SetUIVisible(bool isVisible) {
    for (const Handle<TankManager>& each : tanks)
        if (each)
            each->SetUIVisible(isVisible);
}

void TankContainer::onStep() {
    if (!isInit)
        return;
    if (newGetAnimeAvail)
        takeArrivalTurn();
    deltaTime += frameSeconds;
    if (deltaTime >= cullInterval)
        cull();
}

void TankContainer::cull() {
    deltaTime = 0.0f;
    for (const Handle<TankManager>& each : tanks)
        if (each)
            each->node().setShown(std::abs(each->node().worldPosition().y) <= cullDistance);
}

// ---- Arrivals

void TankContainer::takeArrivalTurn() {
    // The scene starts as the loading overlay begins to lift, after any interstitial; the show waits until it is gone.
    const bool hasArrivals = !newGetList.empty();
    if (hasArrivals && (!stageController->IsStarted() || FadeManager::Instance().isFading))
        return;
    newGetAnimeAvail = false;
    newStartCondiEnd = true;
    if (hasArrivals)
        SetNewGetAnime();
    else
        NewCompleted.raise();
}

void TankContainer::SetNewGetAnime() {
    TankManager& first = tank(newTankList.front());
    MovableItems->setY(first.restingScrollY());
    // After such a jump the floor would otherwise be empty until the next culling.
    cull();

    std::vector<Vec2> positions;
    for (const int tankID : newTankList) {
        logDebug("SetNewGetAnime() {}", tankID);
        positions.push_back(tank(tankID).node().worldPosition());
    }
    newAnime->StartNewGetAnimation(positions);
    if (newGetList.size() == 1)
        first.StartNewGetAnime(newGetList.front());
}

void TankContainer::CompleteNewGetAnime() {
    if (newGetList.size() == 1)
        tank(newTankList.front()).CompleteNewGetAnime();
    newGetList.clear();
    newTankList.clear();
    NewCompleted.raise();
}

} // namespace kelp
