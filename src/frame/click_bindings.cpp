/*
 * Keeps a list of registrations and replays it to the click manager as the node is shown and
 * hidden.
 */
#include "frame/click_bindings.h"

#include "frame/click_manager.h"

namespace kelp {

void ClickBindings::add(Binding binding) {
    // The binding is stored in either case, for onEnable() to make again; enrol() runs first
    // because the move empties it.
    if (isActive())
        enrol(binding);
    bindings_.push_back(std::move(binding));
}

void ClickBindings::enrol(const Binding& binding) {
    MyClickManager::Instance().addEventListener(binding.type, binding.target, binding.callback);
    if (binding.bubbles)
        MyClickManager::setIsBubbleEvent(binding.target, true);
}

void ClickBindings::onEnable() {
    for (const Binding& binding : bindings_)
        if (binding.target)
            enrol(binding);
}

void ClickBindings::onDisable() {
    if (MyClickManager* clicks = MyClickManager::existing())
        for (const Binding& binding : bindings_)
            clicks->removeEventListener(binding.type, binding.target);
}

} // namespace kelp
