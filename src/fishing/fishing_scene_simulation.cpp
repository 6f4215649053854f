// The developers' simulated fishing, for balancing.

#include "data/pro.h"
#include "data/status_manager.h"
#include "engine/common.h"
#include "fishing/fishing_field.h"
#include "fishing/fishing_scene.h"
#include "fishing/level_item.h"

#include <algorithm>

namespace kelp {

void FishingScene::OnTestButton(int index) {
    Pro& pro = Pro::Instance();
    StatusManager& sm = StatusManager::Instance();
    const int stageNo = stageOfCard(index);
    // TestFishingCnt goes up after a run, so another press does nothing while it is non-zero.
    if (Pro::TIME_ONLY_TEST == 1 || pro.TestFishingCnt != 0 ||
        sm.GetFishingStageStat(stageNo) != Pro::FSTAGE_STAT::RELEASED)
        return;

    std::vector<int> missing = pro.GetGettableFishList(stageNo);
    // Leaves the animals not owned before the run; the check after it asks whether they are owned
    // now.
    std::erase_if(missing, isOwned);
    TestFishing(stageNo);
    ++pro.TestFishingCnt;
    if (std::ranges::all_of(missing, isOwned))
        sm.AddTestLog(fmt::format("釣り場{}コンプ", stageNo));
}

void FishingScene::TestFishing(int stageNo) {
    StatusManager& sm = StatusManager::Instance();
    selectedStageNo = stageNo;
    targetStageFLevel = Pro::Instance().GetFStageReqLevel(stageNo);
    const int casts = sm.testHouchiCnt() > 0 ? 10 : 5;
    for (int cast = 0; cast < casts; ++cast) {
        // Read for each cast, since ApplyExp may have raised it after the one before.
        FishingLevel = sm.FishingLevel();
        // A newcomer's first two casts are made with the tutorial's golden rods.
        addLevel = stageNo == 1 && sm.GetFishingStagePlayCnt(stageNo) <= 1 ? 5 : 0;
        fm->SetFish(stageNo, targetStageFLevel, effectiveLevel(), curPlayCnt, cast > 0);
        fm->TestFishing(stageNo, targetStageFLevel, effectiveLevel());
        // The steps of a real cast in the same order, without its pops. bookCatch has to run
        // before booking is emptied.
        bookCatch();
        FishingLevelItem::ApplyExp();
        countStagePlay();
        booking = {};
        fm->ResetStat();
        showRodCounts();
        // Cycles through 1 to 5, where a played visit keeps counting up.
        curPlayCnt = curPlayCnt >= 5 ? 1 : curPlayCnt + 1;
    }
    ShowResultPop();
}

} // namespace kelp
