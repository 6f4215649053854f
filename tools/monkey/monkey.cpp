/*
 * Plays the game through the driver with random taps, holds, drags, resizes, absences and restarts
 * until enough game time has gone by. Each turn of play() launches the game if needed, performs
 * one weighted act, waits a little, then looks: look() records the scene and open pops, runs the
 * inspector and adds up progress. Acts reach the driver mostly through run(), which counts frames
 * and tolerates the game quitting. Every random choice draws from the one generator, so the order
 * and number of draws decide the whole course of a run.
 */
#include "monkey/monkey.h"

#include "app/game.h"
#include "data/status_manager.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"

#include <algorithm>
#include <fmt/format.h>

namespace kelp {
namespace {

// Counts turns of the loop in findWayBack(), so those spent waiting on a free floor use it up as
// well as real taps.
constexpr int tapsToFindWayBack = 400;

// All the rows of a list are one button, and so are all the tanks.
std::string kindOf(std::string path) {
    // "Row12/Button3" becomes "Row/Button", the key under which taps are tallied.
    std::erase_if(path, [](char c) { return c >= '0' && c <= '9'; });
    return path;
}

bool mentions(std::string_view path, std::initializer_list<std::string_view> words) {
    // Only the last part of the path is searched, so a parent's name never matches. Without a
    // slash, rfind() gives npos, and adding 1 wraps to 0, which keeps the whole path.
    const std::string_view name = path.substr(path.rfind('/') + 1);
    return std::ranges::any_of(words, [&](std::string_view word) { return name.find(word) != name.npos; });
}

// How much more often than the others a button is tapped.
double appealOf(std::string_view path, bool isLeaving) {
    // Or no video would ever run to its reward.
    if (mentions(path, {"CloseVideoButton"}))
        return 0.002;
    // The video's button had to be settled before this point: its name also contains "Close",
    // which would give it 30 here.
    if (isLeaving) {
        if (mentions(path, {"Close", "Back", "Cancel", "StartButton", "Agree"}))
            return 30;
        // Almost never chosen, as fishing leads away from the floor that is being sought.
        return mentions(path, {"FishingButton"}) ? 0.001 : 1;
    }
    if (mentions(path, {"MainButton", "PlayButton", "ShowButton", "StartButton", "ClickArea"}))
        return 8;
    return mentions(path, {"FishingButton", "GachaButton"}) ? 3 : 1;
}

} // namespace

double Monkey::secondsPlayed() const {
    return double(frames_) / stepsPerSecond;
}

void Monkey::play(double seconds) {
    for (const double end = secondsPlayed() + seconds; secondsPlayed() < end;) {
        launch();
        act();
        pause();
        look();
    }
}

void Monkey::act() {
    struct Act {
        double weight;
        void (Monkey::*perform)();
    };
    static constexpr Act acts[] = {{600, &Monkey::tapTarget},
                                   {60, &Monkey::tapAnywhere},
                                   {80, &Monkey::doubleTap},
                                   {60, &Monkey::tapTwoTargets},
                                   {70, &Monkey::hold},
                                   {80, &Monkey::drag},
                                   {8, &Monkey::pressThroughInterruption},
                                   {2, &Monkey::idle},
                                   {6, &Monkey::resize},
                                   {8, &Monkey::goAway},
                                   {2, &Monkey::relaunch},
                                   {1, &Monkey::crash},
                                   {5, &Monkey::findWayBack}};
    double total = 0;
    for (const Act& each : acts)
        total += each.weight;
    // The draw is below the total, so the loop always ends in an act. With a draw of 650,
    // tapTarget's 600 leaves 50 and tapAnywhere's 60 takes it below zero, so tapAnywhere is
    // performed.
    double draw = between(0, total);
    for (const Act& each : acts) {
        draw -= each.weight;
        if (draw < 0)
            return (this->*each.perform)();
    }
}

// ---- Acts

void Monkey::tapTarget() {
    const screen::Target target = aimAtLeast(buttons, false);
    note("tap");
    operate(target);
}

// The cast button does nothing useful unless it is held.
void Monkey::operate(const screen::Target& target) {
    if (mentions(target.path, {"MainButton"}) && !oneIn(4))
        holdAt(target.point);
    else
        run([&] { driver_.tap(target.point); });
}

void Monkey::tapAnywhere() {
    const Vec2 point = anywhere();
    note("tap anywhere", fmt::format("{} {}", point.x, point.y));
    run([&] { driver_.tap(point); });
}

void Monkey::doubleTap() {
    const Vec2 point = aim();
    note("double tap");
    // At least two taps, four on average: each round goes on to another with a chance of two in
    // three, and one more tap follows. The point stays the same even if the first tap changes the
    // screen.
    do {
        run([&] { driver_.tap(point); });
        wait(between(0, 0.15));
    } while (!oneIn(3));
    run([&] { driver_.tap(point); });
}

// The second is chosen before the first has had any effect.
void Monkey::tapTwoTargets() {
    const Vec2 first = aim();
    const Vec2 second = aim();
    note("tap two");
    run([&] { driver_.tap(first); });
    wait(oneIn(2) ? 0 : between(0, 0.5));
    run([&] { driver_.tap(second); });
}

void Monkey::hold() {
    const Vec2 point = aim();
    note("hold");
    holdAt(point);
}

void Monkey::holdAt(Vec2 point) {
    run([&] { driver_.press(point); });
    wait(between(0.3, 3));
    run([&] { driver_.release(); });
}

void Monkey::drag() {
    const Vec2 from = oneIn(2) ? aim() : anywhere();
    const Vec2 to = anywhere();
    note("drag", fmt::format("{} {} to {} {}", from.x, from.y, to.x, to.y));
    run([&] { driver_.drag(from, to, between(0.03, 0.6)); });
}

void Monkey::pressThroughInterruption() {
    const Vec2 point = aim();
    note("press");
    run([&] { driver_.press(point); });
    wait(between(0, 1));
    // The finger is still down while the game is left or resized. If the game quits meanwhile,
    // run() skips the release below.
    if (oneIn(2))
        goAway();
    else
        resize();
    wait(between(0, 2));
    run([&] { driver_.release(); });
}

// Sometimes long enough for the still interstitial.
void Monkey::idle() {
    note("idle");
    wait(between(5, 70));
}

void Monkey::resize() {
    static constexpr Vec2 sizes[] = {{640, 1120}, {640, 1120}, {320, 560}, {360, 800},
                                     {300, 900},  {600, 800},  {960, 540}, {97, 131}};
    // The index stays inside the array because between() never reaches its upper end. The size
    // listed twice comes up two times in eight.
    const Vec2 size = sizes[std::size_t(between(0, std::size(sizes)))];
    note("resize", fmt::format("{} {}", size.x, size.y));
    driver_.options.screenSize = size;
    run([&] { engine().setScreenSize(size); });
}

// Either side of the idle pop's five minutes, the title's fifteen, the rods' hour and the next day.
void Monkey::goAway() {
    static constexpr double longest[] = {5, 200, 850, 850, 4000, 100'000};
    // The absence lasts from a quarter of the limit to the whole of it. A limit of 850 gives 212
    // to 850 seconds and 4000 gives 1000 to 4000, so the 900 below parts the limits cleanly into
    // short and long.
    const double limit = longest[std::size_t(between(0, std::size(longest)))];
    const double seconds = between(limit / 4, limit);
    note(seconds < 900 ? "short absence" : "long absence", fmt::format("{:.0f} s", seconds));
    run([&] { driver_.away(seconds); });
}

void Monkey::relaunch() {
    const double seconds = oneIn(2) ? 1 : between(0, 100'000);
    note("quit", fmt::format("for {:.0f} s", seconds));
    // Has to come before quit(), while there is still a running game to count in. crash() makes
    // the inspector forget instead.
    inspector_.countPurse();
    driver_.quit();
    driver_.clock.advance(std::chrono::duration<double>(seconds));
    launch();
}

void Monkey::crash() {
    note("kill");
    driver_.crash();
    inspector_.forget();
    launch();
}

void Monkey::findWayBack() {
    note("way back");
    // A fresh tally, so what was tapped often during play is not held against the buttons that
    // lead out. Kinds that fail to help lose weight with each try.
    Tally tried;
    int stillSeconds = 0;
    for (int taps = 0; taps < tapsToFindWayBack; ++taps) {
        launch();
        // What is due opens within moments of the last thing closing.
        if (isOnFreeFloor(driver_)) {
            wait(1);
            if (!isOnFreeFloor(driver_))
                continue;
            const std::string stuck = whatStandsStill();
            if (stuck.empty())
                return;
            // Each turn here has waited a second, so the eleventh one that finds something
            // standing still is a fault. The count is not reset when the floor is lost in between.
            if (++stillSeconds > 10)
                throw GameFault(stuck);
            continue;
        }
        operate(aimAtLeast(tried, true));
        wait(0.7);
        look();
    }
    throw GameFault(fmt::format("no way back to the floor from {} [{}]", driver_.scene(), fmt::join(openPops(), ", ")));
}

void Monkey::visitFishing() {
    findWayBack();
    run([&] {
        driver_.tapOn("FishingButton");
        if (!driver_.waitUntil([&] { return driver_.scene() == "Fishing"; }))
            throw GameFault("the fishing button leads nowhere");
    });
    wait(1);
    look();
    findWayBack();
}

// ---- Between acts

void Monkey::launch() {
    if (driver_.isRunning())
        return;
    note("launch");
    // The next look then takes the loaded totals as its starting point, and a total that came back
    // lower is not counted as negative progress.
    progress_.clear();
    driver_.launch(installGame);
}

// Mostly too short for a pop to finish opening.
void Monkey::pause() {
    wait(oneIn(3) ? between(0, 0.1) : between(0.1, oneIn(8) ? 3 : 0.8));
}

void Monkey::look() {
    if (!driver_.isRunning())
        return;
    if (scene_ != driver_.scene())
        ++deeds["scene changes"];
    scene_ = driver_.scene();
    bool isNew = ++screens[scene_] == 1;
    // A pop counts as new at its second sighting, since at the first it is often still opening.
    // The tally goes up even when isNew is already true, because |= does not short-circuit.
    for (const std::string& pop : openPops())
        isNew |= ++screens[scene_ + "/" + pop] == 2;
    if (isDrawing && (isNew || oneIn(100))) {
        ++deeds["pictures drawn"];
        driver_.picture();
    }
    inspector_.check();
    countProgress();
}

void Monkey::countProgress() {
    const StatusManager* status = StatusManager::existing();
    if (!status || !status->isAwaken)
        return;
    using Type = StatusManager::ACHIEVEMENT_TYPE;
    const auto total = [&](Type type) { return status->GetAchievementValue(false, type); };
    const std::pair<const char*, std::int64_t> counts[] = {
        {"casts", total(Type::FISHING)},           {"shows", total(Type::SHOW)},
        {"buses", total(Type::BUS_REWARD)},        {"mini capsules", total(Type::MINI_GACHA)},
        {"DX capsules", status->DxGachaPlayCnt()}, {"new animals", status->GetHaveCharaCnt()}};
    for (const auto& [name, count] : counts) {
        // The first sight of a total only stores it and adds nothing. If casts stand at 40 then
        // and at 43 on the next look, the deeds gain 0 and then 3.
        std::int64_t& known = progress_.try_emplace(name, count).first->second;
        deeds[name] += int(count - std::exchange(known, count));
    }
}

void Monkey::note(const std::string& deed, const std::string& detail) {
    // Tallied without the detail, or every pair of coordinates would become a deed of its own.
    ++deeds[deed];
    if (onAct)
        onAct(deed + " " + detail);
}

void Monkey::run(const std::function<void()>& verb) {
    if (!driver_.isRunning())
        return;
    // The verb must call the driver directly and not run() or wait(): a nested call would add its
    // frames once itself and once more through this difference.
    const std::int64_t before = engine().frame();
    try {
        verb();
    } catch (const DriverError&) {
        // An error is expected when the game quit under the verb, and is dropped. With the game
        // still running it is a real failure and goes on to the caller.
        if (driver_.isRunning())
            throw;
    }
    // Frames of a verb that ended the game are left out, as the engine is asked for its frame only
    // while the game runs.
    if (driver_.isRunning())
        frames_ += engine().frame() - before;
}

void Monkey::wait(double seconds) {
    run([&] { driver_.wait(seconds); });
}

// ---- Choosing

Vec2 Monkey::aim() {
    return aimAtLeast(buttons, false).point;
}

screen::Target Monkey::aimAtLeast(Tally& tried, bool isLeaving) {
    const std::vector<screen::Target> targets = driver_.targets();
    Tally alike;
    for (const screen::Target& target : targets)
        ++alike[kindOf(target.path)];

    const screen::Target* chosen = nullptr;
    double total = 0;
    for (const screen::Target& target : targets) {
        const std::string kind = kindOf(target.path);
        const double times = tried.contains(kind) ? tried.at(kind) : 0;
        // A kind shares its weight among its members and loses weight as it is tried. Ten rows of
        // appeal 1, tapped three times as a kind, weigh 1 / 10 / 4 = 0.025 each.
        const double weight = appealOf(target.path, isLeaving) / alike[kind] / (1 + times);
        total += weight;
        // One pass picks in proportion to weight: each target replaces the earlier choice with the
        // chance of its share of the total so far. After a weight of 8, a weight of 1 takes over
        // one time in nine. The first target always wins its draw, so nothing is chosen only when
        // there are no targets.
        if (between(0, total) < weight)
            chosen = &target;
    }
    // The path stays empty here, so operate() makes a plain tap of it.
    if (!chosen)
        return {.point = anywhere()};
    ++tried[kindOf(chosen->path)];
    if (onAct)
        onAct("aim " + chosen->path);
    return *chosen;
}

Vec2 Monkey::anywhere() {
    const Rect view = screenView();
    // Subtracting the centre makes the point relative to the middle of the view. The braces fix
    // the order of the two draws, which keeps runs repeatable.
    return view.pointAt({float(between(0, 1)), float(between(0, 1))}) - view.center();
}

// Never quite `highest`.
double Monkey::between(double lowest, double highest) {
    // Scaling by 2^-32 turns a 32-bit number into a fraction below 1. The array picks in resize()
    // and goAway() rely on that.
    return lowest + (highest - lowest) * std::ldexp(random_.next(), -32);
}

} // namespace kelp
