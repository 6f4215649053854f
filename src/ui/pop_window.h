#pragma once

#include "engine/tasks/event.h"
#include "frame/click_bindings.h"

namespace kelp {

// A window over the scene. It is built with its scene and then shown and hidden, never made anew; the component sits on
// the root, `Pop`, and so first wakes when it is first opened. Subclasses fill in the hooks rather than the animations.
class PopWindow : public Component {
public:
    Handle<Node> Pop;
    Handle<Node> BG;
    Handle<Node> PopItems;
    // Some pops have none.
    Handle<Node> CloseButton;

    // True while it opens or closes. Opening, closing and the pop's buttons are ignored meanwhile.
    bool isPopAnimationNow = false;

    // As the closing fade begins.
    Event<> StartClosed;
    // When the fade has ended, unless the pop sets `raisesClosedAsFadeBegins`.
    Event<> Closed;

    virtual void ShowWindow();
    virtual void CloseWindow();
    // Sounds `closeSound` and closes.
    virtual void OnCloseButton();

    bool isOpen() const { return Pop->isShown(); }
    // Hides it without the fade, hooks or events.
    void hideAtOnce();

protected:
    // Once, when it wakes: the place to bind the pop's own buttons.
    virtual void setUp() {}
    // It has just been shown and its opening begins.
    virtual void onOpening() {}
    virtual void onOpened() {}
    // Before the events of the same moment.
    virtual void onClosing() {}
    virtual void onClosed() {}

    // For a pop with an opening of its own: shows it and marks it as animating. False if it is animating already.
    bool beginOpening();

    // Like bindClick(), for a button that does nothing while the pop animates.
    template <class Self>
    void bindButton(Handle<Node> button, void (Self::*handler)()) {
        bindButton(std::move(button), [self = static_cast<Self*>(this), handler] { (self->*handler)(); });
    }
    void bindButton(Handle<Node> button, std::function<void()> handler);

    // Empty for none.
    std::string_view closeSound = "NGSE";
    bool raisesClosedAsFadeBegins = false;
    // Seconds for which it stops touches, unseen, before its opening begins.
    float openingDelay = 0.0f;

private:
    void onWake() final;
};

} // namespace kelp
