#pragma once

#include "main_tank/animals/main_animal.h"

namespace kelp {

// A main animal with several animations, which takes turns at moving about and at tricks on the spot. Each turn has a
// time. When that is up, a trick ends with the run under way, and a moving animal makes one last leg; only then is the
// next turn chosen, and only then does an animal leave that has been asked to.
class Performer : public AnimatedAnimal {
protected:
    // The animations are those of `file`, and are known by their place in the list.
    Performer(std::string_view file, std::vector<std::string_view> animations)
        : animationFile(file), animationNames(std::move(animations)) {}

    void assemble() override;
    void onFirstFrame() override;
    void onStep() override;

    // Begins the next turn with startTrick() or startMoving().
    virtual void chooseTurn() = 0;
    // The next leg; a free swim unless overridden.
    virtual void SetMove();
    // A run of the trick has ended and the turn has not.
    virtual void repeatTrick();
    // Whether the turn may end with the run under way.
    virtual bool canEndTurn() const { return true; }

    void ChangeAnimation();
    // Shows only that animation and makes it `ssRoot`.
    void showOnly(int index);
    void startTrick(int index, float duration);
    void startMoving(int index, float duration);
    void startSwimming(int index);
    // For an animal that stays in the water: a trick at `spot` or a swim from the side, whichever `index` is.
    void swimOrPerform(int index, int swimIndex, Vec2 spot, float trickDuration);
    // Appears in mid-water as the new main animal.
    void enterSwimming(int swimIndex);
    // A slow level leg to somewhere between the two.
    void walkBetween(float left, float right);
    void placeAtSide();

    Handle<AnimationPlayer> ssRoot;
    // -1 before the first turn.
    int animationIndex = -1;
    float animationTime = 0.0f;
    // The turn's time is up.
    bool animationChangeFlg = false;

private:
    void startTurn(int index, float duration, bool isOnSpot);
    void startLeg(Vec2 target, float duration);
    float randomSide() const;

    std::string_view animationFile;
    std::vector<std::string_view> animationNames;
    std::vector<Handle<AnimationPlayer>> AnimeObjs;
    bool nonMoveFlg = false;
    // The last leg of the turn has ended.
    bool completePrep = false;
};

} // namespace kelp
