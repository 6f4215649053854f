/*
 * Times two pieces of the status logic, saving and summing up incomes, on a complete save and
 * without launching the game. CompleteGame stores the save and builds SQLiteManager into the scene
 * tree before StatusManager is used. The timed calls go straight to StatusManager, so no frame is
 * stepped or drawn.
 */
#include "benchmarks/scenario.h"
#include "benchmarks/scratch_folder.h"
#include "data/save/sqlite_manager.h"
#include "data/status_manager.h"
#include "engine/engine.h"
#include "engine/scene/scene_tree.h"
#include "make_save/prepared_saves.h"
#include "platform/folders.h"

namespace kelp {
namespace {

struct CompleteGame {
    CompleteGame() {
        storeSave(preparedSave(SaveKind::Complete, LocalTime{}));
        SQLiteManager::build(sceneTree().root());
    }

    // Declared before the engine, so that the data folder is redirected before the engine is built
    // and removed only after it is gone.
    ScratchFolder folder;
    Engine engine{{.assetFolder = assetFolder()}};
};

// Every save finds a level changed and the longest row, the balancing log, rewritten.
const Scenario saving("status: a complete game", [](const std::string& name) {
    constexpr int MILESTONES_OF_A_WHOLE_GAME = 370;
    const CompleteGame game;
    StatusManager& status = StatusManager::Instance();
    for (int i = 0; i < MILESTONES_OF_A_WHOLE_GAME; ++i)
        status.AddTestLog("milestone");

    int round = 0;
    const auto changeAndSave = [&] {
        status.setMoney(++round);
        // Alternates between 2 and 1, so that each round differs from the last.
        status.setCharSteps(1, 1 + round % 2);
        status.AddTestLog("milestone");
        status._save("benchmark");
    };
    report(name, budget::save, millisecondsEach(50, changeAndSave));
});

const Scenario income("status: 200 animals", [](const std::string& name) {
    const CompleteGame game;
    report(name, budget::income, millisecondsEach(5000, [] { StatusManager::Instance().calcTotalSpec(); }));
});

} // namespace
} // namespace kelp
