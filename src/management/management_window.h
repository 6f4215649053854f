#pragma once

#include "engine/scene/node.h"

#include <array>

namespace kelp {

class AttentionMarkM;
class AttentionMarkS;
class BigTankManager;
class BigTankTab;
class CharaTabObj;
class ClassManageItem;
class CurtainAnime;
class OmiyageTabObj;
class PopWindow;
class ShowItem;
class SortItem;
class SortTankItem;
class TankTabObj;
class Text;
class stage1;

// The four-tab window where money and heart coins are spent. It slides in over the floor, and when it closes it applies
// whatever was changed about the main tank meanwhile.
class UpGradeWindowMng : public Component {
public:
    enum Tab { FishTab, TanksTab, MainTankTab, SouvenirsTab, tabCount };

    // With the training pop above it.
    static UpGradeWindowMng& build(Node& parent, stage1& st1);

    Handle<Node> BG;
    Handle<Node> PopItems;
    Handle<Node> CloseButton;
    // What a tall screen moves. The tabs' lists grow to match.
    Handle<Node> UpperItems;
    Handle<Node> LowerItems;
    Handle<Node> InnerBG;
    Handle<Node> btTab_Header;
    Handle<Node> omiyageTab_Header;

    Handle<Text> PopItems_LI_MMoneyText;
    Handle<Text> PopItems_LI_PerSText;
    Handle<Text> PopItems_LI_SMoneyText;
    Handle<Text> PopItems_LI_ChicketText;
    Handle<Text> PopItems_LI_DiaText;

    // The large tab and its two faces; the filters and the rank header hang from the first.
    Handle<Node> MainTab;
    Handle<Node> MainTab_Tab1;
    Handle<Node> MainTab_Tab2;
    std::array<Handle<Node>, tabCount - 1> SubTabs;
    // The bodies of the tabs.
    std::array<Handle<Node>, tabCount> TabuObjs;
    Handle<AttentionMarkS> attentionMarkS;
    Handle<AttentionMarkM> attentionMarkM;

    Handle<CharaTabObj> charaTab;
    Handle<SortItem> sortItem;
    Handle<ClassManageItem> classManageItem;
    Handle<TankTabObj> tankTab;
    Handle<SortTankItem> sortTankItem;
    Handle<BigTankTab> bgTab;
    Handle<OmiyageTabObj> omiyageTab;

    Handle<BigTankManager> bigTankManager;
    Handle<CurtainAnime> curtainAnime;
    Handle<ShowItem> showItem;
    Handle<PopWindow> showStopPop;
    Handle<PopWindow> gachaPop;

    // While it slides, it ignores requests to open or close.
    bool isPopAnimationNow = false;

    bool isOpen() const { return node().isShown(); }
    void ShowWindow();
    void ShowWindowWithBT();
    // `isFirst` is false once the player has been asked about the show.
    void CloseWindow(bool isFirst);
    void ShowStopResultApply(bool isYes);
    void CheckShowStop();
    void ToGachaPop();

    void SetMainTab(int targetIdx);
    void SetSabTab(int idx, int tabIdx);
    // The whole shift, not a step: it may be called again.
    void SetAdjY(float adjY);
    void UpdateMoneyDisplay();

    int GetFishTypeByIdx(int idx) const;
    int GetTankIDByIdx(int idx) const;

protected:
    void onWake() override;
    void onStep() override;

private:
    struct MainTankSetting {
        std::array<int, 2> animals;
        std::array<int, 2> companions;
        int theme;
        std::array<int, 3> accessories;

        static MainTankSetting current();
        bool operator==(const MainTankSetting&) const = default;
    };

    void OnSubTab(int slot);
    void redrawMainTank();

    int curIndex = FishTab;
    // Seconds towards the next refresh of the amounts.
    double deltaTime = 0;
    float appliedAdjY = 0.0f;
    MainTankSetting atOpening{};
};

} // namespace kelp
