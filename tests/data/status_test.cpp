/*
 * Drives StatusManager through its setters on a new game or a prepared save, and checks getters,
 * events and stored rows against the tables in Pro. The heart coin formula is tested alone,
 * without an engine. launch() ends the running game before it starts the next, so a test that
 * launches twice works on with the newly returned reference. A save is adjusted before the game
 * reads it, while setters act on the game already running. The expected incomes rest on animal 1
 * earning 1000 a second at its first step.
 */
#include "data/status_fixture.h"

#include "data/heart_coins.h"
#include "frame/value_text.h"

#include <cmath>

namespace kelp {
namespace {

using Status = StatusTest;

// Notes the status's events in the order in which they come.
std::shared_ptr<std::vector<std::string>> recordEvents(StatusManager& status) {
    // The handlers hold copies of the pointer, so the list outlives the test body. That matters
    // because the fixture ends the game only in its destructor, after the test's own variables are
    // gone.
    auto heard = std::make_shared<std::vector<std::string>>();
    status.GradeChanged.subscribe(&status, [=] { heard->push_back("grade"); });
    status.CharaSpecChanged.subscribe(&status, [=](int kind) { heard->push_back(fmt::format("spec {}", kind)); });
    status.BonusItemChanged.subscribe(&status, [=] { heard->push_back("souvenir"); });
    status.AchValChanged.subscribe(&status, [=] { heard->push_back("achievement"); });
    status.TankLevelChanged.subscribe(&status, [=](int tank) { heard->push_back(fmt::format("tank {}", tank)); });
    status.GemChanged.subscribe(&status, [=] { heard->push_back("gem"); });
    return heard;
}

TEST_F(Status, AmountsStayWithinTheirBounds) {
    StatusManager& status = launch();
    // The order counts: NaN is ignored, so the 7 it leaves behind is the amount set just before
    // it. Infinity is cut to the largest amount, 1e159, and a negative amount becomes 0.
    for (const auto& [given, kept] : {std::pair{-5.0, 0.0}, {HUGE_VAL, 1e159}, {7.0, 7.0}, {std::nan(""), 7.0}}) {
        status.setMoney(given);
        EXPECT_EQ(status.money(), kept);
    }
    // Unlike money, chicket may go below zero and keeps its -3. The others are cut to their upper
    // bound: 9,999,999 for smoney, 999 for gems and stock, 100 for steps.
    status.setSmoney(20'000'000);
    status.setChicket(-3);
    status.setGem(5000);
    status.setCharStock(1, 1500);
    status.setCharSteps(1, 101);
    EXPECT_EQ(
        std::tuple(status.smoney(), status.chicket(), status.gem(), status.getCharStock(1), status.getCharSteps(1)),
        std::tuple(9'999'999, -3, 999, 999, 100));
}

TEST_F(Status, NumbersThatNameNothingAreIgnoredOrRefused) {
    StatusManager& status = launch();
    // A copy, not a reference, or the comparison below would hold the record against itself.
    const MyData before = status.record();
    // A setter given a number outside its table returns quietly and leaves the whole record as it
    // was. Ranks, for instance, end at 20 and stages at 32.
    status.SetRankGrade(21, 5);
    status.SetFishingStageStat(33, Stage::RELEASED);
    status.SetBigTankCharaType(2, 5);
    status.SetBigTankSubCharaType(-1, 5);
    status.SetObjePos(33, 7);
    status.SetBonusItemStat(0, 1);
    status.SetAcceType(4, 1);
    status.SetTankThemesAvail(static_cast<TANK_THEME>(51), 1);
    status.SetBigTankThemesAvail(static_cast<THEME_TYPE>(-1), 1);
    EXPECT_TRUE(status.record() == before);
    EXPECT_EQ(std::tuple(status.GetRankGrade(0), status.GetBigTankCharaType(2), status.GetBonusItemStat(0)),
              std::tuple(0, -1, 0));
    // These two getters throw on a bad number, where the ones above answer 0 or -1. A caller has
    // to know which kind it is using.
    EXPECT_THROW(status.getCharStock(-1), std::out_of_range);
    EXPECT_THROW(status.GetTankLevel(101), std::out_of_range);
}

TEST_F(Status, SettersRaiseTheirEventsAndTheIncomeFollowsOnTheNextFrame) {
    StatusManager& status = launch(SaveKind::PastOpening);
    const auto heard = recordEvents(status);
    step();
    // The income is worked out in the frame, not in the setter: right after this call it still
    // reads the old 1000, and the next step() brings the value for step 2. The sync flag of the
    // kind is set at once.
    status.setCharSteps(1, 2);
    EXPECT_EQ(status.getPERSEC(), 1000);
    EXPECT_EQ(status.updatedFlagForSync[1], 1);
    step();
    EXPECT_EQ(status.getPERSEC(), Pro::Instance().charDatas.getData(1).getPerformance(2));

    status.SetRankGrade(1, 2);
    status.SetTankLevel(1, 3);
    status.SetBonusItemStat(1, 1);
    status.SetBonusItemStat(1, 2);
    status.AddAchievementValue(1, Achievement::SHOW);
    status.setGem(1);
    // Changes that can touch many animals, such as a grade or a tank level, are followed by a spec
    // event with -1 in place of a kind. The two souvenir calls together raise just one souvenir
    // event.
    EXPECT_THAT(*heard, ElementsAre("spec 1", "grade", "spec -1", "tank 1", "spec -1", "souvenir", "spec -1",
                                    "achievement", "gem"));
}

TEST_F(Status, AFirstCatchOpensItsTankAndUnlocksWhatDependsOnIt) {
    StatusManager& status = launch(SaveKind::PastOpening);
    const Pro& pro = Pro::Instance();
    EXPECT_FALSE(status.isBigTankEnable);
    EXPECT_FALSE(status.IsNewAcce());
    // Ranks hold ten kinds each, so 2 belongs to rank 1, where animal 1 is already kept, while 11
    // and 12 share rank 2. Only one rank is thus caught for the first time, and the log below
    // gains one line, not three.
    for (const int kind : {2, 11, 12})
        status.setCharStock(kind, 1);
    status.AddNewGetList({12, 2});
    EXPECT_TRUE(status.isBigTankEnable);
    EXPECT_TRUE(status.IsNewAcce());
    EXPECT_EQ(status.GetFishSetTank(12), pro.GetDefaultFishSetTankID(12));
    EXPECT_EQ(status.GetTankLevel(pro.GetDefaultFishSetTankID(12)), 2);
    // The list keeps the order in which the kinds were given, unsorted. Once it has been handed
    // out, IsNewGetExist answers false.
    EXPECT_THAT(status.GetNewGetList(), ElementsAre(12, 2));
    EXPECT_FALSE(status.IsNewGetExist());
    EXPECT_THAT(status.record().testLogs, ElementsAre(testing::_, testing::StartsWith("1\tEランク初ゲット\t0回\t")));

    // A souvenir belongs to an animal of either family: a number above 1000 means the main tank's,
    // so 1005 is its animal 5. With the first animal the souvenir reads 0, and a second one must
    // not put a souvenir at 2 back to 0.
    for (const BonusItemData& item : pro.bonusItems) {
        const int animal = item.relFishIndex;
        const auto own = [&](int num) {
            animal > 1000 ? status.setBCharStock(animal - 1000, num) : status.setCharStock(animal, num);
        };
        own(1);
        EXPECT_EQ(status.GetBonusItemStat(item.index), 0);
        status.SetBonusItemStat(item.index, 2);
        own(2);
        EXPECT_EQ(status.GetBonusItemStat(item.index), 2);
    }

    // The middle size comes first, so that 20 has to move the lower end and 40 the upper one.
    for (const int size : {30, 20, 40})
        status.SetFishSize(2, size);
    EXPECT_EQ(std::pair(status.GetFishMinSize(2), status.GetFishMaxSize(2)), std::pair(20, 40));
}

TEST_F(Status, AFifthFavouriteDisplacesTheLowest) {
    StatusManager& status = launch(SaveKind::Complete, [](MyData& save) { save.bonusItemStats[20] = 0; });
    // Items 12, 3, 9 and 7 fill the four places. Item 20 is at 0 and is refused, and the second 7
    // takes no further place. Item 1 is then the fifth and pushes out 3, the lowest number among
    // those held, although 1 itself is lower. A favourite reads 2, and one that lost its place
    // reads 1.
    for (const int item : {12, 3, 9, 7, 20, 7, 1})
        status.SetBonusItemFav(item, true);
    status.SetBonusItemFav(9, false);
    std::vector<int> states;
    for (const int item : {1, 3, 7, 9, 12, 20})
        states.push_back(status.GetBonusItemStat(item));
    EXPECT_THAT(states, ElementsAre(2, 1, 2, 1, 2, 0));
}

TEST_F(Status, ProgressDecidesWhatIsOnOffer) {
    StatusManager& status = launch(SaveKind::Middle);
    const Pro& pro = Pro::Instance();
    EXPECT_EQ(status.GetAvailRank(), 5);
    EXPECT_EQ(status.GetGachaIndexMax(), 9);
    EXPECT_FALSE(status.IsCompleted());
    EXPECT_EQ(std::ssize(status.GetAvailBFishList(true)), status.GetBigTankCharaAvailNum());
    // With no plays only animal 1 is left, the one whose getLine in the table is 0.
    status.SetDxGachaPlayCnt(0);
    EXPECT_THAT(status.GetAvailBFishList(true), ElementsAre(1));

    const auto themes = status.GetAvailThemeNoList();
    // Stage 32 is released while earlier ones are not. The rank follows the furthest released
    // stage and jumps to 20, whereas the themes count stages only up to the first gap.
    status.SetFishingStageStat(32, Stage::RELEASED);
    EXPECT_EQ(status.GetAvailRank(), 20);
    EXPECT_EQ(status.GetAvailThemeNoList(), themes) << "only stages without a gap count";

    const int tank = pro.objeDatas[1].tankID;
    status.SetObjePos(1, 6);
    EXPECT_EQ(status.GetObjeIndex(tank), -1);
    status.SetObjePos(1, 7);
    EXPECT_EQ(status.GetObjeIndex(tank), 1);

    // From here on only the new reference may be used, since the game behind the first one has
    // ended.
    StatusManager& complete = launch(SaveKind::Complete);
    EXPECT_TRUE(complete.IsCompleted());
    EXPECT_EQ(complete.GetEntranceObjeAvail(), 1);
    // With nothing left to raise there is no cheapest animal, which reads as -1.
    EXPECT_EQ(complete.getLowestCostIdx(), -1);
    EXPECT_THAT(complete.GetAvailThemeNoList(), testing::IsEmpty());
    EXPECT_LT(complete.getPERSEC(), StatusManager::NUMBER_MAX);
    complete.setBCharStock(35, 0);
    EXPECT_FALSE(complete.IsCompleted());
}

TEST_F(Status, TheIncomeByKindTankAndRankAddsUp) {
    // Tank levels 1 and 2 both have a bonus of exactly 1, so a forgotten tank bonus would go
    // unnoticed. Level 3 makes it show.
    StatusManager& status = launch(SaveKind::Middle, [](MyData& save) { std::ranges::replace(save.tankLevels, 2, 3); });
    const Pro& pro = Pro::Instance();
    double byTank = 0;
    double byRank = 0;
    for (int tank = 1; tank <= Pro::TANK_NUM; ++tank)
        byTank += status.GetTankSpeck(tank);
    for (int rank = 1; rank <= Pro::RANK_NUM; ++rank)
        byRank += status.GetRankSpec(rank, 0);
    // Dividing first makes the tolerance relative: the two sums add in different orders and round
    // differently, and the amounts are large.
    EXPECT_NEAR(byTank / status.getPERSEC(), 1, 1e-12);
    EXPECT_NEAR(byRank * status.GetTankBonus(3) / status.getPERSEC(), 1, 1e-12) << "ranks leave the tanks out";

    // The second argument looks ahead. An offset of 1 multiplies an animal's income by its
    // income_coef, and takes a rank from grade 2 to 3, so each ratio leaves just that factor.
    EXPECT_NEAR(status.GetCharaSpec(1, 1) / status.GetCharaSpec(1, 0), pro.charDatas.getData(1).income_coef, 1e-12);
    EXPECT_NEAR(status.GetRankSpec(1, 1) / status.GetRankSpec(1, 0), pro.GetGradeAbi(1, 3) / pro.GetGradeAbi(1, 2),
                1e-12);
    EXPECT_EQ(status.GetCharaSpec(1, -1), 1000 * pro.GetGradeAbi(1, 2));

    EXPECT_EQ(status.getLowestCostIdx(), 1);
    // Animal 1 is at its last step and animal 2 is no longer kept, so both drop out and 3 is the
    // next candidate.
    status.setCharSteps(1, 100);
    status.setCharStock(2, 0);
    EXPECT_EQ(status.getLowestCostIdx(), 3);
}

// The second argument picks the formula. Both agree here up to 16 tanks and have parted by 20,
// with 32 against 28. Growth slows sharply after 50 tanks: the current formula adds about 22 a
// tank from 40 to 50, then 6 for the next.
TEST(HeartCoins, GrowWithTheOpenTanks) {
    const std::array<int, 3> cases[] = {{1, 2, 2},       {5, 4, 4},       {10, 8, 8},     {14, 14, 14},
                                        {15, 16, 16},    {16, 18, 18},    {20, 32, 28},   {30, 132, 89},
                                        {31, 145, 96},   {40, 343, 192},  {50, 890, 415}, {51, 895, 421},
                                        {80, 1034, 648}, {100, 1143, 874}};
    for (const auto& [tanks, earlier, current] : cases)
        EXPECT_EQ(std::pair(heartCoinUnit(tanks, 1), heartCoinUnit(tanks, 2)), std::pair(earlier, current)) << tanks;
}

TEST_F(Status, RewardsFollowTheIncome) {
    StatusManager& status = launch(SaveKind::PastOpening, [](MyData& save) {
        // Tanks count from 1, so the fill skips entry 0. Level 2 opens the tanks without a bonus,
        // which keeps the income at 1000.
        std::fill_n(save.tankLevels.begin() + 1, 15, 2);
        save.smoneyCointCnt = 19;
    });
    EXPECT_EQ(status.GetRewardMoneyValue(), 5'040'000);
    // A tank of type 0 has 3 places and one of type 1 has 6, and each place is worth 40.
    int places = 0;
    for (int tank = 1; tank <= 15; ++tank)
        places += 3 + 3 * Pro::Instance().tankDataList[tank].tankType;
    EXPECT_EQ(status.GetBonusSmoneyValue(), places * 40);

    const std::tuple<bool, Achievement, int, double> cases[] = {
        {false, Achievement::SHOW, 0, 1'800'000},     {true, Achievement::DAILY_SHOW, 3, 240},
        {false, Achievement::BIG_FISH_COUNT, 2, 240}, {false, Achievement::BIG_FISH_COUNT, 3, 720},
        {true, Achievement::DAILY_BUS_REWARD, 0, 1},  {false, Achievement::BUS_REWARD, 0, 3},
        {true, Achievement::DAILY_ALL, 0, 1},         {false, Achievement::FISHING, 0, 2}};
    for (const auto& [isDaily, type, step, reward] : cases)
        EXPECT_EQ(static_cast<int>(status.GetAchievementRewardValue(isDaily, type, step)), reward);

    EXPECT_FALSE(status.IsCleanerAvail());
    // The save starts at 19, one coin short, so this single step shows the threshold.
    status.SetSmoneyCoinCnt(20);
    EXPECT_TRUE(status.IsCleanerAvail());
}

TEST_F(Status, TheBalancingLogCountsTimeSkips) {
    StatusManager& status = launch(SaveKind::PastOpening);
    status.setShowCoolTime(15'000'000);
    // Two skips of 7200 seconds: houchi_sec keeps the latest, houchi_sec_s their sum. The cool
    // time is in milliseconds and loses both, 15,000,000 - 2 * 7,200,000 = 600,000.
    status.testHouchi(7200);
    status.testHouchi(7200);
    EXPECT_EQ(std::tuple(status.houchi_sec(), status.houchi_sec_s, status.showCoolTime()),
              std::tuple(7200, 14'400, 600'000));

    // The play count is set before the release, whose log row then reports the 4 plays along with
    // the two skips.
    status.SetFishingStagePlayCnt(1, 4);
    status.SetFishingStageStat(2, Stage::RELEASED);
    EXPECT_EQ(std::pair(status.testHouchiCnt(), status.testHouchiCnt2()), std::pair(std::int64_t{2}, std::int64_t{0}));
    const std::string text = status.GetLogStr();
    const auto lines = splitText(text, "\n");
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(splitText(lines[0], "\t").size(), 32u);
    EXPECT_EQ(splitText(lines[1], "\t").size(), 59u);
    EXPECT_THAT(
        std::string(lines[1]),
        testing::AllOf(testing::StartsWith("1\t釣り場2解放\t2回\t1.00A\tR1 Lv1 1匹 1.00A/秒\tR1 Lv0 0匹 0.00A/秒\t"),
                       HasSubstr("\t1レベル\t4\t4\t0\t")));
}

TEST_F(Status, TheSnapshotAndTheReset) {
    StatusManager& status = launch(SaveKind::Complete);
    // Puts a fixed state in place of the save that was just loaded.
    status.LoadDataByString();
    EXPECT_EQ(std::tuple(status.getCharStock(1), status.getCharStock(91), status.getCharSteps(91),
                         status.GetHaveCharaCnt(), status.GetBigTankCharaAvailNum(), status.GetGachaIndexMax()),
              std::tuple(20, 24, 71, 100, 19, 17));
    EXPECT_EQ(status.GetFishingStageStat(17), Stage::UNRELEASED);

    // The reset reaches the stored save while the running game still counts its 100 kinds.
    // launch() ends that game without saving, so the old state cannot overwrite the reset, and the
    // next game starts with one kind.
    status.ResetStats();
    EXPECT_EQ(status.GetHaveCharaCnt(), 100);
    EXPECT_EQ(stored("showStartTime"), "PL 0");
    EXPECT_EQ(launch().GetHaveCharaCnt(), 1);
}

} // namespace
} // namespace kelp
