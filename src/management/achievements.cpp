/*
 * Lists the goals that still have a step to collect, and pays them out. The goals table gives
 * order and wording, while counters and steps live in StatusManager and are read anew at each
 * query. RefreshDatas turns the table into achievementList, whose entries the recycled rows fetch
 * by number. A row's button passes its goal and displayed reward to collect, which pays, advances
 * the step and rebuilds the list.
 */
#include "management/achievements.h"

#include "data/pro.h"
#include "data/status_manager.h"
#include "engine/common.h"
#include "frame/recycled_list.h"
#include "ui/amounts.h"
#include "ui/widgets.h"

#include <algorithm>

#include <fmt/ranges.h>

namespace kelp {

namespace {

using enum GameConstants::ACHIEVEMENT_TYPE;

// The fixed part of a goal. type is unique in the table, as rows find their wording by it alone;
// isDaily selects the counter, the number of steps and the source of the target.
struct Goal {
    GameConstants::ACHIEVEMENT_TYPE type;
    bool isDaily;
    std::string_view title;
    // A format that may use the target.
    std::string_view detail;
    // Name of the sprite shown beside the title.
    std::string_view mark;
};

// In the order of the list.
constexpr Goal goals[] = {
    {DAILY_BUS_REWARD, true, "Day Tour", "Call in a day tour: ×{}", "hud_bus"},
    {DAILY_MINI_GACHA, true, "Capsule Use", "Use the Pellin Capsule: ×{}", "hud_capsule"},
    {DAILY_SHOW, true, "Main Attraction", "Perform a main tank show: ×{}", "goal_star"},
    {DAILY_FISHING, true, "Mini Fishing", "Go fishing: ×{}", "goal_fishing"},
    {DAILY_ALL, true, "Goal Accomplished", "Complete all Daily Goals", "goal_star"},
    {BUS_REWARD, false, "Day Tour", "Call in a day tour: ×{}", "hud_bus"},
    {MINI_GACHA, false, "Capsule Use", "Use the Pellin Capsule: ×{}", "hud_capsule"},
    {SHOW, false, "Main Attraction", "Perform a main tank show: ×{}", "goal_star"},
    {FISHING, false, "Mini Fishing", "Go fishing: ×{}", "goal_fishing"},
    {FISH_COUNT, false, "Fish Master", "Animal types caught fishing: ×{}", "goal_fishing"},
    {BIG_FISH_COUNT, false, "Rare Hunter", "Main tank animal types: ×{}", "goal_star"},
};

// By RewardKind.
constexpr std::array<std::string_view, 5> rewardPictures{"goal_money", "smoneysIcon", "chicketIcon", "icon_gem",
                                                         "spRodIcon"};

// None once the goal has nothing left to collect.
std::optional<AchiveData> nextStepOf(const Goal& goal) {
    AchiveData next{goal.isDaily, goal.type};
    if (next.step() >= (goal.isDaily ? 1 : AchievementCountData::ACHIEVEMENT_RANK_MAX))
        return std::nullopt;
    next.clearValue = goal.isDaily ? Pro::GetAchievementValue_Daily(goal.type)
                                   : Pro::Instance().GetAchievementValue_Total(goal.type, next.step() + 1);
    return next;
}

// kind doubles as the index into rewardPictures, so a new RewardKind needs a picture at the same
// position; at() throws for one beyond the table.
void showReward(Image& picture, float side, Text& amount, RewardKind kind, double value) {
    ui::fitPicture(picture, Sprite::named(rewardPictures.at(static_cast<std::size_t>(kind))), {side, side}, 4.0f);
    amount.setText(kind == RewardKind::MAIN_MONEY ? ui::moneyText(value) : fmt::format("×{}", wholeAmount(value)));
}

} // namespace

// Reads the live value, so isReached can turn true for an entry already in the list, without a
// rebuild.
std::int64_t AchiveData::counter() const {
    return StatusManager::Instance().GetAchievementValue(isDaily, type);
}

// The number of steps already collected, not of those reached: it advances in collect.
int AchiveData::step() const {
    return StatusManager::Instance().GetAchievementStep(isDaily, type);
}

void AchievementItem::onWake() {
    bindClick(this, GetButton, &AchievementItem::OnGetButton, Bubbles::Yes);
}

void AchievementItem::OnUpdateData(int index, int Range) {
    logDebug("setactive{},{}", index, Range);
    // Recycled rows whose index is out of range are hidden and must not fetch data, as
    // GetAchiveData would throw.
    if (showIfInRange(node(), index, Range))
        SetMyData(index);
}

void AchievementItem::SetMyData(int index) {
    data = parentPop->GetAchiveData(index);
    // Dereferenced without a check, because the list entries are built from this same table.
    const Goal& goal = *std::ranges::find(goals, data.type, &Goal::type);
    Daily->setShown(data.isDaily);
    Total->setShown(!data.isDaily);
    Mark->setSprite(goal.mark);
    TitleText->setText(std::string(goal.title));
    // The format is picked at run time, hence fmt::runtime. The DAILY_ALL text has no placeholder
    // and simply ignores the target.
    DetailText->setText(fmt::format(fmt::runtime(goal.detail), data.clearValue));
    CounterText->setText(fmt::format("{}/{}", data.counter(), data.clearValue));

    ClearedItem->setShown(data.isReached());
    const auto missing = static_cast<float>(data.clearValue - data.counter());
    // The bar is shifted left by the missing share of its length: at 3 of 10 it sits at 7 * -158 /
    // 10 = -110.6. A reached goal is pinned at 0, so a counter beyond the target doesn't push the
    // bar past its track.
    ClearGuage->setX(data.isReached() ? 0.0f : missing * -gaugeLength / static_cast<float>(data.clearValue));

    type = Pro::GetAchievementRewardType(data.isDaily, data.type);
    rewardValue = StatusManager::Instance().GetAchievementRewardValue(data.isDaily, data.type, data.step());
    showReward(*RewardImg, 64, *RewardText, type, rewardValue);
}

void AchievementItem::OnGetButton() {
    logDebug("OnGetButton");
    // A press that ends a drag of the list must not collect the reward under the finger.
    if (!parentPop->iScroll->isDragging())
        parentPop->collect(data, type, rewardValue);
}

void AchievementGetPop::SetInfo(RewardKind type, double value) {
    showReward(*ItemImage, 190, *CountText, type, value);
}

// Rebuilds the list before answering, so it is correct even if the pop has never been opened. That
// also updates the rows and may hide the HUD's mark.
bool AchievementPop::IsClearExist() {
    CreateAchievementList();
    // The two vectors serve the log line alone, so they are built only when it is wanted.
    if (wantsDebugLines()) {
        // The goals that wait to be collected, daily and total.
        std::vector<int> daily;
        std::vector<int> total;
        for (const AchiveData& goal : achievementList)
            if (goal.isReached())
                (goal.isDaily ? daily : total).push_back(static_cast<int>(goal.type));
        logDebug("IsClearExist{}{}", daily, total);
    }
    return isAnyReached();
}

const AchiveData& AchievementPop::GetAchiveData(int idx) const {
    logDebug("GetAchiveData{}", idx);
    // Row 1 is entry 0. Row 0 wraps to a huge index, which at() rejects with an exception.
    return achievementList.at(static_cast<std::size_t>(idx - 1));
}

bool AchievementPop::isAnyReached() const {
    return std::ranges::any_of(achievementList, &AchiveData::isReached);
}

// The list follows from the steps alone, so a new day needs nothing of its own.
void AchievementPop::CreateAchievementList() {
    StatusManager::Instance().isDailyRefreshed = false;
    RefreshDatas();
}

void AchievementPop::RefreshDatas() {
    // Rebuilt from scratch in table order, so a finished goal vanishes and the others move up. The
    // scroll's range has to follow the new size, or rows would ask for entries that are gone.
    achievementList.clear();
    for (const Goal& goal : goals)
        if (const std::optional<AchiveData> next = nextStepOf(goal))
            achievementList.push_back(*next);

    iScroll->ResetRange(static_cast<int>(achievementList.size()), true);
    AllDoneItem->setShown(achievementList.empty());
    if (!isAnyReached())
        AchButton_AMark->hide();
}

// `goal` is a copy, because raising a counter may refill the row that it came from.
void AchievementPop::collect(AchiveData goal, RewardKind type, double value) {
    // The open reward pop blocks a second tap. Without this check, a row not yet refilled could
    // pay again, since its old target still counts as reached.
    if (getPop->isOpen() || !goal.isReached())
        return;
    StatusManager& sm = StatusManager::Instance();
    // Collecting a daily goal, not merely reaching it, is what counts towards DAILY_ALL.
    if (goal.isDaily)
        sm.AddAchievementValue(1, DAILY_ALL);
    grantReward(type, value);
    // The step must advance before RefreshDatas, or the goal just paid would be listed again with
    // the same target.
    sm.SetAchievementStep(goal.isDaily, goal.type, goal.step() + 1);
    ShowGetPop(type, value);
    RefreshDatas();
}

void AchievementPop::ShowGetPop(RewardKind type, double value) {
    getPop->SetInfo(type, value);
    getPop->ShowWindow();
}

} // namespace kelp
