#include "benchmarks/floor_game.h"
#include "ui/pop_window.h"

// Each opening is measured in a game of its own, so that it finds none of its pictures or letters loaded by another.
namespace kelp {
namespace {

constexpr int openingFrames = 36;

// The last tap is measured, with all that the game prepares for the pop.
Scenario::Run tapping(std::vector<std::string_view> buttons) {
    return [=](const std::string& name) {
        FloorGame floor;
        floor.tapThrough({buttons.begin(), buttons.end() - 1});
        const std::vector<std::string> textsBefore = floor.game.texts();
        floor.meter.tap(floor.game.pointOf(buttons.back()), 2 * openingFrames);
        require(floor.game.texts() != textsBefore, "nothing opened");
        floor.meter.reportWorst(name);
    };
}

// Every pop that the scene has, opened bare, as it was built.
Scenario::Run openingEachPop(void (FloorGame::*goToScene)()) {
    return [=](const std::string& name) {
        for (std::size_t next = 0, count = 1; next < count; ++next) {
            FloorGame floor;
            if (goToScene)
                (floor.*goToScene)();
            const std::vector<PopWindow*> pops = sceneTree().root().findAllBelow<PopWindow>();
            count = pops.size();
            PopWindow& pop = *pops.at(next);
            const std::string subject = name + ": " + pop.node().name();
            try {
                for (Node* above = pop.node().parent(); !above->isVisible(); above = above->parent())
                    above->show();
                const double before = threadMilliseconds();
                pop.ShowWindow();
                floor.meter.charge(threadMilliseconds() - before).run(openingFrames).reportWorst(subject);
            } catch (const std::exception& error) {
                reportUnmeasured(subject, error.what());
            }
        }
    };
}

const Scenario scenarios[] = {
    {"pop on the floor", openingEachPop(nullptr)},
    {"pop in fishing", openingEachPop(&FloorGame::goFishing)},
    {"pop in the title", openingEachPop(&FloorGame::goToTitle)},
    {"tap: management window", tapping({"ListButton"})},
    {"tap: animals of a rank", tapping({"ListButton", "0/CharaListButton"})},
    {"tap: photo of the floor", tapping({"shareButton"})},
    {"tap: book page", tapping({"CollectionButton", "Card1/TouchArea"})},
    {"tap: sharing a book page", tapping({"CollectionButton", "Card1/TouchArea", "ShareButton"})},
    {"tap: video ad", tapping({"BusButton", "ADButton"})},
};

} // namespace
} // namespace kelp
