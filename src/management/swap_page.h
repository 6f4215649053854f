#pragma once

#include "frame/list_row.h"
#include "ui/pop_window.h"

namespace kelp {

class FishChangePop;
class Image;
class MyInfiniteScroll;
class TankContainer;
class TankManagePop;
class Text;

// A small-tank animal's picture and figures, read anew at each filling.
class AnimalView : public Component {
public:
    Handle<Image> FishImage;
    Handle<Image> RankMark;
    Handle<Text> MoneyText;
    // A view has all three of these or none.
    Handle<Text> NameText;
    Handle<Text> LevelText;
    Handle<Text> CountText;

    std::string_view countPrefix;
    std::string_view incomeSuffix;

    void SetFishType(int type);

protected:
    int fishType = -1;
};

// An animal of the tank, on the left of the swap page.
class FCPLeftItem : public AnimalView {
public:
    Handle<Node> SelectCover;
};

// A row of the candidates, on the right.
class FishChangeItem : public AnimalView, public INode {
public:
    Handle<Node> SelectButton;
    Handle<FishChangePop> parentPop;

    void OnUpdateData(int index, int Range) override;

protected:
    void onWake() override;
};

// One of the two animals in the decision pop.
using ChangeDecideItem = AnimalView;

// Asks before two animals exchange their tanks.
class ChangeDecidePop : public PopWindow {
public:
    ChangeDecidePop() { closeSound = {}; }

    Handle<Node> DecideButton;
    Handle<ChangeDecideItem> itemA;
    Handle<ChangeDecideItem> itemB;
    Handle<FishChangePop> fcPop;
    Handle<TankContainer> tc;

    void SetTargetFishTypes(int curTypeIn, int changeTypeIn);

protected:
    void setUp() override;

private:
    void ChangeFishSetTanks();

    int curType = -1;
    int changeType = -1;
};

// The tank pop's swap page: the tank's animals beside every other animal that is owned.
class FishChangePop : public Component {
public:
    // It is too wide to follow the tank.
    static constexpr Vec2 screenPlace{0.0f, -195.0f};

    // Hidden, as a page of `owner`.
    static FishChangePop& build(TankManagePop& owner, TankContainer& tanks);

    Handle<TankManagePop> tmPop;
    Handle<ChangeDecidePop> cdPop;
    Handle<Node> CloseButton;
    std::vector<Handle<FCPLeftItem>> leftItems;
    Handle<MyInfiniteScroll> iScroll;
    // Takes the place of an empty list.
    Handle<Node> NoneText;

    void InitItems(int currentFishTypeIn, std::vector<int> curFishTypesIn, int tankID);
    // Rows count from 1.
    int GetTypeByIndex(int index) const { return targetTypes.at(static_cast<std::size_t>(index - 1)); }
    void ShowChangeCompPop(int fishType);
    void SetFishChanged();
    // Back to the tank pop's first page.
    void CloseWindow();

protected:
    void onWake() override;

private:
    void select(std::size_t index);
    void RefreshItems();

    int targetTankID = -1;
    std::vector<int> curFishTypes;
    std::size_t selectIndex = 0;
    std::vector<int> targetTypes;
};

} // namespace kelp
