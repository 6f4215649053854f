#pragma once

#include "engine/scene/node.h"
#include "frame/mouse_event.h"

#include <type_traits>

namespace kelp {

// The click registrations of one node's components: made while that node is visible, dropped while it is hidden.
class ClickBindings : public Component {
public:
    struct Binding {
        MouseEventType type;
        Handle<Node> target;
        MouseCallback callback;
        bool bubbles;
    };

    void add(Binding binding);

protected:
    void onEnable() override;
    void onDisable() override;

private:
    static void enrol(const Binding& binding);

    std::vector<Binding> bindings_;
};

// Whether a touch goes on to what lies below, as it must from a button to the list that scrolls it.
enum class Bubbles : bool { No, Yes };

// Call once, usually in onWake(). `handler` is a method of `owner` or a lambda, and may take the MouseEvent.
//
//     bindClick(this, FishingButton, &stage1::OnFishingButton);
//     bindTouch(this, MouseEventType::MOUSE_OVER, node(), [this] { collect(); }, Bubbles::Yes);
template <class Owner, class Handler>
void bindTouch(Owner* owner, MouseEventType type, Handle<Node> target, Handler handler, Bubbles bubbles = Bubbles::No) {
    MouseCallback callback = [self = Handle<Owner>(owner), handler]([[maybe_unused]] const MouseEvent& event) {
        if (!self)
            return;
        if constexpr (std::is_invocable_v<Handler, Owner*, const MouseEvent&>)
            std::invoke(handler, self.get(), event);
        else if constexpr (std::is_member_function_pointer_v<Handler>)
            std::invoke(handler, self.get());
        else if constexpr (std::is_invocable_v<Handler, const MouseEvent&>)
            handler(event);
        else
            handler();
    };
    owner->node().template getOrAdd<ClickBindings>().add(
        {type, std::move(target), std::move(callback), bubbles == Bubbles::Yes});
}

template <class Owner, class Handler>
void bindClick(Owner* owner, Handle<Node> target, Handler handler, Bubbles bubbles = Bubbles::No) {
    bindTouch(owner, MouseEventType::CLICK, std::move(target), std::move(handler), bubbles);
}

} // namespace kelp
