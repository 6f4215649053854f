// The developers' tools for tuning the game's pace.

#include "data/status_manager.h"

#include "data/pro.h"
#include "data/save/save_table.h"
#include "data/status/numbers.h"
#include "engine/core/log.h"
#include "frame/util.h"

#include <fmt/ranges.h>
#include <numeric>

namespace kelp {
namespace {

// The state of a play-test at the end of stage 16.
namespace snapshot {

using Type = Pro::ACHIEVEMENT_TYPE;

// One row of the snapshot per rank. The row holds no rank number; its place in RANKS gives that.
struct Rank {
    int grade;
    int level;
    // The total for the whole rank, which setAnimals spreads evenly over its ten kinds.
    int animals;
};

// The order matters: setAnimals counts the rows from 1, so the first is rank 1 and the last rank
// 10.
constexpr Rank RANKS[] = {{10, 100, 202}, {10, 100, 231}, {10, 100, 212}, {10, 100, 254}, {9, 100, 462},
                          {7, 100, 692},  {5, 100, 657},  {5, 100, 934},  {3, 100, 617},  {2, 71, 245}};
constexpr std::pair<Type, int> ACHIEVEMENTS[] = {{Type::BIG_FISH_COUNT, 19}, {Type::BUS_REWARD, 40},
                                                 {Type::FISHING, 400},       {Type::FISH_COUNT, 100},
                                                 {Type::MINI_GACHA, 150},    {Type::SHOW, 120}};
constexpr int ACHIEVEMENT_STEP = 10;
// The plays of stages 1 to 16, in order. The length also decides how many stages setFishing
// releases.
constexpr int STAGE_PLAYS[] = {25, 30, 60, 30, 50, 50, 40, 110, 80, 100, 100, 90, 140, 70, 90, 10};
constexpr int FISHING_LEVEL = 110;
// The sum of STAGE_PLAYS, kept by hand. It is only logged, since the test log adds up the stage
// counters itself.
constexpr int FISHING_PLAYS = 1075;
constexpr int DX_CAPSULE_PLAYS = 106;
constexpr int MAIN_TANK_ANIMALS = 19;
constexpr int SOUVENIRS = 50;

// The setters ignore their daily flag and pick the slot by type alone, so the zeroing has to come
// first: run second, it would wipe any listed type whose value is 0 to 5.
void setAchievements(StatusManager& status) {
    for (int daily = 0; daily <= 5; ++daily) {
        status.SetAchievementValue(true, 0, static_cast<Type>(daily));
        status.SetAchievementStep(true, static_cast<Type>(daily), 0);
    }
    for (const auto& [type, count] : ACHIEVEMENTS) {
        status.SetAchievementStep(false, type, ACHIEVEMENT_STEP);
        status.SetAchievementValue(false, count, type);
    }
}

// Brings ranks, tanks and stages down to a bare start, so that nothing of the current save shows
// through where the snapshot sets no value. It must run before setAnimals and setFishing, which
// overwrite parts of it.
void clearProgress(StatusManager& status) {
    status.setMoney(0);
    status.setSmoney(0);
    status.setChicket(0);
    for (int rank = 1; rank <= Pro::RANK_NUM; ++rank) {
        status.SetRankGrade(rank, 1);
        for (int kind = firstKindOfRank(rank); kind <= lastKindOfRank(rank); ++kind) {
            status.setCharStock(kind, 0);
            status.setCharSteps(kind, 1);
        }
    }
    // Only levels above 0 count as open, so a tank at -1 adds nothing to the heart coin unit.
    for (int tank = 1; tank <= Pro::TANK_NUM; ++tank)
        status.SetTankLevel(tank, -1);
    // Stage 1 is left out here; setFishing releases it along with the others.
    for (int stage = 2; stage <= Pro::FISHING_STAGE_NUM; ++stage)
        status.SetFishingStageStat(stage, Pro::FSTAGE_STAT::LOCKED);
}

void setAnimals(StatusManager& status) {
    int rank = 0;
    for (const auto& [grade, level, animals] : RANKS) {
        logDebug("rank{} grade={} level={} count={}", ++rank, grade, level, animals);
        status.SetRankGrade(rank, grade);
        for (int kind = firstKindOfRank(rank); kind <= lastKindOfRank(rank); ++kind) {
            const int tank = Pro::Instance().GetDefaultFishSetTankID(kind);
            // Integer division drops the remainder: 202 animals give each of the ten kinds 20, so
            // the rank ends up with 200.
            status.setCharStock(kind, animals / 10);
            status.setCharSteps(kind, level);
            status.SetFishSetTank(kind, tank);
            status.SetTankLevel(tank, 2);
            status.SetTankCleanTime(tank, 120);
            status.SetTankCleanedTime(tank, MyUtil::GetMsec());
        }
    }
}

void setFishing(StatusManager& status) {
    status.SetFishingLevel(FISHING_LEVEL);
    logDebug("fishingLevel={} fishingCnt={}", FISHING_LEVEL, FISHING_PLAYS);
    int stage = 0;
    for (const int plays : STAGE_PLAYS) {
        logDebug("stage{} count={}", ++stage, plays);
        status.SetFishingStagePlayCnt(stage, plays);
        status.SetFishingStageStat(stage, Pro::FSTAGE_STAT::RELEASED);
    }
    // The loop leaves stage at 16, so this marks stage 17, the next one to be released.
    status.SetFishingStageStat(stage + 1, Pro::FSTAGE_STAT::UNRELEASED);
}

void setCollections(StatusManager& status) {
    status.SetDxGachaPlayCnt(DX_CAPSULE_PLAYS);
    logDebug("gachaCnt={}", DX_CAPSULE_PLAYS);
    for (int kind = 1; kind <= Pro::BFISH_NUM; ++kind)
        status.setBCharStock(kind, kind <= MAIN_TANK_ANIMALS ? 1 : 0);
    // Items past the fiftieth get 0 rather than -1. Neither adds to the bonus, but -1 is the state
    // that unlockOwnedSouvenirs still has to lift to 0.
    for (int item = 1; item <= Pro::BONUS_ITEM_NUM; ++item)
        status.SetBonusItemStat(item, item <= SOUVENIRS ? 1 : 0);
}

} // namespace snapshot

// The income comes from GetRankSpec, which reckons with tank level 1 throughout, so the cells need
// not add up to the total income in the same log line.
std::string rankCell(const StatusManager& status, int rank) {
    int topLevel = 0;
    std::int64_t animals = 0;
    for (int kind = firstKindOfRank(rank); kind <= lastKindOfRank(rank); ++kind) {
        // Kinds without stock are passed over because their steps can still be 1; a rank with no
        // animals therefore shows Lv0.
        if (status.getCharStock(kind) > 0) {
            topLevel = std::max(topLevel, status.getCharSteps(kind));
            animals += status.getCharStock(kind);
        }
    }
    return fmt::format("R{} Lv{} {}匹 {}/秒", status.GetRankGrade(rank), topLevel, animals,
                       MyUtil::getMoneyFormatL5(status.GetRankSpec(rank, 0)));
}

} // namespace

void StatusManager::AddTestLog(std::string_view type) {
    // The line is built before it is added, so it carries the number of lines already there: the
    // first after a lone heading is number 1.
    myData.testLogs.push_back(createTestLogStr(type));
}

std::string StatusManager::createTestLogStr(std::string_view type) {
    // Refreshes _PERSEC_MONEY and the bonus that rankCell's incomes are multiplied by; without it
    // the line could show figures from before the last change.
    calcTotalSpec();
    std::vector<std::string> ranks;
    for (int rank = 1; rank <= Pro::RANK_NUM; ++rank)
        ranks.push_back(rankCell(*this, rank));
    std::vector<int> plays;
    for (int stage = 1; stage <= Pro::FISHING_STAGE_NUM; ++stage)
        plays.push_back(GetFishingStagePlayCnt(stage));

    // Ranks and stages each spread over one tab-separated column apiece, so the column count
    // follows RANK_NUM and FISHING_STAGE_NUM. The sum starts from a 64-bit zero to keep large play
    // counts from overflowing an int.
    return fmt::format("{}\t{}\t{}回\t{}\t{}\t{}レベル\t{}\t{}\t{}", myData.testLogs.size(), type, testHouchiCnt(),
                       MyUtil::getMoneyFormatL5(_PERSEC_MONEY), fmt::join(ranks, "\t"), FishingLevel(),
                       std::accumulate(plays.begin(), plays.end(), std::int64_t{0}), fmt::join(plays, "\t"),
                       DxGachaPlayCnt());
}

std::string StatusManager::GetLogStr() const {
    std::string text;
    for (const std::string& line : myData.testLogs)
        text += line + '\n';
    return text;
}

// Plays out sec seconds of absence by adding them to both idle counters and taking them off the
// cool-downs.
void StatusManager::testHouchi(int sec) {
    // With the stamp at the present, applyHouchiTime finds next to no time elapsed and does not
    // add the real absence on top.
    now = myData.lastTime = MyUtil::GetMsec();
    myData.video_lastView = myData.clickreward_lastView = 0;
    setHouchiSec(houchi_sec() + sec);
    houchi_sec_s += sec;
    ++myData.testHouchiCnt;
    ++myData.testHouchiCnt2;
    // Multiplied in 64 bits, as an int would overflow beyond 2,147,483 seconds, about 25 days.
    shortenCoolTimes(sec * std::int64_t{1000});
    applyHouchiTime(); // credits nothing, but caps the pool
}

// Reads no string: the values are the snapshot's constants. Clearing comes before filling, and the
// income is worked out last, from the finished state.
void StatusManager::LoadDataByString() {
    snapshot::setAchievements(*this);
    snapshot::clearProgress(*this);
    snapshot::setAnimals(*this);
    snapshot::setFishing(*this);
    snapshot::setCollections(*this);
    calcTotalSpec();
}

void StatusManager::ResetStats() {
    logDebug("ResetStats");
    // The new record goes straight to the save table while myData stays as it is, so the running
    // game does not change.
    MyData fresh = MyData::NewSave(now);
    // Adds the heading for the capsule play count, the last column of createTestLogStr. The first
    // log line must exist, as front() needs one.
    fresh.testLogs.front() += "\tDXガチャ回数";
    fresh.writeAsNewSave(so->data, {"openningPlayFlg", "isShowAvail", "showCoolTime", "acceTutFlg"});
    so->data["showStartTime"] = std::int64_t{0};
    so->flush();
}

} // namespace kelp
