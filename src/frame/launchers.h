#pragma once

#include <cstdint>
#include <string>

// What reaches out of the game: pages, other apps and analytics. The addresses are settings.
namespace kelp::MyUtil {

// Hands the address to the browser, and tells the player where the page is when nothing opens it.
void openWebPage(const std::string& address);
// The store page.
void _review();
// The maker's social page.
void instagramFriend();
// Unless an address is set, these two open the pages that are packaged with the game.
void showPrivacyPolicy();
void showTermsOfUse();
void _line_kidou();
void _tw_kidou();
void _fb_kidou();
void _insta_kidou();

// The head of every shared text. Its line breaks are carriage returns.
std::string getShareText();

// Unless the number is -1 it is appended with leading zeros: "StageReleased-007". An empty name sends nothing.
void SendEvent(const std::string& eventName, int eventNumber = -1, int digit = 3);
void SendEventUnique(const std::string& eventName, int eventNumber = -1, int digit = 3);
void SendCustomEvent(const std::string& eventName);

} // namespace kelp::MyUtil

// What a phone would give, as far as a desktop has it.
namespace kelp::AndroidUtils {

// The game's own data folder.
std::string GetFileDir();
// A desktop has no vibrator.
inline void Vibrate(std::int64_t /*milliseconds*/) {}
constexpr bool isAndroid() {
    return true;
}

} // namespace kelp::AndroidUtils
