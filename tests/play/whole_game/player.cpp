/*
 * Carries a simulated player through the game, with the screen's texts and its reachable buttons
 * as the only guide. Everything rests on goOnUntil, which looks, asks whether the goal is there,
 * and if not taps one thing out of the way and looks again. The longer moves, such as a fishing
 * trip or a show, chain it with taps of their own. Each look also adds to textsRead, which hasRead
 * searches later.
 */
#include "player.h"

#include <algorithm>
#include <fmt/format.h>

namespace kelp {

namespace {

// Seconds between two looks at the screen.
constexpr double glance = 0.5;
// At one look every half second this allows 480 looks. Only the waits between looks are counted.
constexpr double patience = 240;

} // namespace

Player::Player() {
    // Set in the constructor, before a test can launch the game.
    options.seed = static_cast<std::uint64_t>(GetParam());
    isInterruptedByAds = true;
}

void Player::look() {
    for (std::string& text : texts())
        textsRead.insert(std::move(text));
}

bool Player::hasRead(std::string_view words) const {
    return std::ranges::any_of(textsRead, [&](const std::string& text) { return text.find(words) != text.npos; });
}

// The order of the names is their priority: only the first one within reach is tapped.
bool Player::tapFirstOf(std::initializer_list<const char*> names) {
    const auto found = std::ranges::find_if(names, [this](const char* name) { return canTap(name); });
    if (found != names.end())
        tapOn(*found);
    return found != names.end();
}

std::vector<Vec2> Player::pointsOf(std::string_view pathEnd) const {
    // The points are copied out, so the caller can tap while the targets change.
    std::vector<Vec2> points;
    for (const screen::Target& target : targets())
        if (target.path.ends_with(pathEnd))
            points.push_back(target.point);
    return points;
}

void Player::goOnUntil(const std::function<bool()>& isThere, std::string_view goal) {
    for (double waited = 0; waited < patience; waited += glance) {
        look();
        // Asked before anything is tapped, so a goal that has appeared is left untouched.
        if (isThere())
            return;
        // One tap a round, so consent and the story's answers go before the buttons that close
        // windows.
        tapFirstOf({"AgreeButton", "Yes1Button", "TapArea", "GachImg", "Pop1_NormalButton", "Pop3_CloseButton",
                    "Pop2_CloseButton", "NewPop_CloseButton", "CloseButton2", "CloseButton1", "CloseButton",
                    "ShowTutorialPop/PopItems/RightButton"});
        wait(glance);
    }
    // An exception ends the whole run of moves, where a failed assertion would leave only this
    // function and let the caller go on.
    throw DriverError(
        fmt::format("never got to {}: the scene {} shows {}", goal, scene(), testing::PrintToString(texts())));
}

void Player::goOnAndTap(std::string_view button) {
    goOnUntil([&] { return canTap(button); }, button);
    tapOn(button);
    wait(1);
}

void Player::goOnUntilQuiet(std::string_view button) {
    // Each look that can reach the button adds 0.5, and one that cannot starts again from 0. The
    // sum has to pass 3, which takes seven looks in a row.
    double quiet = 0;
    goOnUntil([&] { return (quiet = canTap(button) ? quiet + glance : 0) > 3; }, button);
}

void Player::startPlaying() {
    goOnUntilQuiet("StartButton");
    tapOn("StartButton");
    goOnUntilQuiet("FishingButton");
}

void Player::levelUp(double seconds) {
    goOnUntilQuiet("UpGradeUI/LevelUpButton");
    press(pointOf("UpGradeUI/LevelUpButton"));
    wait(seconds);
    release();
}

void Player::watchTheFloor(double seconds) {
    for (double waited = 0; waited < seconds; waited += 2) {
        goOnUntil([&] { return canTap("FishingButton"); }, "the floor");
        tapFirstOf({"SMoney"});
        wait(2);
    }
}

void Player::goFishing(int card) {
    goOnAndTap("FishingButton");
    const std::string name = fmt::format("StageItem{}/ClickArea", card);
    goOnUntilQuiet(name);
    tapOn(name);
    goOnUntilQuiet("PlayUI_MainButton");
}

void Player::cast() {
    // First tries the next rod. If that one is used up too, the main button leads to the video,
    // and the rod choice coming back marks its end.
    if (shows("None left"))
        tapOn("RodSel_RButton");
    if (shows("None left")) {
        tapOn("PlayUI_MainButton");
        wait(1);
        tapOn("ADButton");
        goOnUntilQuiet("RodSel_RButton");
    }
    press(pointOf("PlayUI_MainButton"));
    wait(2.6);
    release();
    // The choice of rod comes back when the cast is over.
    goOnUntilQuiet("RodSel_RButton");
}

void Player::returnToTheFloor() {
    goOnAndTap("BackButton");
    goOnUntilQuiet("EndButton");
    tapOn("EndButton");
    goOnUntilQuiet("FishingButton");
}

void Player::playDxCapsule() {
    goOnAndTap("GachaButton");
    // The result is ignored, so play goes on when this button is not within reach.
    tapFirstOf({"DxGacha_Click"});
    wait(1);
    tapOn("PlayButton_DX");
    goOnUntilQuiet("FishingButton");
}

void Player::holdShow() {
    goOnAndTap("ShowButton");
    goOnUntil([&] { return canTap("BubbleParent/TouchArea"); }, "the first heart");
    // Gives up after 200 rounds, which is 50 seconds of waiting. The hearts are looked up afresh
    // in each round.
    for (int glances = 0; glances < 200 && !canTap("ShowResultPop/PopItems/CloseButton"); ++glances) {
        for (const Vec2 heart : pointsOf("BubbleParent/TouchArea"))
            tap(heart);
        wait(0.25);
    }
    goOnUntilQuiet("FishingButton");
}

} // namespace kelp
