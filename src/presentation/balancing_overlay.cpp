/*
 * Plays the game in fast-forward for tuning: one button skips two hours of idle time, another runs
 * a batch of casts without showing them. Unless isTimeOnly is set, the two take turns through
 * Pro's TestFishingCnt: a skip is refused while it is zero, a trip raises it, and the visit
 * simulated by the next skip clears it again. Gains go into the same StatusManager singleton that
 * the game uses, so each press changes real progress.
 */
#include "presentation/balancing_overlay.h"

#include "data/pro.h"
#include "data/status_manager.h"
#include "engine/common.h"
#include "fishing/catch_booking.h"
#include "fishing/fishing_field.h"
#include "fishing/level_item.h"
#include "floor/heart_coins.h"
#include "floor/stage1.h"
#include "floor/tank_container.h"
#include "frame/click_bindings.h"
#include "frame/scene_controller.h"
#include "management/rewards.h"
#include "platform/folders.h"
#include "platform/share_sheet.h"

#include <algorithm>

namespace kelp {

namespace {

using Achievement = Pro::ACHIEVEMENT_TYPE;

constexpr int skipSeconds = 7200;
constexpr int skipsInADay = 3;

// Turns the per-second heart coin rate into a lump sum and drops the fraction: at 0.33 a second, 2
// minutes give 39.6, so 39 coins are granted.
void grantHeartCoinsOfMinutes(float minutes) {
    grantReward(RewardKind::SUB_MONEY, std::trunc(StatusManager::Instance()._PERSEC_SMONEY * minutes * 60));
}

void simulateMiniCapsule() {
    // One draw picks one prize: 65% heart coins, 25% a rod, and the remaining 10% a ticket. The
    // limits are cumulative, so changing one shifts the share of the branch after it too.
    const float draw = randomFloat();
    if (draw < 0.65f) {
        logDebug("ミニガチャ：ハートコイン");
        grantHeartCoinsOfMinutes(2);
    } else if (draw < 0.9f) {
        logDebug("ミニガチャ：金つり");
        grantReward(RewardKind::SP_ROD, 1);
    } else {
        logDebug("ミニガチャ：チケット");
        grantReward(RewardKind::CHICKET, 1);
    }
    StatusManager::Instance().AddAchievementValue(1, Achievement::DAILY_MINI_GACHA);
    StatusManager::Instance().AddAchievementValue(1, Achievement::MINI_GACHA);
}

// What a player does on each visit: three mini capsules and a show.
void simulateVisit() {
    StatusManager& sm = StatusManager::Instance();
    sm.SetGachaCoolTime(static_cast<std::int64_t>(Pro::MINI_COOL_TIME));
    for (int play = 0; play < 3; ++play)
        simulateMiniCapsule();
    // Forty minutes of income, 2400 times the per-second rate, stand for the show.
    sm.setMoney(sm.money() + sm._PERSEC_MONEY * 60 * 40);
    sm.AddAchievementValue(1, Achievement::DAILY_SHOW);
    sm.SetFishingTutorialFlg(Pro::FISHING_TUTORIAL_SKIPPED);
    // Uses up the fishing trip, so the next full skip is refused until TestFishing has run again.
    Pro::Instance().TestFishingCnt = 0;
}

void simulateDailyRewards() {
    logDebug("3回に1回 デイリー回復 + バス + ハートコイン");
    StatusManager& sm = StatusManager::Instance();
    sm.setMoney(sm.money() + sm.GetRewardMoneyValue());
    sm.AddAchievementValue(1, Achievement::DAILY_BUS_REWARD);
    sm.AddAchievementValue(1, Achievement::BUS_REWARD);
    grantHeartCoinsOfMinutes(30);
}

} // namespace

void TestUI::onWake() {
    bindClick(this, Houchi2HButton, &TestUI::OnClickButton);
    bindClick(this, SmoneyButton, &TestUI::OnSMoneyButton);
    bindClick(this, RewardButton, &TestUI::OnRewardButton);
    bindClick(this, InterButton, &TestUI::InterstitialShow);
    bindClick(this, TestFButton, &TestUI::TestFishing);
}

void TestUI::showCounts() {
    const StatusManager& sm = StatusManager::Instance();
    TestCountText->setText(fmt::format("{},{}", sm.testHouchiCnt(), sm.testHouchiCnt2()));
}

void TestUI::OnSMoneyButton() {
    shareSheet().share({StatusManager::Instance().GetLogStr(), "", {}});
}

void TestUI::OnRewardButton() {
    StatusManager::Instance().SetHouchiSecS(skipSeconds);
    st1Obj->smoneyM->SetHouchiSmoney(st1Obj->tc->posList);
}

void TestUI::InterstitialShow() {
    SceneController::Instance().ShowInterNow("TestUI");
}

void TestUI::PlayReword() {
    video.play("TestUI", [] {});
}

// A failed write is only logged; the caller is not told.
void TestUI::textSave(const std::string& txt) {
    const std::filesystem::path path = dataFolder() / "LogData.txt";
    if (!replaceFile(path, txt + '\n'))
        logError("{} could not be written", path.string());
}

// ---- The two-hour skip

void TestUI::OnClickButton() {
    // In time-only mode a skip needs no trip before it.
    if (!isTimeOnly && Pro::Instance().TestFishingCnt == 0)
        return;
    StatusManager& sm = StatusManager::Instance();
    sm.testHouchi(skipSeconds);
    st1Obj->preStageName.clear();
    // At most one coin for every two drop positions, however many are due: with 25 positions and
    // 30 coins due, integer division allows 12.
    const int coins = std::min(static_cast<int>(st1Obj->tc->posList.size() / 2), sm.GetHouchiSmoneyCnt());
    grantReward(RewardKind::SUB_MONEY, static_cast<double>(sm.smoneyGetUnit) * coins);

    if (!isTimeOnly)
        simulateVisit();
    // Passes on counts such as 3, 6 and 9, so three skips stand for one day. The daily
    // achievements are refreshed before the daily rewards add to them.
    if (sm.testHouchiCnt() % skipsInADay == 0) {
        sm.refreshDailyAchievements();
        if (!isTimeOnly)
            simulateDailyRewards();
        st1Obj->ShowLogboPop();
    }
    showCounts();
}

// ---- Simulated fishing

void TestUI::TestFishing() {
    Pro& pro = Pro::Instance();
    StatusManager& sm = StatusManager::Instance();
    if (isTimeOnly || pro.TestFishingCnt > 0)
        return;

    // Walks down from the highest stage to the first released one. Stage 1 is the fallback and is
    // taken without a check.
    int stageNo = Pro::FISHING_STAGE_NUM;
    while (stageNo > 1 && sm.GetFishingStageStat(stageNo) != Pro::FSTAGE_STAT::RELEASED)
        --stageNo;
    // Reads the stock afresh on each call, so the same test serves before and after the casts. A
    // stage with no fish to get counts as complete both times and logs nothing.
    const auto isComplete = [&] {
        return std::ranges::all_of(pro.GetGettableFishList(stageNo), [&](int id) { return sm.getCharStock(id) > 0; });
    };

    const bool wasComplete = isComplete();
    simulateCasts(stageNo);
    ++pro.TestFishingCnt;
    if (!wasComplete && isComplete())
        sm.AddTestLog(fmt::format("釣り場{}コンプ", stageNo));
    SceneController::Instance().toScene("Stage1");
}

void TestUI::simulateCasts(int stageNo) {
    StatusManager& sm = StatusManager::Instance();
    const int stageLevel = Pro::Instance().GetFStageReqLevel(stageNo);
    if (!field)
        field = FishingFieldManager::build(node());
    sm.SetFishingTutorialFlg(Pro::FISHING_TUTORIAL_SKIPPED);

    // The very first trip, before any skip has been counted, is half as long.
    const int casts = sm.testHouchiCnt() != 0 ? 10 : 5;
    // Over ten casts playCount runs 0, 1, 2, 3, 4, 5, 1, 2, 3, 4: zero comes up only on the first
    // cast.
    for (int cast = 0, playCount = 0; cast < casts; ++cast, playCount = playCount % 5 + 1) {
        // Level and play count are read again for each cast, because the end of the loop changes
        // both.
        const int level = sm.FishingLevel();
        const int plays = sm.GetFishingStagePlayCnt(stageNo);
        // A newcomer's first two casts are made with the tutorial's golden rods.
        const int effectiveLevel = level + (stageNo == 1 && plays < 2 ? 5 : 0);
        field->SetFish(stageNo, stageLevel, effectiveLevel, playCount, cast > 0);
        field->TestFishing(stageNo, stageLevel, effectiveLevel);
        // Booked with the true level, without the newcomer's bonus of 5, and before the field is
        // reset for the next cast.
        CastBooking().book(stageNo, field->GetHitFishTypes(), level - stageLevel);
        field->ResetStat();
        sm.SetFishingStagePlayCnt(stageNo, plays + 1);

        // Every level of one cast costs what the first does. Like the fishing scene, it stops at the highest level.
        const int needed = std::max(Pro::Instance().GetFishingNextExp(level), 1);
        // With 250 experience and 100 needed, two levels are gained and 50 experience stays. At
        // the highest level the difference is 0, so nothing is spent and experience goes on piling
        // up.
        const int levels = std::min(sm.FishingExp() / needed, FishingLevelItem::highestLevel - level);
        sm.SetFishingLevel(level + levels);
        sm.SetFishingExp(sm.FishingExp() - levels * needed);
    }
}

// Empty until the first simulated trip has built the field.
std::vector<int> TestUI::GetHitFishTypes() const {
    return field ? field->GetHitFishTypes() : std::vector<int>();
}

} // namespace kelp
