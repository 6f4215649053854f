#pragma once

#include "engine/scene/node.h"
#include "frame/legacy/stage_listener.h"

namespace kelp {
class StageController;
}

namespace kelp::legacy {

// The escape game's opening story: a curtain lifts, a block of the script plays, and the curtain falls on "Stage1".
class Opening : public Component, public StageListener {
public:
    Handle<StageController> stagegontroller;
    // The curtain.
    Handle<Node> Image;
    // Named after the story's second block.
    Handle<Node> novel2;
    Handle<Node> empty;

    void StageSetup();
    // Starts the second block after a pause.
    Task ColiderOn();
    // Lifts the curtain, once the script has reached the row that asks for it.
    void ContentsWindowClose();
    void FadeOutCallBack();
    void OpeningEndEvent();

    void readPos(int row) override;
    void ObjectEvent(Node& obj) override;

protected:
    void onFirstFrame() override { empty->hide(); }

private:
    Task opening2Start();
    void ignoreTapsOnCurtain() const;

    bool haikeiFlg = false;
};

} // namespace kelp::legacy
