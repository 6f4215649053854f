// The status is only read here, to check that what the player saw is what the game keeps.

#include "player.h"

#include "data/pro.h"
#include "data/status_manager.h"
#include "support/saves.h"

#include <fmt/format.h>
#include <map>

namespace kelp {
namespace {

using Achievement = Pro::ACHIEVEMENT_TYPE;

// The same instance that the running game uses, so values read after a relaunch come from what the
// game has loaded by then.
const StatusManager& status() {
    return StatusManager::Instance();
}

// All that a player has won and that time does not change.
std::map<std::string, std::int64_t> possessions() {
    std::map<std::string, std::int64_t> owned{
        {"heart coins", status().smoney()},
        {"tickets", status().chicket()},
        {"golden rods", status().GetSpRodCnt()},
        {"fishing level", status().FishingLevel()},
        {"fishing experience", status().FishingExp()},
        {"capsules", status().DxGachaPlayCnt()},
        {"shows", status().GetAchievementValue(false, Achievement::SHOW)},
    };
    for (int kind = 1; kind <= Pro::FISH_NUM; ++kind) {
        // A kind without stock gets no entry, so one gained or lost between two snapshots shows as
        // an extra or missing key.
        if (status().getCharStock(kind) > 0) {
            owned[fmt::format("stock of {}", kind)] = status().getCharStock(kind);
            owned[fmt::format("level of {}", kind)] = status().getCharSteps(kind);
            owned[fmt::format("tank of {}", kind)] = status().GetFishSetTank(kind);
        }
    }
    for (int kind = 1; kind <= Pro::BFISH_NUM; ++kind)
        if (status().getBCharStock(kind) > 0)
            owned[fmt::format("main-tank stock of {}", kind)] = status().getBCharStock(kind);
    return owned;
}

using WholeGame = Player;

TEST_P(WholeGame, TheFirstQuarterOfAnHourIsKeptOverARelaunch) {
    // Taken before the launch, so the start-up counts towards the fifteen minutes that two later
    // checks measure.
    const LocalTime start = localNow();
    launch();
    startPlaying();
    EXPECT_TRUE(hasRead("please read and accept"));
    EXPECT_TRUE(hasRead("I'm counting on you!"));

    // The rate before anything is bought. Both later checks of growth compare with it, so it must
    // be read before levelUp().
    const double firstSales = status().getPERSEC();
    watchTheFloor(90);
    EXPECT_GT(status().smoney(), 0);
    levelUp(2);
    EXPECT_GT(status().getPERSEC(), firstSales);

    // More casts than there are rods. The Blue Tang opens the main tank.
    goFishing(1);
    for (int casts = 0; casts < 10; ++casts)
        cast();
    EXPECT_TRUE(hasRead("Enjoy your time"));
    EXPECT_TRUE(hasRead("Blue Tang"));
    EXPECT_TRUE(hasRead("You got 2 Golden Rods!"));
    EXPECT_GT(status().FishingLevel(), 1);
    returnToTheFloor();
    EXPECT_FALSE(status().IsNewGetExist());
    EXPECT_GT(status().GetTankLevel(status().GetFishSetTank(2)), 0);
    // This stops the test where the checks above let it go on, because the capsule play that
    // follows relies on the prompt.
    ASSERT_TRUE(hasRead("Let's try our luck now!"));

    playDxCapsule();
    EXPECT_EQ(status().getBCharStock(1), 1);
    ASSERT_TRUE(hasRead("give it a try"));

    holdShow();
    EXPECT_TRUE(hasRead("Tap all the hearts"));
    EXPECT_GT(status().showEffect, status().showEffectBase) << "the hearts were worth nothing";
    EXPECT_LT(localNow() - start, std::chrono::minutes(15));

    // Ten seconds more than the idle minute. Nothing may tap in between, or the minute starts
    // again.
    wait(70);
    EXPECT_TRUE(shows("Goldfish Fortunes")) << "a minute without a touch";
    // The time is looked at only between rounds, so the last round may run past the quarter of an
    // hour.
    while (localNow() - start < std::chrono::minutes(15)) {
        levelUp(2);
        watchTheFloor(40);
    }
    EXPECT_GT(status().getPERSEC(), 50 * firstSales);

    // Money and its rate are kept apart from the possessions: money grows with time, so it cannot
    // be compared for equality.
    const auto owned = possessions();
    const double money = status().money();
    const double sales = status().getPERSEC();
    relaunch(3600);
    forgetWhatWasRead();
    startPlaying();
    EXPECT_EQ(possessions(), owned);
    // Of the 3600 seconds away, 3500 must be paid, which leaves a margin of 100. At 20 a second,
    // the money has to grow by more than 70,000.
    EXPECT_GT(status().money(), money + 3500 * sales) << "the hour away is paid";
    // The earlier lines were forgotten before this start, so a match here could only come from the
    // second run.
    for (const char* once : {"please read and accept", "World of Quillory", "Let's try our luck now!"})
        EXPECT_FALSE(hasRead(once)) << once;
}

TEST_P(WholeGame, TheLastCatchAndTheLastCapsuleCompleteIt) {
    // Starts from a complete save and takes back one fish and one main-tank fish. The arrays are
    // indexed by kind, counted from 1, so FISH_NUM itself is the last fish. The completion flag is
    // cleared as well, so that the game has to reach completion again.
    writeSave(SaveKind::Complete, [](MyData& save) {
        constexpr int last = Pro::FISH_NUM;
        save.charstocks[last] = save.fishSetTankIDs[last] = 0;
        save.charsteps[last] = 1;
        save.fishSizeList[last] = save.fishMinSizeList[last] = -1;
        save.bCharstocks[Pro::BFISH_NUM] = save.compFlg = 0;
        save.dxGachaPlayCnt = 106;
    });
    launch();
    startPlaying();

    goFishing(4);
    // Ends at the first catch. The bound of 60 keeps an unlucky seed from casting for ever, and
    // the assertion after the loop tells the two endings apart.
    for (int casts = 0; casts < 60 && status().getCharStock(Pro::FISH_NUM) == 0; ++casts)
        cast();
    ASSERT_GT(status().getCharStock(Pro::FISH_NUM), 0);
    returnToTheFloor();
    EXPECT_GT(status().GetFishSetTank(Pro::FISH_NUM), 0);

    const char* const thanks = "Thank you for your efforts.";
    // The thanks are checked before each play, while the last main-tank fish is still missing, so
    // thanks that come too early fail the test. Six plays at most.
    for (int plays = 0; plays < 6 && status().getBCharStock(Pro::BFISH_NUM) == 0; ++plays) {
        EXPECT_FALSE(hasRead(thanks));
        playDxCapsule();
    }
    EXPECT_TRUE(hasRead("Wendle"));
    EXPECT_TRUE(hasRead(thanks));

    relaunch();
    forgetWhatWasRead();
    startPlaying();
    // Completion has to come from the save, and the thanks must not be given a second time.
    EXPECT_TRUE(status().IsCompleted());
    EXPECT_FALSE(hasRead(thanks));
}

// Both tests run once for each of the three values, which makes six runs.
INSTANTIATE_TEST_SUITE_P(Seeds, WholeGame, testing::Values(1, 2, 3));

} // namespace
} // namespace kelp
