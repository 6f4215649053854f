/*
 * Opens web pages and other apps, and names events for analytics. Pages are opened first and then
 * watched by a task on MainEngine, which shows a notice if the opener fails within the wait; the
 * four app launchers start no such task. The addresses come from settings, and only the privacy
 * policy and the terms fall back to a packaged file.
 */
#include "frame/launchers.h"

#include "ads/reporting.h"
#include "engine/common.h"
#include "frame/main_engine.h"
#include "frame/notice.h"
#include "platform/folders.h"
#include "platform/opener.h"
#include "platform/settings.h"

#include <fmt/core.h>

#include <algorithm>

namespace kelp::MyUtil {

namespace {

std::string numbered(const std::string& eventName, int eventNumber, int digit) {
    // `digit` is a least width, so 1234 with 3 digits stays "-1234" after the name. It is raised
    // to at least 1 because fmt throws on a negative width.
    return eventNumber == -1 ? eventName : fmt::format("{}-{:0>{}}", eventName, eventNumber, std::max(digit, 1));
}

// A desktop without a browser fails quietly, so the player is told where the page is. An opener that is still
// running by the end of the wait has found something to open it with.
Task tellWhereIfNotOpened(Opening opening, std::string where) {
    constexpr float patience = 10.0f;
    for (float waited = 0.0f; waited < patience && !opening.hasEnded(); waited += frameSeconds)
        co_await nextFrame();
    if (opening.hasFailed())
        Notice::Instance().show("The page could not be opened. It is at", std::move(where));
}

void openPage(const char* addressSetting, const char* packagedPage) {
    const std::string address = setting(addressSetting);
    const std::filesystem::path file = assetFolder() / "web" / packagedPage;
    Opening opening = address.empty() ? openFile(file) : openAddress(address);
    // The notice must name what was really opened: the file's path when no address is set, else
    // the address.
    MainEngine::Instance().start(tellWhereIfNotOpened(std::move(opening), address.empty() ? file.string() : address));
}

} // namespace

void openWebPage(const std::string& address) {
    MainEngine::Instance().start(tellWhereIfNotOpened(openAddress(address), address));
}

void _review() {
    openWebPage(setting("links.store_page"));
}

void instagramFriend() {
    openWebPage(setting("links.social_page"));
}

void showPrivacyPolicy() {
    openPage("links.privacy_policy", "privacy.html");
}

void showTermsOfUse() {
    openPage("links.terms_of_use", "terms.html");
}

void _line_kidou() {
    openAddress(setting("apps.line"));
}

void _tw_kidou() {
    openAddress(setting("apps.twitter"));
}

void _fb_kidou() {
    openAddress(setting("apps.facebook"));
}

void _insta_kidou() {
    openAddress(setting("apps.instagram"));
}

std::string getShareText() {
    std::string text = fmt::format("{}\nApp Link: {} \n", MainEngine::appName, setting("links.store_page"));
    // The text also ends in a line break, so whatever is appended to it starts on a new line.
    std::ranges::replace(text, '\n', '\r');
    return text;
}

void SendEvent(const std::string& eventName, int eventNumber, int digit) {
    if (!eventName.empty())
        MyAnalytics::Instance().SendEvent(numbered(eventName, eventNumber, digit));
}

void SendEventUnique(const std::string& eventName, int eventNumber, int digit) {
    if (!eventName.empty())
        MyAnalytics::Instance().SendEventUnique(numbered(eventName, eventNumber, digit));
}

void SendCustomEvent(const std::string& eventName) {
    // The default number of -1 sends the name unchanged, and SendEvent() drops an empty one.
    SendEvent(eventName);
}

} // namespace kelp::MyUtil

std::string kelp::AndroidUtils::GetFileDir() {
    return dataFolder().string();
}
