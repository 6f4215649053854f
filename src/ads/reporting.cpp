/*
 * Hands the names of analytics events to the attribution log and connects attribution on the first
 * frame, with helpers that parse, check and normalize names.
 */
#include "ads/reporting.h"

#include "engine/core/log.h"
#include "platform/attribution.h"
#include "platform/settings.h"

#include <algorithm>

namespace kelp {

MyAnalyticsEvent MyAnalyticsEvent::CreateFrom(std::string str) {
    // Removes each asterisk, wherever it stands, and takes the count as the mark: "*Login" gives
    // "Login" and true. This has to come before the move below.
    const bool isUnique = std::erase(str, '*') > 0;
    return {std::move(str), isUnique};
}

void MyAnalytics::SendEvent(const std::string& eventName) {
    attribution::record(eventName);
}

void MyAnalytics::SendEventUnique(const std::string& eventName) {
    // "Login" is recorded as "Login(Unique)".
    attribution::record(MyAnalyticsEvent{eventName, true}.ToLogString());
}

bool MyAnalytics::Validate(std::string_view input) {
    // The test for empty is needed because all_of is true for an empty range.
    return !input.empty() && std::ranges::all_of(input, [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-';
    });
}

std::string MyAnalytics::Normalize(std::string input) {
    // Turns "a_b", which Validate() refuses, into "a-b", which it accepts.
    std::ranges::replace(input, '_', '-');
    return input;
}

bool MyAnalytics::IsContainsSentUniqueEventList(const std::string& eventName) const {
    return std::ranges::find(_sentUniqueEventList, eventName) != _sentUniqueEventList.end();
}

void MyAnalytics::onPause(bool isInBackground) {
    if (isInBackground)
        logDebug("{} paused", node().name());
}

void MyAnalytics::onDestroy() {
    logDebug("{} destroyed", node().name());
}

void MyTenjin::onFirstFrame() {
    attribution::connect(setting("ads.attribution_key"));
}

} // namespace kelp
