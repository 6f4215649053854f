#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/tasks/event.h"

#include <vector>

namespace kelp {

class HitoManager;
class SmoneyManager;
class TankContainer;
struct DispPosition;

// The visitors of the floor, three for each open tank. It sends them from tank to tank along the aisles and keeps them
// in depth order. Its node shares the origin of the tanks' node.
class HitoContainer : public Component {
public:
    Handle<TankContainer> tankArea;
    Handle<SmoneyManager> smoneyMng;

    // In the opening story: 0 when the first visitor stands at the tank, 1 when it moves on.
    Event<int> TutWatched;

    // For the opening story, which hides the visitors before their set-up has run and then has them walk in.
    void ReInit() { start(InitTutorial()); }

    const std::vector<Handle<HitoManager>>& visitors() const { return hitos; }

protected:
    void onFirstFrame() override { start(Init()); }
    void onStep() override;

    virtual Task Init();
    virtual void CreateNextRoute(HitoManager& visitor);

    void createVisitors(int hitoNum);
    // Lower ones are drawn in front.
    void sortByDepth();
    static float randomFirstStay();
    static float randomStay();

    std::vector<Handle<HitoManager>> hitos;

private:
    struct Standing {
        Handle<Node> node;
        float y = 0.0f;
    };
    using Route = std::vector<Vec2>;

    Task InitTutorial();
    void SetTutorialStart();
    void countTutorialRoute(HitoManager& visitor);

    std::vector<int> tanksByFreeSpot(int exceptIndex) const;
    Vec2 placeOf(int tankIndex) const;
    void releaseSpot(const HitoManager& visitor);
    void routeOut(Route& route) const;
    void routeToSpot(Route& route, const HitoManager& visitor, Vec2 tank, const DispPosition& spot) const;

    // The visitors and the finds that stand among them.
    std::vector<Standing> depthOrder;
    // The rows of the middle tanks, which can be passed only at the sides.
    std::vector<float> sideOnlyYs;
    // Routes handed out in the opening story; -1 outside it.
    int tutorialCnt = -1;
    bool isFirstStart = false;
};

} // namespace kelp
