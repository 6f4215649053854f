#pragma once

#include "app/game.h"
#include "benchmarks/scratch_folder.h"
#include "drive/driver.h"
#include "engine/scene/scene_tree.h"
#include "frame/scene_controller.h"
#include "make_save/prepared_saves.h"

namespace kelp {

// The real game, standing on the aquarium floor of a save that was made at LocalTime{}.
struct FloorGame {
    explicit FloorGame(const MyData& save) {
        storeSave(save);
        game.launch(installGame);
        game.wait(4);
        SceneController::Instance().toScene("Stage1");
        game.wait(5);
    }

    ScratchFolder folder;
    Driver game{LocalTime{}};
};

} // namespace kelp
