#pragma once

#include "drive/driver.h"
#include "engine/core/random.h"
#include "monkey/inspector.h"

#include <map>

namespace kelp {

// Handles the game roughly and at random, and throws GameFault when something breaks. It prefers what it has touched
// least, which takes it into every corner without knowing the way. The same seeds and save give the same run.
class Monkey {
public:
    // How often each thing was met.
    using Tally = std::map<std::string, int>;

    Monkey(Driver& driver, std::uint64_t seed) : driver_(driver), random_(seed) {}

    // Launches the game whenever it is not running. Time away does not count.
    void play(double seconds);
    // Taps its way to a free floor, as it also does now and then in play().
    void findWayBack();
    // Goes from the floor to fishing and back, by taps: two changes of scene.
    void visitFishing();

    double secondsPlayed() const;

    // Drawing is slow, but has faults of its own to show, so it draws each new screen and a few of the others.
    bool isDrawing = true;
    // Told of each act before it happens.
    std::function<void(const std::string&)> onAct;
    // Scenes and pops; the paths of what it aimed at, without their numbers; its acts, and what came of them.
    Tally screens;
    Tally buttons;
    Tally deeds;

private:
    void act();
    void tapTarget();
    void tapAnywhere();
    void doubleTap();
    void tapTwoTargets();
    void hold();
    void drag();
    void pressThroughInterruption();
    void idle();
    void resize();
    void goAway();
    void relaunch();
    void crash();

    void operate(const screen::Target& target);
    void holdAt(Vec2 point);
    void launch();
    void pause();
    void look();
    void countProgress();
    void note(const std::string& deed, const std::string& detail = {});
    // Runs the game's frames through `verb`, which the game may cut short by quitting.
    void run(const std::function<void()>& verb);
    void wait(double seconds);

    Vec2 aim();
    screen::Target aimAtLeast(Tally& tried, bool isLeaving);
    Vec2 anywhere();
    double between(double lowest, double highest);
    bool oneIn(int count) { return between(0, count) < 1; }

    Driver& driver_;
    Random random_;
    Inspector inspector_;
    std::int64_t frames_ = 0;
    std::string scene_;
    std::map<std::string, std::int64_t> progress_;
};

} // namespace kelp
