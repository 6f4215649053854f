#pragma once

#include "engine/tasks/event.h"
#include "frame/singleton.h"

#include <map>

namespace kelp {

struct Message {
    explicit Message(std::string messageType) : type(std::move(messageType)) {}

    std::string type;
    Handle<Component> sender;
    // In seconds.
    float delay = 0.0f;
};

struct GSystemEvent : Message {
    using Message::Message;

    // An in-house interstitial has been closed.
    static constexpr const char* CLOSE_INTERAD_MC = "closeiAdMC";
    static constexpr const char* COMPLETE_SHARING = "compShare";
};

struct MyEvent : Message {
    using Message::Message;

    static constexpr const char* SAMPLE_EVENT_1 = "sample1";
    static constexpr const char* SAMPLE_EVENT_2 = "sample2";
    static constexpr const char* VIEW_SCROLL_DIALOG = "callscroll";
};

// Carries named messages between parts of the game that do not know each other.
class MyEventDispatcher : public Singleton<MyEventDispatcher> {
public:
    // Without a delay the listeners run inside this call.
    void dispatchEvent(Message message, float delay = 0.0f);

    // `method` takes the message or nothing.
    template <class Owner, class Method>
    void addEventListener(const std::string& eventName, Owner* owner, Method method) {
        listeners[eventName].subscribe(owner, method);
    }
    template <class Method>
    void removeEventListener(const std::string& eventName, const Object* owner, Method method) {
        listeners[eventName].unsubscribe(owner, method);
    }

protected:
    void onFirstFrame() override { claimInstance(); }

private:
    std::map<std::string, Event<const Message&>> listeners;
};

} // namespace kelp
