#pragma once

#include "engine/tasks/event.h"
#include "frame/list_row.h"
#include "management/animal_pictures.h"
#include "management/levelling.h"

namespace kelp {

class Scroll2;
class UpGradeWindowMng;
class stage1;

// Chooses all tanks or one group of them. The arrows step on from the group last chosen, also while All is selected.
class SortTankItem : public Component {
public:
    static SortTankItem& build(Node& parent, Vec2 at);

    Handle<Node> AllButton;
    Handle<Node> RankButton;
    Handle<Node> LeftButton;
    Handle<Node> RightButton;
    Handle<Image> RankMark;
    // The unselected looks.
    Handle<Node> AllButton_Cover;
    Handle<Node> RankButton_Cover;

    // With the group, from 0, or -1 for all.
    Event<int> Changed;

    void ResetRank() { SetRank(-1, true); }
    // With `isInit`, All also puts the group button back to the first group.
    void SetRank(int rankIn, bool isInit);

protected:
    void onWake() override;

private:
    int lastSetRank = 0;
};

// The Tanks tab: the open small tanks, each with its animals.
class TankTabObj : public Component {
public:
    // Also builds the filter, and sets the window's links.
    static TankTabObj& build(Node& parent, UpGradeWindowMng& window, stage1& st1);

    Handle<Scroll2> iScroll;
    Handle<SortTankItem> sortTankItem;
    // Shown in place of an empty list.
    Handle<Node> NoTankItem;
    // Fills the room below a short one.
    Handle<Node> FishingHint;

    void Refresh();
    void RankChangedListener(int changedRank);
    int GetTankIDByIndex(int index) const { return dispTankIDs.at(index - 1); }

protected:
    void onWake() override;

private:
    int dispRank = -1;
    // Gathered once: tanks open only at sea, after which the floor is loaded anew.
    std::optional<std::vector<int>> releasedTankIDs;
    std::vector<int> dispTankIDs;
};

// One animal of a tank.
class TankFishItem : public LevellingCell {
public:
    static TankFishItem& build(Node& parent, Vec2 at);

    Handle<Image> CharaImage;
    Handle<Image> RankMark;
    StockDigits stock;

    void SetFishType(int type);
};

// One tank: its name, level and income above its animals.
class TankManageItem : public Component {
public:
    static TankManageItem& build(Node& parent, Vec2 size);

    Handle<stage1> st1Obj;
    Handle<Text> TankNameText;
    Handle<Text> RankText;
    Handle<Text> MoneyText;
    std::vector<Handle<TankFishItem>> tankFishItems;
    // The faces below and at the top tank level. Tank levels are not for sale, so the layout keeps both out of sight.
    Handle<Node> BaseBG;
    Handle<Node> MaxItem;
    Handle<Text> RUB_PluText;

    void SetTankID(int tankIDIn);
    void UpdateTankLUUI();

    // For a button that asks for the next tank level.
    void OnRankUpButtonDown();
    void OnRankUpButtonOut() { press.reset(); }
    void OnRankUpButtonUp();

protected:
    void onEnable() override;
    void onDisable() override;

private:
    int tankID = -1;
    int curTankRUCost = 0;
    std::optional<ListPress> press;
};

// A row of the list.
class TankManageLineItem : public Component, public INode {
public:
    Handle<UpGradeWindowMng> ugMng;
    Handle<TankManageItem> Small1;

    void OnUpdateData(int index, int Range) override;
    void SetMyData(int index);
};

} // namespace kelp
