#pragma once

#include "frame/singleton.h"

#include <deque>

namespace kelp {

struct MyAnalyticsEvent {
    std::string eventName;
    // To be counted once for each player.
    bool isUnique = false;

    // The inverse of ToString().
    static MyAnalyticsEvent CreateFrom(std::string str);
    std::string ToString() const { return isUnique ? "*" + eventName : eventName; }
    std::string ToLogString() const { return isUnique ? eventName + "(Unique)" : eventName; }
};

// Takes the names of analytics events. They go to the debug log and no further, so none is ever waiting or sent.
class MyAnalytics : public Singleton<MyAnalytics> {
public:
    void SendEvent(const std::string& eventName);
    void SendEventUnique(const std::string& eventName);

    // A name has letters, digits and hyphens only.
    static bool Validate(std::string_view input);
    static std::string Normalize(std::string input);

    bool IsContainsSentUniqueEventList(const std::string& eventName) const;
    std::string DEBUG_GetSendingEventName() const { return _waitingQueue.empty() ? "" : _waitingQueue[0].eventName; }
    int DEBUG_GetWaitingQueueCount() const { return static_cast<int>(_waitingQueue.size()); }
    const std::vector<std::string>& DEBUG_GetSentEventList() const { return _sentUniqueEventList; }

protected:
    void onPause(bool isInBackground) override;
    void onDestroy() override;

private:
    std::deque<MyAnalyticsEvent> _waitingQueue;
    std::vector<std::string> _sentUniqueEventList;
};

// Connects the attribution of installs, on its first frame.
class MyTenjin : public Singleton<MyTenjin> {
public:
    // A desktop has nothing to register with.
    static void RegisterAppForAdNetworkAttribution() {}

protected:
    void onFirstFrame() override;
};

} // namespace kelp
