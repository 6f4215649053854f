/*
 * Simulates whole games for twenty seeds, with and without videos, and holds the player's
 * progress, waits and wealth to fixed limits.
 */
#include "data/status_manager.h"
#include "pacing/player.h"
#include "platform/folders.h"

#include <gtest/gtest.h>

namespace kelp::pacing {
namespace {

void expectGoodPace(bool watchesVideos) {
    MasterData data;
    data.load(TextLoader(assetFolder()));
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        const std::vector<Visit> visits = play(data, {watchesVideos, seed});
        // Stage 2 goes on sale with a catch, which takes some luck.
        EXPECT_GE(visits[0].peakMoney, data.fStageDataList[2].releaseCost);
        // Someone who watches videos has the second stage by the first visit, anyone else by the
        // second.
        EXPECT_GE(visits[watchesVideos ? 0 : 1].stages, 2);
        EXPECT_LT(longestLullHours(visits), 48);
        EXPECT_TRUE(visits.back().hasEveryAnimal());
        EXPECT_GE(visits.back().day, 30);
        EXPECT_LE(visits.back().day, 90);
        // Money that reached the maximum would no longer show what was earned.
        EXPECT_LT(visits.back().peakMoney, StatusManager::NUMBER_MAX);
    }
}

TEST(Pacing, ASensiblePlayerNeverWaitsTwoDaysAndFinishesInOneToThreeMonths) {
    expectGoodPace(true);
}

TEST(Pacing, SoDoesOneWhoWatchesNoVideos) {
    expectGoodPace(false);
}

} // namespace
} // namespace kelp::pacing
