#pragma once

#include "main_tank/show/sign.h"

namespace kelp {

class BaseUIManager;
class BHitoContainer;
class BigTankManager;
class ShowADPop;
class ShowBubbleController;
class ShowResultPop;
class ShowTutorialPop;
class ShowUI;
class stage1;

// Runs the show: 35 seconds in which tapped hearts multiply the income, then an hour's cool-down. Only the cool-down is
// saved; the state is worked out from it when the scene starts.
class ShowController : public Component {
public:
    // The whole show: what belongs in `st1`'s main tank and HUD, and its windows in `pops`. Sets the links to it.
    static ShowController& build(stage1& st1, Node& pops);

    Handle<ShowBubbleController> bubbleController;
    Handle<ShowItem> showItem;
    Handle<CurtainAnime> curtainAnime;
    Handle<BigTankManager> btm;
    Handle<BHitoContainer> bHitoContainer;
    Handle<BaseUIManager> uiMng;
    Handle<ShowUI> showUI;
    Handle<ShowResultPop> resultPop;
    Handle<ShowADPop> showADPop;
    Handle<ShowTutorialPop> tutorialPop;
    Handle<stage1> st1Obj;

    SHOW_STATE State() const { return state; }
    // For the main tank's first animal.
    void SetAvail();

protected:
    void onFirstFrame() override { start(Init()); }
    void onStep() override;
    void onDestroy() override;

private:
    Task Init();
    void SetState(SHOW_STATE stateIn);
    void followCoolDown();

    void ShowSignClicked(ShowItem::Request type);
    void ShowADWinClosed();
    void StartShow();
    void TutorialEnd();
    void StartShowCommon();
    void PointApply(int point);
    void showResult();
    void EndShow();
    Task bringBackTank();

    SHOW_STATE state = SHOW_STATE::WAIT_NON_AD;
    bool isInit = false;
    // Seconds towards the next tick, and seconds into the running show.
    float deltaTime = 0.0f;
    float passTimeF = 0.0f;
};

} // namespace kelp
