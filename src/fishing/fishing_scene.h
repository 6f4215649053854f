#pragma once

#include "engine/assets/sprite.h"
#include "engine/scene/node.h"
#include "fishing/catch_booking.h"
#include "fishing/rod_views.h"
#include "frame/stage_controller.h"

#include <vector>

namespace kelp {

class BusPop;
class Camera;
class FishingFieldManager;
class FishingHintPop;
class FishingLevelItem;
class FishingTutorialPop;
class FoundFishPop;
class FStageItem;
class NewGetPop;
class ObjeGetPop;
class ReleasePop;
class ResultPop;
class ResultSharePop;
class Text;

// Drives the scene "Fishing": the choice of a stage, each cast, the booking of its catch, and the way out. One load of
// the scene is one visit; whatever should outlast it goes to StatusManager. The implementation has one file a subject.
class FishingScene : public Component, public IStage, public RodViews {
public:
    enum class FISHING_STAT {
        PRE_START = 0,
        SET_POSITION = 1, // begun, with the hook at the top
        REELING_DOWN = 2,
        SET_REEL = 3,
        REELING_UP = 4,
        SHOW_OBJE = 5,
        APPLY_EXP = 6,
        FINISH = 7,
        POST_FINISH = 8, // the new catches or the results are on show
        TUTORIAL1 = 9,   // the guide answers a miss,
        TUTORIAL2 = 10,  // a catch,
        TUTORIAL3 = 11,  // a level-up,
        TUTORIAL4 = 12,  // and takes her leave
    };

    static constexpr int STAGE_NUM_PER_PAGE = 4;

    void StageSetup() override;
    void beforeSuspend() override { bookWhatIsOnTheHook(); }
    FISHING_STAT Stat() const { return stat; }

    // ---- For the pops

    void EndNewGetPop();
    void ShowFishListPop(int stageNo);
    void ReleaseStage(int stageNo);
    // The rewards of the three rod videos: the panel's, the cast button's, and the one for golden rods.
    void ForceRecover();
    void ForceRecoverPlaying();
    void ForceRecoverPlayingSp();
    void ShowResultSharePop();
    // The medium rectangle over the results.
    void ADStart_ResultPop();
    void ADStop_ResultPop();
    void FadeOutCallBack() { stageController->roomBoxCollider2DOn(); }

    // Plays a handful of simulated casts at once and opens their results.
    void TestFishing(int stageNo);

    // The animals that the visit has brought in for the first time.
    std::vector<int> newListTotal;

    // ---- Links

    Handle<StageController> stageController;
    Handle<FishingFieldManager> fm;
    Handle<FishingLevelItem> fishingLevelItem;
    Handle<ReleasePop> releasePop;
    Handle<FoundFishPop> foundFishPop;
    Handle<NewGetPop> newGetPop;
    Handle<ObjeGetPop> objeGetPop;
    Handle<ResultPop> resultPop;
    Handle<ResultSharePop> resultSharePop;
    Handle<FishingTutorialPop> fishingTutorialPop;
    Handle<FishingHintPop> fishingHintPop;

    // In both views.
    Handle<Node> UpperUI;
    Handle<Node> BackButton;
    Handle<Node> BackButton_EndImage;
    Handle<Node> Black;
    Handle<Node> UICover;

    // The selection view.
    Handle<Node> Select;
    Handle<Node> StageItems;
    std::vector<Handle<FStageItem>> StageItemList;
    Handle<Node> LowerUI_Select;
    Handle<Node> LeftButton;
    Handle<Node> RightButton;
    Handle<Text> PageText;
    Handle<Node> MoneyDisplay;
    Handle<Node> BusButton;
    Handle<Node> Bus_WaitItem;
    Handle<Text> BusTimeText;
    Handle<Node> BusAMark;
    Handle<BusPop> busPop;
    std::vector<Handle<Node>> TestButtons;

    // The play view.
    Handle<Node> field;
    Handle<Node> LowerUI;
    Handle<Node> FoundFishButton;
    Handle<Node> PlayUI;
    Handle<Node> PlayUI_StartUI;
    Handle<Node> PlayUI_TapArea;
    Handle<Node> PlayUI_ExpImg1;
    Handle<Node> PlayUI_ExpImg2;
    Handle<Node> PlayUI_MainButton;
    Handle<Node> PlayUI_LeftButton;
    Handle<Node> PlayUI_RightButton;
    Handle<Node> PlayUI_RankButton;
    Handle<Node> FLevelR;
    Handle<Node> FLevelL;
    Handle<Node> FLevelD;
    Handle<Text> FLevelText;

    // The results.
    Handle<Node> resultPopAD;
    Handle<Camera> ArCam;
    Handle<Node> ShareObj;

    // Whether the hook sinks to the bottom by itself, rather than while the finger is down.
    bool tapType = false;

protected:
    void onWake() override;
    void onFirstFrame() override;
    void onStep() override;
    void onQuit() override;

private:
    // ---- fishing_scene.cpp

    void bindHold(const Handle<Node>& control, std::function<void()> down, std::function<void()> up);
    void OnBackButtonClick();
    void ShowResultPop();
    Task RecordFrame();

    // ---- fishing_scene_stages.cpp

    int stageOfCard(int index) const { return index + STAGE_NUM_PER_PAGE * (curStagePageNo - 1) + 1; }
    void openFirstPage();
    void turnPage(int by);
    void SetStageStat();
    void OnStageItemClick(int index);
    void enterStage(int stageNo);
    void SetTutorialStart();
    void changeViewBehindBlack();
    void ChangeSceneType();
    void showAnimalList(int stageNo, bool forceNonNow);
    void OnFoundFishButton();
    void OnBusButton();
    void refreshBus();
    void stepBusTimer();
    void setAddLevel(int level);
    void applyLevelToField();

    // ---- fishing_scene_cast.cpp

    int effectiveLevel() const { return addLevel + FishingLevel; }
    void OnMainButtonDown();
    void OnTapAreaDown();
    void OnMainButtonUp();
    void UpReal();
    void stepCast();
    void endReelUp();
    void stepApplyExp();
    void bookCatch();
    void bookWhatIsOnTheHook();
    void countStagePlay();
    void finishCast();
    void ResetFF();
    void showFinishButton() const;
    void enableBackButton(bool isEnabled) const;
    void showStartSign();
    void ObjeGetPopClosed();
    void FishingTutorialStartClosing();
    void FishingHintStartClosing();

    // ---- fishing_scene_rods.cpp

    void setUpRods();
    void showRodCounts() const;
    void showRodInUse() const;
    void showRodTimer() const;
    void restoreRodSelector() const;
    bool hasRod() const;
    void OnRodArrow();
    void SetRodType(bool toGold);
    void DecrementRodCnt();
    void offerRods() const;
    void OnKaihukuButton() const;
    void stepRodTimer();
    void refillRods();
    void StartRodRecoverAnimation(bool isSp) const;

    // ---- fishing_scene_simulation.cpp

    void OnTestButton(int index);

    // The visit.
    int selectedStageNo = -1;
    int targetStageFLevel = 3;
    // As it was when the field was last set up.
    int FishingLevel = 1;
    // The level bonus of the rod in use.
    int addLevel = 0;
    bool isGold = false;
    // 1 + the finished casts with the regular rod.
    int curPlayCnt = 1;
    int fishingCnt = 0;
    std::vector<int> hitList;
    std::vector<int> sizeList;

    // The cast.
    FISHING_STAT stat = FISHING_STAT::PRE_START;
    bool isApplyExpAnimeNow = false;
    CastBooking booking;

    // The views.
    int curStagePageNo = 1;
    // The card whose release pop is open.
    int curStageIndex = 0;
    bool isStageSelect = true;
    bool isChangingType = false;
    float deltaTime = 0.0f;
    float coolTimeDispDT = 0.0f;

    bool isRecording = false;
    Sprite texture_sprite;
};

} // namespace kelp
