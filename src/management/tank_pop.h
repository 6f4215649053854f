#pragma once

#include "management/animal_pictures.h"
#include "management/levelling.h"
#include "ui/pop_window.h"

namespace kelp {

class FishChangePop;
class TankContainer;
class TankManagePop;
class TankTheme;
class TankThemePop;

// The tank pop's fish tab: one animal of the tank at a time, to level up or to swap.
class FishTabDisplay : public LevellingCell {
public:
    FishTabDisplay() { logsTexts = true; }

    Handle<TankManagePop> tankManagePop;
    Handle<Image> FishImg;
    Handle<Image> RankMark;
    Handle<Text> NameText;
    Handle<Node> LeftButton;
    Handle<Node> RightButton;
    Handle<Node> ChangeButton;
    StockDigits stock;

    // Shows the first of them.
    void SetFishList(std::vector<int> list);

protected:
    void onWake() override;

private:
    void SetIndex(int index);
    void SetFishType(int type);

    std::vector<int> fishList;
    // Counts from 1.
    int curIndex = 1;
};

// Opens below a tapped tank, without a backdrop. One of its three pages shows at a time: the default page with its two
// tabs, the theme chooser or the swap page.
class TankManagePop : public PopWindow {
public:
    static TankManagePop& build(Node& parent, TankContainer& tanks);

    Handle<Node> DefPop;
    Handle<TankThemePop> tankThemePop;
    Handle<FishChangePop> fishChangePop;
    // Stays centred on the screen and holds the area that closes the pop.
    Handle<Node> ClearBG;
    Handle<Node> ClearArea;
    // Keeps fingers off the default page during the tutorial.
    Handle<Node> DefP_Cover;
    // Keeps them off everything while the page changes.
    Handle<Node> PageCover;

    Handle<Node> DefP_TankTab;
    Handle<Node> DefP_TankTab_Sel;
    Handle<Node> DefP_TankTabDisplay;
    Handle<Node> DefP_FishTab;
    Handle<Node> DefP_FishTab_Sel;
    Handle<FishTabDisplay> fishTabDisplay;

    Handle<Text> TankNameText;
    Handle<Text> TankAbiText;
    Handle<TankTheme> themePreview;
    // Opens the theme chooser.
    Handle<Node> DefP_TankTab_DUBtn;

    bool isTutorial = false;
    // Set by the swap page, so that the default page reads the tank again.
    bool isFishChanged = false;

    void SetTankID(int tankID);
    void ShowWindow() override;
    void CloseWindow() override;
    void OnCloseButton() override;

    void SetDefPopTab(bool toTankTab);
    void ShowChangePop();
    void ShowDefPop();

protected:
    void setUp() override;
    void onStep() override;

private:
    void OnTankDUBtn();
    void changePage(Node& next);
    void readAnimals();
    void showTheme();
    void UpdateTankLUUI();

    int targetTankID = -1;
    std::vector<int> fishList;
    // The page that shows or is fading in.
    Handle<Node> curPop;
};

} // namespace kelp
