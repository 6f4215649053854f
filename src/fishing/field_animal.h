#pragma once

#include "floor/fish.h"

namespace kelp {

class AnimationPlayer;
class BoxTrigger;
class FishingFieldManager;
class Text;

// An animal of the fishing field. It swims to and fro in its lane, nearer to the hook the better the player is, and
// bites when the rising hook touches its mouth. The field makes one for each slot.
class FishF : public Fish {
public:
    enum class FISH_F_STATE {
        MOVING = 0,
        MOVING_WITH_GOLD = 1, // in a window that follows the hook
        HIT = 2,              // turning to hang from the hook
        HIT2 = 3,             // wriggling on it
        APPEAR_ANIME = 4,     // swimming in or out
        STOP = 5,             // in the bucket
    };

    static FishF& build(Node& parent);

    // The field is usually hidden when it is stocked, so none of these waits for the animal to wake.
    void SetType(int type, bool isSetPos) override;
    // The left end of its range.
    void SetMoveStaX(float staX);
    void SetAppearAnimation(bool toAppear, FISH_F_STATE endState);
    // `diff` is how many levels the player is above the animal.
    void SetLevelDiff(int diff, bool isStage1, bool isNonHitIn);
    void SetIsNew(bool isNew);
    void SetRankDisp(bool isDisp);
    void InitNonActive();
    void SetSG(SortingLayer layer, int order) { node().setSorting(layer, order); }

    // From now on the hook can catch it.
    void FishingStart() { isStarted = true; }
    void SetHit(bool isLeft);
    void SetStop();
    void SetImageToCenterPos() { MySprite->setPosition({}); }

    Image& GetFishSR() const { return *MainSpriteRenderer; }
    bool IsAppear() const { return isAppear; }
    int LevelDiff() const { return levelDiff; }
    bool IsNonHit() const { return isNonHit; }
    FISH_F_STATE GetState() const { return stateF; }
    void SetState(FISH_F_STATE stateIn) { stateF = stateIn; }

    Handle<FishingFieldManager> fm;
    // Its slot.
    int fishFID = -1;
    // The animal watches this node's x.
    Handle<Node> HookTrans;

protected:
    void onStep() override;
    void onTriggerEnter(BoxTrigger& other) override;

private:
    // Where the animal turns round.
    struct Window {
        float left;
        float width;

        float right() const { return left + width; }
    };

    static constexpr float coliderDefaultSIze = 25.0f;
    static constexpr float moveWidth = 200.0f;

    void choosePace();
    float bodyWidth() const;
    void placeBox(float reach);
    Window swimWindow() const;
    void swim(Window window, float overshoot, float reach);
    void wriggle();

    Handle<BoxTrigger> bc2d;
    Handle<AnimationPlayer> ssRootAnime_New;
    Handle<Image> RankSr;
    Handle<Text> testText;

    FISH_F_STATE stateF = FISH_F_STATE::MOVING;
    bool isAppear = true;
    bool isStarted = false;
    int levelDiff = 0;
    bool isNonHit = false;

    // The hit box is at the mouth, or in the middle of an animal that has no head to speak of.
    bool isCenterHit = false;
    Vec2 boxOffset;
    Vec2 boxSize{coliderDefaultSIze, coliderDefaultSIze};

    float moveStaX = 0.0f;
    // Of the narrower window near the hook.
    float moveWidth2 = 150.0f;
    // How far a long animal overshoots at a turn.
    float addWidth = 0.0f;
    float moveIncPerSec = 80.0f;
    // -1 to the left, 1 to the right.
    float moveDir = 1.0f;

    // Degrees, on the hook.
    float rotateIncPerSec = 240.0f;
    float currentRotate = 0.0f;
    float defaultRotate = 90.0f;
};

} // namespace kelp
