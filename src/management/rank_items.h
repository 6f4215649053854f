#pragma once

#include "engine/tasks/event.h"
#include "frame/list_row.h"
#include "ui/hold_button.h"

namespace kelp {

class CharaTabObj;
class GradeUpPop;
class Image;
class Text;

// What the rank list's rows and the rank header both tell of a rank: its stars, its income and the price of its next
// training. It keeps them current while it is visible.
class RankSummary : public Component {
public:
    Handle<Image> RankMark;
    Handle<Image> BaseImage;
    std::vector<Handle<Node>> Stars;
    Handle<Text> MoneyText;
    Handle<Text> CostText;
    // The faces with and without an owned animal.
    Handle<Node> DefItem;
    Handle<Node> NoItem;
    // Inside the first of them: while the rank can be trained, and once it cannot.
    Handle<Node> GradeUpItem;
    Handle<Node> CompItem;

    void Refresh();
    void RefreshColor();

protected:
    void onEnable() override;
    void onDisable() override;

    virtual void showDetails() = 0;
    virtual void showAffordable(bool isAffordable) = 0;

    // From 1; -1 until it is filled.
    int rank = -1;
};

// A row of the rank list. A tap opens the rank's animals.
class RankListItem : public RankSummary, public INode {
public:
    static void build(Node& row, CharaTabObj& tab);

    Handle<CharaTabObj> parentObj;
    Handle<Node> CharaListButton;
    Handle<Text> CountText;
    // Says that the training can be paid for.
    Handle<Node> Mark;

    void OnUpdateData(int index, int Range) override;
    void SetMyData(int index);

protected:
    void onWake() override;
    void showDetails() override;
    void showAffordable(bool isAffordable) override;

private:
    ListPress press;
};

// Steps through the ranks above the animal list, and leads back to the rank list.
class SortItem : public Component {
public:
    static SortItem& build(Node& parent, Vec2 at);

    Handle<CharaTabObj> charaTabObj;
    Handle<Node> BackButton;
    Handle<Node> LeftButton;
    Handle<Node> RightButton;
    // Out of sight: the list is always in ascending order.
    Handle<Node> AlignmentButton;
    Handle<Image> RankMark;

    // With the rank less one, or -1 for all.
    Event<int> Changed;
    Event<int> DirectionChanged;

    void ResetRank();
    void SetRank(int rankIn);
    void OnAlignmentButton() { setDirection(-curDir); }

protected:
    void onWake() override;

private:
    void SetRankImage();
    void stepRank(int by);
    void setDirection(int direction);

    int curDir = 1;
    int rankNum = 1;
    int rank = 0;
};

// The header above the animal list, with the button that opens the rank's training.
class ClassManageItem : public RankSummary {
public:
    static ClassManageItem& build(Node& parent, Vec2 at);

    Handle<SortItem> sortItem;
    Handle<GradeUpPop> gradeUpPop;
    Handle<Text> ClassText;
    Handle<Node> GradeUpButton;

    void ResetRank() { SetRank(0); }
    // With the rank less one, as the filter counts.
    void SetRank(int rankIn);
    void RankChangedListener(int changedRank) { SetRank(changedRank); }

protected:
    void onWake() override;
    void showDetails() override;
    void showAffordable(bool isAffordable) override;

private:
    void OnGradeUpButton();
};

} // namespace kelp
