/*
 * Measures the management window while a list scrolls without pause or a level-up button is held
 * down. scrolling and holdingLevelUp return closures, which the array at the end registers under
 * their names, and each closure launches a game of its own. Each also checks that its list did not
 * run out or that its levels rose, since an idle window would give flattering figures.
 */
#include "benchmarks/floor_game.h"
#include "data/status_manager.h"
#include "frame/recycled_list.h"
#include "management/management_window.h"

#include <algorithm>
#include <numeric>

namespace kelp {
namespace {

MyData saveWithLevelsToBuy() {
    MyData save = busiestSave();
    // Level 1 everywhere, with the money at its maximum, leaves levels to buy while the button is
    // held.
    std::ranges::fill(save.charsteps, 1);
    save.money = StatusManager::NUMBER_MAX;
    return save;
}

struct OnTheFloor : FloorGame {
    OnTheFloor() : FloorGame(saveWithLevelsToBuy()) {}

    UpGradeWindowMng& openWindow(int tab) {
        tapThrough({"ListButton"});
        auto& window = the<UpGradeWindowMng>();
        window.SetMainTab(tab);
        // Draws the chosen tab, so that its first drawing is not measured.
        game.bench(2);
        return window;
    }
};

int sumOfLevels() {
    const std::vector<int>& levels = StatusManager::Instance().charstepsRp.items();
    return std::reduce(levels.begin(), levels.end());
}

// As fast as a hard flick, and always into rows that have not been seen.
Scenario::Run scrolling(int tab, int frames) {
    return [=](const std::string& name) {
        constexpr float unitsAFrame = 24.0f;
        OnTheFloor floor;
        const RecycledList& list = *floor.openWindow(tab).TabuObjs.at(tab)->findAllBelow<RecycledList>().at(0);
        for (int frame = 0; frame < frames; ++frame) {
            list.targetObj->setY(list.targetObj->y() + unitsAFrame);
            floor.meter.run(1);
        }
        // At 24 units a frame, 70 frames move the list by 1680. Past MAX_Y no unseen rows would be
        // left to measure.
        require(list.targetObj->y() <= list.MAX_Y, "the list came to its end");
        floor.meter.reportMean(name);
    };
}

// At full speed. The strip is the button that is there without a tab.
Scenario::Run holdingLevelUp(std::optional<int> tab) {
    return [=](const std::string& name) {
        OnTheFloor floor;
        if (tab)
            floor.openWindow(*tab);
        if (tab == UpGradeWindowMng::FishTab)
            floor.tapThrough({"0/CharaListButton"});
        floor.game.press(floor.game.pointOf("LevelUpButton"));
        floor.game.wait(2);
        floor.game.bench(2);
        // Taken after the two seconds of holding, so that only levels bought during the 200
        // measured frames count.
        const int before = sumOfLevels();
        floor.meter.run(200);
        require(sumOfLevels() > before, "nothing was bought");
        floor.meter.reportMean(name);
    };
}

const Scenario scenarios[] = {
    {"list: ranks", scrolling(UpGradeWindowMng::FishTab, 70)},
    {"list: tanks", scrolling(UpGradeWindowMng::TanksTab, 300)},
    {"list: main tank", scrolling(UpGradeWindowMng::MainTankTab, 120)},
    {"held button: strip", holdingLevelUp(std::nullopt)},
    {"held button: animals", holdingLevelUp(UpGradeWindowMng::FishTab)},
    {"held button: tanks", holdingLevelUp(UpGradeWindowMng::TanksTab)},
};

} // namespace
} // namespace kelp
