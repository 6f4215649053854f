/*
 * Builds a heavy save, launches a game on it and brings that game to a scene, ready to be
 * measured. The constructor stores the save before the launch and then goes to the floor. Taps and
 * scene changes are followed by a wait, which only steps, and by bench, which also draws, so that
 * first drawings stay out of later figures.
 */
#include "benchmarks/floor_game.h"

#include "app/game.h"
#include "data/pro.h"
#include "data/themes.h"
#include "floor/floor_object_manager.h"
#include "frame/main_engine.h"
#include "frame/scene_controller.h"
#include "frame/scroll.h"

namespace kelp {

MyData busiestSave(LocalTime now) {
    constexpr int first = int(TANK_THEME::SP1), themes = int(TANK_THEME::SP14) - first + 2;
    MyData save = preparedSave(SaveKind::Complete, now);
    save.smoneyCointCnt = 1000;
    for (int tank = 0; int& theme : save.tankThemes) {
        // Turn 0 wears the default theme, turn 1 wears SP1 and the last turn SP14; further tanks
        // start over.
        const int turn = tank++ % themes;
        theme = turn == 0 ? int(TANK_THEME::DEFAULT) : first + turn - 1;
    }
    return save;
}

void scrollFloorTo(float depth) {
    const Scroll& scroll = *the<FloorObjectManager>().scroll;
    scroll.targetObj->setY(std::lerp(scroll.MIN_Y, scroll.MAX_Y, depth));
}

FloorGame::FloorGame(const MyData& save) {
    storeSave(save);
    game.launch(installGame);
    game.wait(4);
    SceneController::Instance().toScene("Stage1");
    game.wait(5);
    game.bench(2);
}

void FloorGame::tapThrough(const std::vector<std::string_view>& buttons) {
    for (const std::string_view button : buttons) {
        game.tapOn(button);
        game.wait(2);
        game.bench(2);
    }
}

void FloorGame::goFishing() {
    Pro::Instance().LastFStagePage = 1;
    goTo("Fishing");
}

void FloorGame::goToTitle() {
    goTo(MainEngine::TITLE_SCENE_NAME);
}

void FloorGame::goTo(const std::string& scene) {
    SceneController::Instance().toScene(scene);
    game.wait(4);
    game.bench(2);
}

} // namespace kelp
