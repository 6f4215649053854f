#pragma once

#include "frame/legacy/stage_part.h"

namespace kelp::legacy {

// The ways out of a stage. A button that is handed in is disabled, so that it cannot be pressed twice.
class StageJumps : public StagePart {
public:
    int StageNum = 0;

    void ShowTitle(Node& obj) const;
    void ShowResult() const;
    void ShowNextStage(Node& obj) const;
    void ShowStageSelect(Node& obj) const;
    void onSceneChangeEnding() const;
    void onSceneChange() const;
    Task Openingto1Stage() const;
};

} // namespace kelp::legacy
