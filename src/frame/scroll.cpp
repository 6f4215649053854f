#include "frame/scroll.h"

#include "frame/click_manager.h"

#include <algorithm>

namespace kelp {

namespace {

// A finger that strays less than this is still tapping.
constexpr float dragThreshold = 11.0f;
constexpr float glideShareOfDrag = 0.5f;
constexpr float glideDecay = 0.92f;
constexpr float slowestGlide = 0.2f;
constexpr float returnShare = 0.125f;
// How far a notch of the wheel carries the content in all, in units.
constexpr float wheelNotch = 110.0f;

} // namespace

void Scroll::onEnable() {
    MyClickManager& clicks = MyClickManager::Instance();
    const auto listen = [&](MouseEventType type, void (Scroll::*handler)(const MouseEvent&)) {
        clicks.addEventListener(type, node(), std::bind_front(handler, this));
    };
    listen(MouseEventType::MOUSE_DOWN, &Scroll::OnTouchBegin);
    listen(MouseEventType::MOUSE_MOVE, &Scroll::OnTouchMove);
    listen(MouseEventType::MOUSE_UP, &Scroll::OnTouchEnd);
    listen(MouseEventType::MOUSE_OUT, &Scroll::OnTouchEnd);
}

void Scroll::onDisable() {
    // The release of a finger that is down now will never arrive.
    mouseDownFlg = Finger::Up;
    if (MyClickManager* clicks = MyClickManager::existing()) {
        clicks->removeEventListener(node());
        clicks->removeEventListenerMove(node());
        clicks->removeEventListener(MouseEventType::MOUSE_OUT, node());
    }
}

void Scroll::OnTouchBegin(const MouseEvent& e) {
    if (mouseDownFlg == Finger::Pressed)
        return;
    mouseDownFlg = Finger::Pressed;
    zeroFlg = Return::None;
    movementY = 0.0f;
    loopMovementY = 0.0f;
    wheelGlide = false;
    click_Y = e.y;
}

void Scroll::OnTouchMove(const MouseEvent& e) {
    if (mouseDownFlg == Finger::Up || (mouseDownFlg == Finger::Pressed && std::abs(click_Y - e.y) < dragThreshold))
        return;
    mouseDownFlg = Finger::Dragging;
    movementY = std::exchange(click_Y, e.y) - e.y;
    targetObj->setY(targetObj->y() - movementY);
    loopMovementY = keepInBounds() ? 0.0f : -glideShareOfDrag * movementY;
}

void Scroll::OnTouchEnd(const MouseEvent&) {
    mouseDownFlg = Finger::Up;
}

void Scroll::turnWheel(float notches) {
    if (mouseDownFlg != Finger::Up)
        return;
    // A glide that starts at v covers v * decay / (1 - decay) before it dies away. It goes on as after the drag step
    // that would have started it, so that from beyond an end it springs right back.
    loopMovementY -= notches * wheelNotch * (1.0f - glideDecay) / glideDecay;
    movementY = -loopMovementY / glideShareOfDrag;
    zeroFlg = Return::None;
    wheelGlide = true;
}

void Scroll::onStep() {
    if (mouseDownFlg == Finger::Up) {
        if (zeroFlg == Return::None && !wheelCarriesBack())
            beginReturn();
        if (loopMovementY != 0.0f)
            glide();
    }
    keepInBounds();
}

// The return can leave the content resting a little beyond its end, and would take the place of every glide from
// there; a turn of the wheel that heads back in must not be lost to it.
bool Scroll::wheelCarriesBack() const {
    const float y = targetObj->y();
    return wheelGlide && ((y < MIN_Y && loopMovementY > 0.0f) || (y > MAX_Y && loopMovementY < 0.0f));
}

void Scroll::beginReturn() {
    const float y = targetObj->y();
    if (y < MIN_Y) {
        loopMovementY = (MIN_Y - y) * returnShare;
        zeroFlg = Return::ToTop;
        wheelGlide = false;
    }
    if (y > MAX_Y) {
        loopMovementY = (MAX_Y - y) * returnShare;
        zeroFlg = Return::ToBottom;
        wheelGlide = false;
    }
}

void Scroll::glide() {
    loopMovementY *= glideDecay;
    // After a finger that came to rest, the return is aimed anew on every frame: it eases in and never snaps.
    if (std::abs(movementY) < 1.0f) {
        zeroFlg = Return::None;
        movementY = 0.0f;
    }
    if (std::abs(loopMovementY) < slowestGlide) {
        loopMovementY = 0.0f;
        zeroFlg = Return::None;
    }
    float y = targetObj->y() + loopMovementY;
    if ((zeroFlg == Return::ToTop && y >= MIN_Y) || (zeroFlg == Return::ToBottom && y <= MAX_Y)) {
        y = zeroFlg == Return::ToTop ? MIN_Y : MAX_Y;
        loopMovementY = 0.0f;
        zeroFlg = Return::None;
    }
    targetObj->setY(y);
}

bool Scroll::keepInBounds() {
    const float y = targetObj->y();
    targetObj->setY(std::min(std::max(y, MIN_Y - OUTER_Y), MAX_Y + OUTER_Y));
    return targetObj->y() != y;
}

} // namespace kelp
