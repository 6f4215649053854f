#pragma once

#include "frame/legacy/stage_listener.h"
#include "frame/stage_controller.h"

#include <cstdint>
#include <optional>

namespace kelp {

class AccePop;
class AcceTutorialPop;
class AchievementPop;
class BaseUIManager;
class BigTankManager;
class BusPop;
class CleanPop;
class CleanTutorialPop;
class CollectionPop;
class CompPop;
class FloorObjectManager;
class GachaPop;
class GachaTutorial2Pop;
class GachaTutorialPop;
class HouchiPop;
class LogBoPop;
class OmiyageRelPop;
class OpeningPop;
class PopWindow;
class ReviewPop;
class SMoneyHintPop;
class SettingPop;
class SharePop;
class ShowItem;
class ShowResultPop;
class SmoneyManager;
class TankContainer;
class TankManagePop;
class TankRUPop;
class TankUnreleasedPop;
class Text;
class TutorialPop;
class UnitTutorialPop;
class UpGradeWindowMng;

// The controller of the main scene, on its "Main Camera". It pays out the time away, answers the buttons
// (stage1_buttons.cpp), opens the windows that are due one at a time (stage1_pop_queue.cpp) and writes the HUD's
// amounts (stage1_amounts.cpp).
class stage1 : public Component, public IStage, public legacy::FloorListener {
public:
    Handle<StageController> stageController;

    // ---- The floor
    Handle<FloorObjectManager> LowerFloor;
    Handle<TankContainer> tc;
    Handle<Node> HitoArea;
    Handle<Node> SmoneyArea;
    Handle<SmoneyManager> smoneyM;
    Handle<BigTankManager> btm;
    Handle<ShowItem> showItem;

    // ---- The HUD
    Handle<BaseUIManager> uiMng;
    Handle<Node> UpperUI;
    Handle<Node> LowerUI;
    Handle<Text> MainMoneyDisplay_MoneyText;
    Handle<Text> MainMoneyDisplay_PerSText;
    Handle<Text> SubMoneyDisplay_MoneyText;
    Handle<Text> ChicketDisplay_MoneyText;
    Handle<Text> DiaDisplay_MoneyText;
    Handle<Node> GachaGuage;
    Handle<Node> GachaGuage_Bar;
    // Stops every touch until the first window opens or the new animals have arrived.
    Handle<Node> TouchCover;
    Handle<Node> BlackBG;

    Handle<Node> shareButton;
    Handle<Node> BusButton;
    Handle<Node> GachaButton;
    Handle<Node> AchievementButton;
    Handle<Node> SettingButton;
    Handle<Node> FishingButton;
    Handle<Node> ListButton;
    // Stands in for it during a show.
    Handle<Node> ShowListButton;
    Handle<Node> JishaButton;
    Handle<Node> CollectionButton;
    Handle<Node> CleanButton;
    Handle<Node> AcceButton;

    // ---- Windows that a button, a tank or a coin opens
    Handle<TankManagePop> tankManagePop;
    Handle<TankUnreleasedPop> tankUnreleasedPop;
    Handle<TankRUPop> tankRUPop;
    Handle<UpGradeWindowMng> ugMng;
    Handle<OmiyageRelPop> omiyageRelPop;
    Handle<AccePop> accePop;
    Handle<CollectionPop> collectionPop;
    Handle<AchievementPop> achievementPop;
    Handle<GachaPop> gachaPop;
    Handle<BusPop> busPop;
    Handle<CleanPop> cleanPop;
    Handle<SettingPop> settingPop;
    Handle<SharePop> sharePop;
    Handle<SMoneyHintPop> sMoneyHintPop;

    // ---- Windows of the pop queue, in its order
    Handle<OpeningPop> openingPop;
    Handle<TutorialPop> tutorialPop;
    Handle<HouchiPop> houchiPop;
    Handle<GachaTutorialPop> gTPop;
    Handle<ReviewPop> reviewPop;
    Handle<LogBoPop> logBoPop;
    Handle<CompPop> compPop;
    Handle<CleanTutorialPop> cleanTutPop;
    Handle<UnitTutorialPop> unitTutorialPop;
    Handle<AcceTutorialPop> acceTutorialPop;

    // ---- Windows that the queue only waits for
    Handle<ShowResultPop> showResultPop;
    Handle<GachaTutorial2Pop> gachaTutorial2Pop;

    // The scene that the player came from, until the first silent idle payout.
    std::string preStageName;

    void StageSetup() override;
    void OpenHouchiPop() override;
    void OpenUpGradeWindow() override;
    void CloseUpGradeWindow() override;
    void FadeOutCallBack() { stageController->roomBoxCollider2DOn(); }
    void ToFishing();

    // `tankPos` is where the tank will stand on the screen.
    void DispTankManagePop(int tankID, Vec2 tankPos);
    void DispTankUnreasedPop(int tankID, Vec2 tankPos);
    void CloseTankManagePop();
    void ShowTankRUPop(int tankID);
    void ShowSMoneyHintPop();
    void ShowTutorialPop();
    // Through the queue.
    void ShowLogboPop() { logboFlg = true; }
    // Outside the queue, after a pause.
    void ShowCompPop() { compPopWait = 2.0f; }

    // Behind a fade to black: the bare floor of the opening story, and the full one.
    void ShowTutorialType1();
    void ShowNormal();

    void AutoPopClosed() { isPopNow = false; }
    void TankNewAnimeCompleted();

    void UpdateMoneyDisplay();
    // Call before adding a reward: the chosen amounts stand still until StartCoinGetAnime() lets them count up.
    void SetCoinGetAnime(bool moneyFlg, bool smoneyFlg);
    void StartCoinGetAnime() { waitAnimeStart = false; }
    // Call before raising the show's multiplier.
    void SetPerSAnime();

    // A formatted amount with a yellow unit; for money, the decimals and the unit are smaller too.
    static std::string GetRichTextWithUnitMainMoney(std::string_view valueStr);
    static std::string GetRichTextWithUnitSubMoney(std::string_view valueStr);
    static std::string GetRichTextWithUnitPers(std::string_view valueStr);

protected:
    void onWake() override;
    void onFirstFrame() override { start(Init()); }
    void onStep() override;
    void onPause(bool isInBackground) override;

private:
    Task Init();
    void ApplySafeArea();
    void payIdleTime();
    void tick();
    void refreshGachaGauge();
    void switchLayout(std::function<void()> change);

    void OnBusButton();
    void OnListButton();
    void openOverTankPop(PopWindow& pop);
    void OnShareButton();
    Task RecordFrame();

    void armPopQueue();
    void AutoPopProc();
    void openQueued(PopWindow& pop);
    bool mustTutorialsWait() const;

    void stepCountUp();
    void stepPerSCountUp();
    void showMoney(double amount);
    void showPerSecond(double amount);

    bool isStarted = false;
    bool isInit = false;
    // The first visit of this save to the floor, until its first idle payout.
    bool isFirst = false;
    // The size of the idle pool when the idle pop was last filled in; 0 to look at the pool anew.
    std::int64_t offeredSec = 0;
    // Seconds towards the next tick; the first one comes at once.
    double deltaTime = 0.5;
    bool isMiniEmpty = false;
    std::optional<float> compPopWait;
    // How far the HUD's bands were last moved apart.
    std::optional<float> appliedAdjY;
    bool isRecording = false;

    bool isPopNow = false;
    bool openingFlg = false;
    bool houchiPopFlg = false;
    bool gachaTutorialFlg = false;
    bool reviewFlg = false;
    bool logboFlg = false;
    bool compPopFlg = false;

    // Each is set only while its count-up is prepared or runs.
    std::optional<double> animeStartMoney;
    std::optional<int> animeStartSMoney;
    std::optional<float> animeSec;
    bool waitAnimeStart = false;
    double animeStartPerS = 0;
    std::optional<float> animeSec2;
};

} // namespace kelp
