#pragma once

#include "frame/scene_template.h"

namespace kelp::legacy {

// The escape game's choice of stage.
class stageselect : public SceneTemplate {
public:
    // Stages 1 to 8, then the opening and the ending. Each has an Image.
    std::vector<Handle<Node>> StageBtn;

    void openingGo() { go("Opening"); }
    void endingGo() { go("Ending"); }
    void stage1Go() { go("Stage1"); }
    void stage2Go() { go("Stage2"); }
    void stage3Go() { go("Stage3"); }
    void stage4Go() { go("Stage4"); }
    void stage5Go() { go("Stage5"); }
    void stage6Go() { go("Stage6"); }
    void stage7Go() { go("Stage7"); }
    void stage8Go() { go("Stage8"); }
    void homeGo() { go("Title"); }

protected:
    void onFirstFrame() override;

private:
    static void go(const std::string& scene);
    void lockUnless(const std::string& preference, std::size_t entry) const;
};

// Its last screen: a request for a review, and the credits.
class result : public SceneTemplate {
public:
    Handle<Node> ResultContainer;
    Handle<Node> CreditContainer;

    void _start() override;

    void reviewyes();
    void reviewno();
    void linefriend();
    void creditOpen();
    void creditClose();
    void home();
};

} // namespace kelp::legacy
