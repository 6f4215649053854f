#pragma once

#include "engine/scene/node.h"
#include "frame/mouse_event.h"

namespace kelp {

// Drags `targetObj` up and down with a finger on its own node, lets it glide on, and springs it back from beyond its
// ends. The floor uses it as it is; the lists build on it.
class Scroll : public Component {
public:
    Handle<Node> targetObj;
    // The ends of the content's local y, which grows as later content comes into view.
    float MIN_Y = 0.0f;
    float MAX_Y = 0.0f;
    // How far beyond either end it can be pulled.
    float OUTER_Y = 0.0f;

    void OnTouchBegin(const MouseEvent& e);
    void OnTouchMove(const MouseEvent& e);
    void OnTouchEnd(const MouseEvent& e);
    // Lets the content glide as after a short drag, one for each notch. Ignored while a finger is down.
    void turnWheel(float notches);

    // Still true during the click of a button that was carried along under the finger.
    bool isDragging() const { return mouseDownFlg == Finger::Dragging; }

protected:
    void onEnable() override;
    void onStep() override;
    void onDisable() override;

private:
    enum class Finger { Up, Pressed, Dragging };
    enum class Return { None, ToTop, ToBottom };

    bool wheelCarriesBack() const;
    void beginReturn();
    void glide();
    // Answers whether the content had to be held back.
    bool keepInBounds();

    Finger mouseDownFlg = Finger::Up;
    Return zeroFlg = Return::None;
    // The last drag step: the earlier pointer y minus the later.
    float movementY = 0.0f;
    // The glide, in units a frame.
    float loopMovementY = 0.0f;
    // The pointer's y at the press, then at the last drag step.
    float click_Y = 0.0f;
    // Whether the glide was started by the wheel rather than by a finger or a return.
    bool wheelGlide = false;
};

} // namespace kelp
