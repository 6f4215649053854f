#pragma once

#include "engine/assets/sprite.h"
#include "engine/scene/component.h"
#include "engine/tween/sequence.h"
#include "floor/viewing_spot.h"

#include <array>
#include <optional>
#include <span>

namespace kelp {

class Image;
class SmoneyManager;

// One visitor. It walks the route that its container gives it, stands, hops, and may leave a heart coin as it moves on.
// Its origin is between its feet.
class HitoManager : public Component {
public:
    // STOP asks the container for a new route.
    enum class STATE { STOP, MOVE, WAIT };
    // Seen from the left, from behind (walking to the top) and from the front (walking to the bottom).
    enum SPRITE_TYPE { L_STOP, L_W1, L_W2, T_STOP, T_W1, B_STOP, B_W1, SPRITE_COUNT };

    static constexpr int HITO_TYPE_MIN = 1;
    static constexpr int HITO_TYPE_MAX = 58;
    // A wait that lasts until SetWaitTime() ends it.
    static constexpr float idleWait = -1.0f;
    // The one timed wait that never hops.
    static constexpr float briefWait = 0.1f;
    static constexpr int offTheFloor = -1;

    static HitoManager& build(Node& parent);

    Handle<Image> spriteObj;
    // Hops, while the shadow stays on the floor.
    Handle<Node> posObj;
    // Without it the visitor drops nothing.
    Handle<SmoneyManager> smoneyMng;

    // The spot that it stands at or walks to, and the index of that spot's tank.
    std::optional<DispPosition> dp;
    int dispTankID = 0;
    // Below one unit. Added to the height of an aisle, it keeps those who share it at distinct depths.
    float uniY = 0.0f;

    void SetType(int typeIn);
    void setRandomType();
    // Stands it at `place`, facing its tank.
    void Init(std::optional<DispPosition> dpIn, int dispTankIDIn, Vec2 place, float waitTimeIn);
    // It stands for `compWaitTimeIn` at the last point.
    void SetRoute(std::span<const Vec2> points, float compWaitTimeIn, bool isFast = false);
    void SetWaitTime(float waitTimeIn);
    // Its next timed wait is sure to begin with a hop.
    void SetTutorial() { isTutorial = true; }

    bool IsStop() const { return state == STATE::STOP; }
    bool IsWait() const { return state == STATE::WAIT; }

protected:
    void onStep() override;

private:
    void setWait(float seconds);
    void headAlong(Vec2 step);
    void showNextWalkingFrame();
    void faceTank();
    void showFrame(SPRITE_TYPE frame, bool isMirrored);
    void stepTimedWait();
    void beginTimedWait();
    float SetEmoteTween();
    void SetSmoneyMark();

    std::array<Sprite, SPRITE_COUNT> sprites;
    SPRITE_TYPE curSpriteType = L_STOP;
    // Scales the time of a walk and of a step: children hurry.
    float cFTCoef = 1.0f;
    STATE state = STATE::STOP;
    MyUtil::DIR moveDir = MyUtil::DIR::LEFT;
    // Seconds since the last walking frame.
    float deltaSum = 0.0f;

    float compWaitTime = idleWait;
    // Seconds stood, once the wait has begun.
    std::optional<float> deltaSumW;
    float emoteInterval = 5.0f;
    double lastEmoteTime = 0;
    bool isTutorial = false;
    Sequence sequence;
    Sequence jumpSeq;
};

} // namespace kelp
