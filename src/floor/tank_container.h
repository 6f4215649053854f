#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/tasks/event.h"

#include <vector>

namespace kelp {

class FloorObjectManager;
class NewGetAnimation;
class SmoneyManager;
class StageController;
class TankManager;
class stage1;

// The floor of small tanks, on the node "TankArea". It builds the tanks once a scene, hides those that are far off
// screen, and shows new catches arriving when the pop queue gives it its turn.
class TankContainer : public Component {
public:
    // Adds "TankArea" to the scrolled content, and the arrival show beside that.
    static TankContainer& build(Node& movableItems);

    // The arrival turn is over, whether or not anything arrived.
    Event<> NewCompleted;

    Handle<stage1> st1;
    Handle<StageController> stageController;
    Handle<FloorObjectManager> foM;
    Handle<SmoneyManager> smoneyMng;
    Handle<NewGetAnimation> newAnime;
    Handle<Node> MovableItems;

    // By tank number - 1; empty for a tank that is not built.
    std::vector<Handle<TankManager>> tanks;
    // The viewing spots of all open tanks, on the stage as it was when they were built.
    std::vector<Vec2> posList;
    // The holders of the finds, which the visitors sort by depth with themselves.
    std::vector<Handle<Node>> objeGOs;

    // The pop queue has given the floor its turn; the turn has been used.
    bool newGetAnimeAvail = false;
    bool newStartCondiEnd = false;

    bool IsInit() const { return isInit; }
    float LowestY() const { return lowestY; }
    // By tank number - 1. Null unless that tank is built and open.
    TankManager* GetTankManager(int index) const;
    // How many are open.
    int GetTankNum() const;

    void RefreshFishPositions();
    void ResetTheme(int tankID);
    void SetUIVisible(bool isVisible);
    void CompleteNewGetAnime();

protected:
    void onFirstFrame() override { start(Init()); }
    void onStep() override;

private:
    Task Init();
    void takeNewCatches();
    static std::vector<Vec2> CreatTankPosList();
    void buildTanks();
    TankManager& buildTank(int tankID, Vec2 slot);
    TankManager& tank(int tankID) const { return *tanks.at(static_cast<std::size_t>(tankID - 1)); }
    void takeArrivalTurn();
    void SetNewGetAnime();
    void cull();

    // New catches that have not been shown arriving, and their tanks.
    std::vector<int> newGetList;
    std::vector<int> newTankList;
    float lowestY = 0.0f;
    bool isInit = false;
    // Seconds since the last culling.
    float deltaTime = 0.0f;
};

} // namespace kelp
