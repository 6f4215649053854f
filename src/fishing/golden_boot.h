#pragma once

#include "engine/scene/node.h"

namespace kelp {

// The golden boot that holds a stage's find. Every cast that touches it hoists it a step, until it leaves the water.
// The step is part of the save. Its parent lies at the origin, so its heights compare with the hook's in the world.
class Boots : public Component {
public:
    static Boots& build(Node& parent);

    // `index` is the stage's number.
    void SetIndex(int index);
    // A cast begins.
    void ResetStat();
    // It has left the water in this cast.
    bool IsGot() const { return isGot; }

    Handle<Node> HookTrans;
    // The golden rod hoists it two steps.
    bool IsGold = false;

protected:
    void onFirstFrame() override;
    void onStep() override;
    void onTriggerEnter(BoxTrigger& other) override;

private:
    void letGoOfHook(float height);

    Handle<Node> Hontai;
    Handle<Node> Effect;
    // The string that moors it.
    Handle<Node> ItoSp;
    Handle<BoxTrigger> bc2d;

    int objeIndex = -1;
    int curPos = 0;
    bool isHit = false;
    bool isGot = false;
    bool seFlg = false;
    // Set while it rides up with the hook.
    std::optional<float> targetY;
};

} // namespace kelp
