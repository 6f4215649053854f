#pragma once

#include "engine/tween/sequence.h"
#include "ui/pop_window.h"

#include <array>
#include <optional>

namespace kelp {

class AnimationPlayer;
class BigTankManager;
class BTUnrelPop;
class ChicketADPop;
class CurtainAnime;
class GachaDetailPop;
class GachaGetPop;
class GachaSharePop;
class Image;
class NewAnimalStage;
class ShowController;
class stage1;
class Text;
struct DxPrize;

// The window with the two capsule machines, one to a tab: the mini machine, with three free plays every five minutes
// (capsule_window_mini.cpp), and the DX machine, which takes tickets (capsule_window_dx.cpp). A prize is booked at the
// press; the play lasts until it has been shown.
class GachaPop : public PopWindow {
public:
    // With the pops that it opens, but for the tutorial and the share pop.
    static GachaPop& build(Node& parent, stage1& st1);

    Handle<Node> UpperUI;

    // ---- The tabs
    Handle<Node> MiniGacha_Click;
    Handle<Node> DxGacha_Click;
    Handle<Node> MiniGachaDisplay;
    Handle<Node> DxGachaDisplay;
    Handle<Node> SelectFrame;
    Handle<Node> Arrow;
    // Off, then on.
    std::array<Handle<Node>, 2> MiniOnOffImg;
    std::array<Handle<Node>, 2> DxOnOffImg;
    Handle<Node> MiniItems;
    Handle<Node> DxItems;

    // ---- Buttons, and the grey faces that lie over them
    Handle<Node> PlayButton;
    Handle<Node> PlayButton_UnSelImg;
    Handle<Node> PlayButton_DX;
    Handle<Node> PlayButton_DX_UnSelImg;
    Handle<Node> ChicketGetButton;
    Handle<Node> DetailButton;

    Handle<Node> ChicketCounter;
    Handle<Text> ChicketCount_CountText;
    Handle<Text> ChicketCountText;

    // ---- The mini machine: at rest, in a play, and what is laid over it while it is empty
    Handle<Node> Hontai;
    Handle<Node> Hontai_Anime;
    Handle<Node> Hontai_Wait;
    Handle<Node> Hontai_WaitAnime;
    Handle<AnimationPlayer> ssRoot_Mini;
    Handle<AnimationPlayer> ssRoot_MiniWait;
    Handle<Node> Mini_ExpImg;
    Handle<Node> MiniGacha_WaitUI;
    Handle<Node> MiniGacha_RGuage;
    Handle<Text> MiniGacha_TimeText;
    Handle<Text> MiniGacha_CountText;
    // Stands in for the cool-down while the other tab is chosen.
    Handle<Node> MiniGacha_ExpText;
    Handle<Node> MiniResultObj;
    // By MiniPrize.
    std::array<Handle<Node>, 3> MiniResultImgs;
    Handle<Text> MiniResultCnt;

    // ---- The DX machine
    Handle<Node> DX_Hontai;
    Handle<Node> DX_Hontai_Anime;
    Handle<Node> DX_Hontai_Unrel;
    Handle<NewAnimalStage> DX_Hontai_Anime_New2;
    // The machine, its usual capsule, a new animal's capsule, and that animal.
    Handle<AnimationPlayer> ssRoot_DX;
    Handle<AnimationPlayer> ssRoot_DX_Def;
    Handle<AnimationPlayer> ssRoot_DX_New;
    Handle<AnimationPlayer> ssRoot_DX_New2;
    Handle<Node> DX_ExpImg;
    Handle<Node> DX_ExpImg_Def;
    Handle<Node> DX_ExpImg_Unrel;
    Handle<Node> UnlockCount;
    Handle<Text> UnlockCountText;
    // The animal that comes next, and how many more kinds it asks for.
    Handle<Text> DX_Title;
    Handle<Image> DX_Img;
    Handle<Node> DX_New;
    Handle<Node> DX_Next;
    Handle<Node> NokoriCntObj;
    Handle<Text> NokoriCntObj_Text;
    // No theme is left for the main tank, and none for the small tanks.
    Handle<Node> DX_CompMark1;
    Handle<Node> DX_CompMark2;

    // ---- A new animal's panel
    Handle<Node> NewPop;
    Handle<Node> NewPop_PopItems;
    Handle<Text> NewPop_NameText;
    Handle<Text> NewPop_SubNameText;
    Handle<Text> NewPop_DetailsText;
    Handle<Text> NewPop_AbiText;
    Handle<Node> NewPop_CloseButton;
    // It shares nothing and stays hidden; `ShareButton` is the one that works.
    Handle<Node> NewPop_ShareButton;
    Handle<Node> ShareButton;

    Handle<GachaGetPop> gachaGetPop;
    Handle<GachaDetailPop> detailPop;
    Handle<GachaSharePop> sharePop;
    Handle<PopWindow> tutorialPop;
    Handle<ChicketADPop> chicketADPop;
    Handle<BTUnrelPop> unrelPop;
    Handle<CurtainAnime> curtainAnime;
    Handle<BigTankManager> bigTankManager;
    Handle<ShowController> showCtrl;
    Handle<stage1> stg1Obj;

    bool isPlaying = false;

    // Refused during a play.
    void CloseWindow() override;
    void OnCloseButton() override;
    void DispChange(bool toMini);
    // Ends a play that gave a theme or a duplicate.
    void CloseGachaGetPopProc();

protected:
    void setUp() override;
    void onOpening() override;
    void onClosing() override;
    void onStep() override;

private:
    void OnTouchMiniGacha();
    void OnTouchDxGacha();
    void OnPlayButton();
    void OnChicketGetButton();
    void OnChicketADPopClose();
    void callbackUserData_Mini(const std::string& text);
    void callbackUserData_DX_New2(const std::string& text);
    void showDxLock();
    void restMachines();
    void showTicketCount();
    void offerPlayOrTickets();
    static void dismissExplanation(Node& explanation);

    void RefleshMiniGacha();
    void startMiniPlay();
    void playMini();
    void stepCoolDown();
    void stepMiniPlay();
    void StartMiniResultAnime();

    void RefreshDX();
    void showNextAnimal();
    void SetUnlockCnt();
    std::vector<int>& themesLeft();
    void startDxPlay();
    // Books the prize; true if it is a new animal.
    bool playDX(const DxPrize& prize);
    void bookTheme(int position);
    void bookNewAnimal(int animal);
    void stepDxPlay();
    void revealNewAnimal();
    void OnNewPop_CloseButton();
    void OnNewPop_ShareButton();
    void OnShareButton();
    void OnDetailButton();
    void SharePopCloseListener();

    bool isDispMini = false;
    bool isMiniEmpty = false;
    bool isWaitPlay = false;
    Sequence seq;

    // Both are decided on first need and then hold for the scene.
    std::optional<bool> isDXable;
    std::optional<std::vector<int>> availThemeList;
    bool isNewAnimeFlg = false;
    bool isDispGachaGetPop = false;
    // A new animal was won since the window opened.
    bool isFirstGet = false;
    // The last new animal; 0 before the first.
    int shareIdx = 0;
};

} // namespace kelp
