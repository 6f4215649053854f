#pragma once

#include "benchmarks/frame_meter.h"
#include "benchmarks/scenario.h"
#include "benchmarks/scratch_folder.h"
#include "engine/core/time.h"
#include "engine/scene/scene_tree.h"
#include "make_save/prepared_saves.h"

namespace kelp {

// Everything owned, all the tank themes worn, and as many heart coins as may lie about.
MyData busiestSave(LocalTime now = {});

// From the main tank at 0 to the entrance at 1.
void scrollFloorTo(float depth);

template <class T>
T& the() {
    return *sceneTree().root().findAllBelow<T>().at(0);
}

// The real game, standing on the aquarium floor of a save that was made at LocalTime{}. The floor has been drawn.
struct FloorGame {
    explicit FloorGame(const MyData& save = busiestSave());

    // Taps each in turn, and draws what it has opened.
    void tapThrough(const std::vector<std::string_view>& buttons);
    void goFishing();
    void goToTitle();

    ScratchFolder folder;
    Driver game{LocalTime{}};
    FrameMeter meter{game};

private:
    void goTo(const std::string& scene);
};

} // namespace kelp
