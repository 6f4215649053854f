#pragma once

#include "frame/list_row.h"
#include "management/rewards.h"
#include "ui/pop_window.h"

namespace kelp {

class AchievementPop;
class Image;
class Scroll2;
class Text;

// A goal that is still open.
struct AchiveData {
    bool isDaily = false;
    GameConstants::ACHIEVEMENT_TYPE type{};
    // The target of its next step.
    int clearValue = 0;

    std::int64_t counter() const;
    int step() const;
    bool isReached() const { return counter() >= clearValue; }
};

// A row of the achievements: one goal, how near it is and what it pays.
class AchievementItem : public Component, public INode {
public:
    // The bar slides this far out of its track when it is empty.
    static constexpr float gaugeLength = 158.0f;

    Handle<AchievementPop> parentPop;
    // The row's two looks.
    Handle<Node> Daily;
    Handle<Node> Total;
    Handle<Image> Mark;
    Handle<Text> TitleText;
    Handle<Text> DetailText;
    Handle<Text> CounterText;
    Handle<Node> ClearGuage;
    Handle<Image> RewardImg;
    Handle<Text> RewardText;
    // Shown once the target is reached; it holds the button.
    Handle<Node> ClearedItem;
    Handle<Node> GetButton;

    void OnUpdateData(int index, int Range) override;

protected:
    void onWake() override;

private:
    void SetMyData(int index);
    void OnGetButton();

    AchiveData data;
    RewardKind type{};
    // As it was when the row was filled, so that what is shown is what is paid.
    double rewardValue = 0;
};

// Shows a reward that has just been paid.
class AchievementGetPop : public PopWindow {
public:
    AchievementGetPop() { closeSound = "CoinSE"; }

    Handle<Image> ItemImage;
    Handle<Text> CountText;

    void SetInfo(RewardKind type, double value);
};

// The daily and the total goals. It also tells the HUD whether a reward is waiting.
class AchievementPop : public PopWindow {
public:
    static AchievementPop& build(Node& parent);

    Handle<Scroll2> iScroll;
    Handle<AchievementGetPop> getPop;
    // On the HUD's button. The HUD shows it and this pop hides it.
    Handle<Node> AchButton_AMark;
    // Takes the place of an empty list.
    Handle<Node> AllDoneItem;

    bool IsClearExist();
    // Rows count from 1.
    const AchiveData& GetAchiveData(int idx) const;
    // Pays, advances the goal and shows the reward. Ignored while the last reward still shows.
    void collect(AchiveData goal, RewardKind type, double value);

protected:
    void onOpening() override { CreateAchievementList(); }

private:
    void CreateAchievementList();
    void RefreshDatas();
    bool isAnyReached() const;
    void ShowGetPop(RewardKind type, double value);

    std::vector<AchiveData> achievementList;
};

} // namespace kelp
