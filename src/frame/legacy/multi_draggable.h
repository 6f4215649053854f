#pragma once

#include "engine/input/input.h"
#include "engine/scene/node.h"

#include <array>

namespace kelp::legacy {

// Pans a large panel with one finger and zooms it with two, with inertia and elastic limits. It reads the fingers
// itself; a touch that begins on a hit area of the UI layer or above does not pan.
class MultiDraggable : public Component {
public:
    enum class State { Default, Swipe, Pinch };

    // The panel, which lies inside the node that is scaled.
    Handle<Node> MoveTargetObj;
    Handle<Node> ScaleTargetObj;
    // Where the panel counts as centred.
    Vec2 basePosition;

    // The window that the panel springs back to, and how far it can be pulled past it. Like the panel's edges, they are
    // in stage units from the lower-left corner of the display.
    float VIEW_STAGE_MIN_X = 0.0f;
    float VIEW_STAGE_MAX_X = 640.0f;
    float VIEW_STAGE_MIN_X_OVER = -100.0f;
    float VIEW_STAGE_MAX_X_OVER = 740.0f;
    float VIEW_STAGE_MIN_Y = 0.0f;
    float VIEW_STAGE_MAX_Y = 1120.0f;
    float VIEW_STAGE_MIN_Y_OVER = -100.0f;
    float VIEW_STAGE_MAX_Y_OVER = 1220.0f;

    float SCALE_MIN = 0.25f;
    float SCALE_MAX = 3.0f;
    float SCALE_MIN_OVER = 0.2f;
    float SCALE_MAX_OVER = 3.25f;
    // Scale for each unit that the fingers part.
    float pinchSpeed = 0.002f;
    // What is left of each speed after a frame.
    float slideGensoku = 0.9f;
    float pinchGensoku = 0.9f;

    State nowState = State::Default;

    // Brings that point of the panel to the centre.
    void setPosition(Vec2 targetLocalPosition) { MoveTargetObj->setPosition(-targetLocalPosition); }
    void setScale(float newScale) { ScaleTargetObj->setScale(newScale); }

    float getRight() const { return edges().right(); }
    float getLeft() const { return edges().left(); }
    float getTop() const { return edges().top(); }
    float getBottom() const { return edges().bottom(); }

protected:
    void onStep() override;

private:
    struct Axis;

    Rect edges() const;
    std::array<Axis, 2> axes() const;
    void moveEdges(Vec2 offset);

    void readOneFinger(const Touch& touch);
    void readTwoFingers(const Touch& first, const Touch& second);
    void slowPan();
    void glideAndSpringBack();
    void holdAtLimits();
    void zoom(bool springsBack);

    // Where each finger was when it was last examined.
    std::array<Vec2, 2> touchPosition;
    // The edges move by minus this on every frame.
    Vec2 positionControl;
    // Added to the scale on every frame.
    float distanceControl = 0.0f;
    Vec2 lastMoved;
    float lastScale = 1.0f;
};

} // namespace kelp::legacy
