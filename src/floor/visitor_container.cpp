/*
 * Places visitors at the tanks' free spots, then on every frame renews the drawing order and gives
 * a new route to each visitor that has stopped. A route is a list of corner points joined by
 * straight legs along the aisles: below a row, at either side, or down the centre. A spot is taken
 * as the route to it is made, and the old one is given back before the visitor's own note of it is
 * replaced. The opening story runs through the same loop, steered by one counter.
 */
#include "floor/visitor_container.h"

#include "data/pro.h"
#include "engine/common.h"
#include "floor/tank_container.h"
#include "floor/tank_manager.h"
#include "floor/visitor.h"
#include "ui/layers.h"

#include <algorithm>

namespace kelp {

namespace {

using MyUtil::DIR;

constexpr int visitorsPerTank = 3;
// An aisle runs this far in front of its row, and the street this far below the last row.
constexpr float aisleOffset = 55.0f;
constexpr float streetOffset = 800.0f;

// On the side of the floor that `x` is on.
float outerAisleX(float x) {
    // Zero counts as the positive side. An x of -120 gives a value between -275 and -270.
    return (x < 0.0f ? -1.0f : 1.0f) * (275.0f - 5.0f * randomFloat());
}

float centreAisleX() {
    return randomFloat(-20.0f, 20.0f);
}

// This and walkToY() copy the other coordinate from the last point, so each leg runs along one
// axis; the route must already hold a point.
void walkToX(std::vector<Vec2>& route, float x) {
    route.push_back({x, route.back().y});
}

void walkToY(std::vector<Vec2>& route, float y) {
    route.push_back({route.back().x, y});
}

} // namespace

float HitoContainer::randomFirstStay() {
    return 1.0f + randomFloat(0.0f, 5.0f);
}

float HitoContainer::randomStay() {
    return randomFloat(8.0f, 13.0f);
}

// ---- Setting up

Task HitoContainer::Init() {
    co_await until([this] { return tankArea->IsInit(); });
    co_await nextFrame();
    logDebug("tc.IsInit {}", tankArea->IsInit());

    for (int index = 0; index < Pro::TANK_NUM; ++index) {
        const TankManager* tank = tankArea->GetTankManager(index);
        if (!tank || tank->TankType() != TankManager::MIDDLE)
            continue;
        logDebug("中水槽sideOnlyYs {}", tank->node().y());
        sideOnlyYs.push_back(tank->node().y());
    }

    createVisitors(visitorsPerTank * tankArea->GetTankNum());
    // A tank's index keeps all its copies until the tank is full, and then they go at once.
    std::vector<int> candidates = tanksByFreeSpot(HitoManager::offTheFloor);
    for (const Handle<HitoManager>& visitor : hitos) {
        const int index = randomEntry(candidates);
        logDebug("targetTankID {}", index);
        TankManager& tank = *tankArea->GetTankManager(index);
        const DispPosition spot = tank.GetEmptyPos(-1);
        visitor->Init(spot, index, placeOf(index) + spot.position, randomFirstStay());
        if (tank.IsFull())
            std::erase(candidates, index);
    }
    for (const Handle<Node>& find : tankArea->objeGOs)
        depthOrder.push_back({find});
    logDebug("HC Init End");
}

void HitoContainer::createVisitors(int hitoNum) {
    for (int index = 0; index < hitoNum; ++index) {
        HitoManager& visitor = HitoManager::build(node());
        visitor.node().setSorting(layer::CharacterLayer1);
        // With 12 visitors the values run from 0 to 11/12, so no two are equal and none reaches a
        // whole unit.
        visitor.uniY = static_cast<float>(index) / static_cast<float>(hitoNum);
        visitor.smoneyMng = smoneyMng;
        visitor.setRandomType();
        hitos.emplace_back(visitor);
        depthOrder.push_back({visitor.node()});
    }
}

// ---- The opening story

Task HitoContainer::InitTutorial() {
    co_await Init();
    SetTutorialStart();
}

// Moves the first three visitors from their tanks to the street, with waits that send them in one
// after another. Init() must have run, since at() throws if there are fewer than three.
void HitoContainer::SetTutorialStart() {
    constexpr std::pair<Vec2, float> arrivals[] = {
        {{-5.0f, -600.0f}, HitoManager::briefWait}, {{0.0f, -streetOffset}, 4.1f}, {{5.0f, -streetOffset}, 8.1f}};
    for (std::size_t index = 0; const auto& [place, wait] : arrivals) {
        HitoManager& visitor = *hitos.at(index++);
        // Comes before the visitor's Init(), which is handed an empty spot in place of the one to
        // give back.
        releaseSpot(visitor);
        visitor.Init({}, HitoManager::offTheFloor, place + Vec2{0.0f, tankArea->LowestY()}, wait);
    }
    tutorialCnt = 0;
    isFirstStart = true;
}

// The first three routes lead in, so the fourth is the first visitor's way on.
void HitoContainer::countTutorialRoute(HitoManager& visitor) {
    constexpr int eagerChild = 10;
    // Runs before CreateNextRoute(), so the count already includes the route about to be made, and
    // the first one gets its stay of 4 seconds.
    if (++tutorialCnt == 1) {
        visitor.SetType(eagerChild);
        visitor.SetTutorial();
    } else if (tutorialCnt == 4) {
        tutorialCnt = -1;
        TutWatched.raise(1);
    }
}

// ---- Every frame

void HitoContainer::onStep() {
    sortByDepth();
    for (const Handle<HitoManager>& visitor : hitos) {
        if (visitor->IsStop()) {
            if (tutorialCnt >= 0)
                countTutorialRoute(*visitor);
            CreateNextRoute(*visitor);
        } else if (visitor->IsWait() && tutorialCnt == 3 && std::exchange(isFirstStart, false)) {
            // The exchange is tested last, so the flag is used up only by a visitor that waits
            // while the count is 3, and the event goes out once.
            TutWatched.raise(0);
        }
    }
}

void HitoContainer::sortByDepth() {
    for (Standing& each : depthOrder)
        each.y = each.node->worldPosition().y;
    // Stable, so visitors at equal heights keep the order of the last frame. Heights of 300, 100
    // and 200 get the orders 0, 2 and 1.
    std::ranges::stable_sort(depthOrder, std::greater{}, &Standing::y);
    for (int order = 0; const Standing& each : depthOrder)
        each.node->setSortingOrder(order++);
}

// ---- Routes

// Each open tank's index, once for each of its free spots: roomy tanks draw more visitors.
std::vector<int> HitoContainer::tanksByFreeSpot(int exceptIndex) const {
    // Two free spots at tank 0 and one at tank 3 give 0, 0, 3. An exceptIndex of -1 leaves out no
    // tank.
    std::vector<int> indices;
    for (int index = 0; index < Pro::TANK_NUM; ++index)
        if (const TankManager* tank = tankArea->GetTankManager(index); tank && index != exceptIndex)
            indices.insert(indices.end(), static_cast<std::size_t>(tank->GetEmptyNum()), index);
    return indices;
}

Vec2 HitoContainer::placeOf(int tankIndex) const {
    return tankArea->GetTankManager(tankIndex)->node().position();
}

void HitoContainer::releaseSpot(const HitoManager& visitor) {
    if (visitor.dp)
        tankArea->GetTankManager(visitor.dispTankID)->ReleasePos(*visitor.dp);
}

// Leaving the floor is one entry among the free spots of the other tanks: with five such spots,
// the chance is one in six. A visitor already off the floor can only come in.
void HitoContainer::CreateNextRoute(HitoManager& visitor) {
    const bool isOnFloor = visitor.dispTankID != HitoManager::offTheFloor;
    std::vector<int> candidates = tanksByFreeSpot(visitor.dispTankID);
    if (isOnFloor)
        candidates.push_back(HitoManager::offTheFloor);
    const int target = randomEntry(candidates);

    // The first corner lies straight below the present spot: for a tank at y 200, at 145 plus
    // uniY.
    const float aisleY = isOnFloor ? placeOf(visitor.dispTankID).y - aisleOffset : visitor.node().y();
    Route route{{visitor.node().x(), aisleY + visitor.uniY}};
    std::optional<DispPosition> spot;
    if (target == HitoManager::offTheFloor) {
        routeOut(route);
    } else {
        spot = tankArea->GetTankManager(target)->GetEmptyPos(-1);
        routeToSpot(route, visitor, placeOf(target), *spot);
    }

    visitor.SetRoute(route, tutorialCnt == 1 ? 4.0f : randomStay());
    // Reads the old tank index and spot, so it must run before they are replaced below.
    releaseSpot(visitor);
    visitor.dispTankID = target;
    visitor.dp = spot;
}

// With a middle row on the floor, the way down keeps to the visitor's own side and returns to the
// centre only below the lowest row.
void HitoContainer::routeOut(Route& route) const {
    if (!sideOnlyYs.empty()) {
        walkToX(route, outerAisleX(route.back().x));
        walkToY(route, tankArea->LowestY() - aisleOffset);
    }
    walkToX(route, centreAisleX());
    walkToY(route, tankArea->LowestY() - streetOffset);
}

void HitoContainer::routeToSpot(Route& route, const HitoManager& visitor, Vec2 tank, const DispPosition& spot) const {
    const Vec2 from = visitor.node().position();
    const Vec2 goal = tank + spot.position;
    const bool isComingIn = visitor.dispTankID == HitoManager::offTheFloor;
    if (isComingIn)
        walkToY(route, tankArea->LowestY() - aisleOffset);

    // Both ends count, so a middle tank's own row blocks the centre too. From -900 to a tank at 0,
    // a row at -300 lies between, and the visitor goes round by the side.
    const bool isCentreBlocked = std::abs(from.y - tank.y) > 100.0f && std::ranges::any_of(sideOnlyYs, [&](float y) {
                                     return std::min(from.y, tank.y) <= y && y <= std::max(from.y, tank.y);
                                 });
    const bool isOnOuterSide = (spot.dir == DIR::LEFT && tank.x < 0.0f) || (spot.dir == DIR::RIGHT && tank.x > 0.0f);
    // A blocked centre decides first. A visitor coming in needs no leg to the centre aisle,
    // because it stood near the centre in the street.
    if (isCentreBlocked)
        walkToX(route, outerAisleX(from.x));
    else if (isOnOuterSide)
        walkToX(route, outerAisleX(tank.x));
    else if (!isComingIn)
        walkToX(route, centreAisleX());
    walkToY(route, tank.y - aisleOffset + visitor.uniY);

    // A spot at the side is entered sideways, except from a side aisle, which may be across the floor.
    const bool isAtSide = spot.dir == DIR::LEFT || spot.dir == DIR::RIGHT;
    if (isAtSide && !isCentreBlocked)
        walkToY(route, goal.y);
    else
        walkToX(route, goal.x);
    // Only one coordinate still changes here: x after a sideways approach, y otherwise.
    route.push_back(goal);
}

} // namespace kelp
