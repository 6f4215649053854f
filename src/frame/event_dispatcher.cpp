/*
 * Stamps a message with its sender and delay, then delivers a copy to that type's listeners, now
 * or later.
 */
#include "frame/event_dispatcher.h"

namespace kelp {

void MyEventDispatcher::dispatchEvent(Message message, float delay) {
    message.sender = this;
    message.delay = delay;
    const auto deliver = [this, message] { listeners[message.type].raise(message); };
    if (delay > 0.0f)
        callAfter(this, delay, deliver);
    else
        deliver();
}

} // namespace kelp
