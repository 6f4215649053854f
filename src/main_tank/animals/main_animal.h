#pragma once

#include "floor/fish.h"

namespace kelp {

class AnimationPlayer;

// One of the 35 large animals, of which the main tank shows one at a time.
class MainAnimal : public Fish {
public:
    // Animal `type`, 1 to 35, as a new child of `parent`.
    static MainAnimal& build(Node& parent, int type);

protected:
    // Gives it its body. This cannot wait for onWake(): an animal may be made and placed while a show hides the tank.
    virtual void assemble() = 0;

    void onWake() override {}
    // The body of an animal that is drawn with Fish's frames: one for each letter, named `stem` and that letter.
    void addFrames(std::string_view stem, std::string_view letters);
};

// A main animal that is drawn by keyframe animations and steers itself, with no use for Fish's frames and wandering.
class AnimatedAnimal : public MainAnimal {
public:
    void SetParentTankType(int /*type*/) override {}
    void SetType(int /*type*/, bool /*isSetPos*/) override {}
    void setMovableArea(Rect area) override { movableArea = area; }
    void ResetMovableArea(bool /*isSetPos*/) override {}

protected:
    // They wander no farther than this from the middle of the tank.
    static constexpr float roamingX = 250.0f;

    AnimatedAnimal() { fishType = 79; }

    AnimationPlayer& addAnimation(std::string_view file, std::string_view animation, SortingLayer layer);
    // Turns towards `target` and makes the way there the running move.
    Sequence& swimTo(Vec2 target, float duration);
    float randomDepth() const;
    // Whether it is on its way out, or sets off now because it has been asked to.
    bool leavesInstead();

    Sequence moveSeq;
};

} // namespace kelp
