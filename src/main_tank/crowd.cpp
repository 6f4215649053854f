/*
 * Leads visitors to the main tank and away again. A visitor waits hidden, walks in to a spot
 * borrowed from BigTankManager, stays, gives the spot back as it sets out for a wing, and is
 * hidden there. onStep() drives this round, with dispTankID telling whether a visitor that has
 * stopped is at the tank or has left. The first five come back after their time in waitTimeList;
 * the others appear when StartSeeShow() calls in whoever is hidden.
 */
#include "main_tank/crowd.h"

#include "data/status_manager.h"
#include "engine/common.h"
#include "floor/visitor.h"
#include "main_tank/big_tank.h"
#include "ui/layers.h"

namespace kelp {

namespace {

// Matches the 14 + 13 spots of BigTankManager::InitDispPos(), so that a full show has one for each
// visitor.
constexpr int crowdSize = 27;
// The first few come by themselves.
constexpr std::size_t regulars = 5;
constexpr int atMainTank = 1000;
constexpr float aisleY = -35.0f;
constexpr float wingX = 400.0f;
// A wide window shows the wings, so visitors fade over their last steps.
constexpr float fadeWidth = 50.0f;

float eitherWing() {
    return coinFlip() ? wingX : -wingX;
}

} // namespace

BHitoContainer& BHitoContainer::build(BigTankManager& tank) {
    Node& root = tank.node().addChild("BHitoArea");
    // Behind everyone on the floor.
    root.setSorting(layer::CharacterLayer1, -1);
    root.makeSortingGroup();
    auto& crowd = root.add<BHitoContainer>();
    crowd.btm = tank;
    return crowd;
}

Task BHitoContainer::Init() {
    co_await nextFrame();
    // InitDispPos() has filled the list of spots by then; earlier, GetEmptyPos() would find none.
    co_await until([this] { return btm->IsInit(); });
    const StatusManager& sm = StatusManager::Instance();
    if (sm.GetBigTankCharaAvailNum() == 0 && !sm.isBigTankEnable)
        co_return;

    createVisitors(crowdSize);
    waitTimeList.resize(hitos.size());
    for (std::size_t index = 0; index < hitos.size(); ++index) {
        if (index < regulars && randomFloat() < 0.25f) {
            const DispPosition spot = btm->GetEmptyPos();
            hitos[index]->Init(spot, atMainTank, spot.position, randomFirstStay());
            logDebug("hito init{},{},{}", hitos[index]->node().x(), spot.position.x, btm->IsInit());
        } else {
            // A route starts from the current x, so the first walk begins at a wing.
            hitos[index]->node().setX(eitherWing());
            sendHome(index);
        }
    }
}

void BHitoContainer::sendHome(std::size_t index) {
    waitTimeList[index] = randomFloat(5.0f, 15.0f);
    hitos[index]->node().hide();
}

void BHitoContainer::onStep() {
    // Once StatusManager's flag is off, this one drops and stays off until the next
    // StartSeeShow().
    isShowNow = isShowNow && StatusManager::Instance().isShowNow;
    sortByDepth();
    for (std::size_t index = 0; index < hitos.size(); ++index) {
        HitoManager& visitor = *hitos[index];
        // Gives 0 at x 400, 0.5 at 375 and at least 1 from 350 inwards.
        visitor.node().setAlpha((wingX - std::abs(visitor.node().x())) / fadeWidth);
        if (!visitor.node().isShown()) {
            if (index < regulars) {
                waitTimeList[index] -= frameSeconds;
                if (waitTimeList[index] <= 0.0f) {
                    visitor.node().show();
                    visitor.setRandomType();
                    CreateNextRoute(visitor);
                }
            }
        } else if (visitor.IsStop() && visitor.dispTankID == HitoManager::offTheFloor) {
            // Tested before the plain stop below, as CreateNextRoute() would walk a visitor that
            // has left straight back in.
            sendHome(index);
        } else if (visitor.IsStop()) {
            CreateNextRoute(visitor);
        }
    }
}

void BHitoContainer::CreateNextRoute(HitoManager& visitor) {
    if (visitor.dispTankID != atMainTank) {
        walkIn(visitor, btm->GetEmptyPos(), isShowNow ? HitoManager::idleWait : randomStay(), false);
        return;
    }
    const float laneY = visitor.uniY + aisleY;
    visitor.SetRoute(std::array{Vec2{visitor.node().x(), laneY}, Vec2{eitherWing(), laneY}}, 1.0f);
    // Free from the moment the visitor sets out, so another can already head for it.
    btm->ReleasePos(visitor.dp.value());
    visitor.dispTankID = HitoManager::offTheFloor;
    visitor.dp.reset();
}

void BHitoContainer::walkIn(HitoManager& visitor, const DispPosition& spot, float wait, bool isFast) {
    const float laneY = visitor.uniY + aisleY;
    // The route follows the aisle to the spot's x and only then turns up to it. With uniY 0 that
    // is y -35 and then -25 or -15.
    const Vec2 goal = spot.position + Vec2{0.0f, visitor.uniY};
    visitor.SetRoute(std::array{Vec2{visitor.node().x(), laneY}, Vec2{goal.x, laneY}, goal}, wait, isFast);
    visitor.dispTankID = atMainTank;
    visitor.dp = spot;
}

// ---- The show

void BHitoContainer::StartSeeShow() {
    isShowNow = true;
    for (std::size_t index = 0; index < hitos.size(); ++index) {
        HitoManager& visitor = *hitos[index];
        if (visitor.node().isShown()) {
            visitor.SetWaitTime(HitoManager::idleWait);
        } else {
            visitor.node().show();
            visitor.setRandomType();
            CreateSeeShowRoot(index);
        }
    }
}

// Everyone starts the same distance from their spot, so that they arrive together.
void BHitoContainer::CreateSeeShowRoot(std::size_t index) {
    HitoManager& visitor = *hitos[index];
    const DispPosition spot = btm->GetEmptyPos();
    logDebug("CreateSeeShowRoot{},{},{}", index, spot.position.x, spot.position.y);
    visitor.node().setX(spot.position.x + (spot.position.x < 0.0f ? -wingX : wingX));
    visitor.node().setAlpha(0.0f);
    walkIn(visitor, spot, HitoManager::idleWait, true);
}

void BHitoContainer::SetShowFinished() {
    for (const Handle<HitoManager>& visitor : hitos) {
        visitor->setRandomType();
        // Different waits break the crowd up bit by bit.
        visitor->SetWaitTime(randomFloat(5.0f, 10.0f));
    }
}

} // namespace kelp
