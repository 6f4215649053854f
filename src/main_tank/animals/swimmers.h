#pragma once

#include "engine/core/log.h"
#include "main_tank/animals/main_animal.h"
#include "ui/layers.h"

namespace kelp {

// What tells one kind of swimmer from another.
struct SwimProfile {
    enum class Gait {
        // Short legs, rising a little with each.
        Brisk,
        // Long legs to any depth.
        Slow,
        // From far out on one side to far out on the other, at a new depth each time.
        Crossing,
    };

    SortingLayer layer = layer::BigTankFish1;
    Gait gait = Gait::Brisk;
    // How far out it starts when the tank is filled.
    float sideX = 1000.0f;
    // Where it appears as the new main animal.
    Vec2 entry{0.0f, 300.0f};
    // The most that a brisk swimmer rises on its first leg from there.
    float entryRise = 5.0f;
    // That first leg leads out of sight.
    bool dashesOff = false;
};

namespace profile {

using enum SwimProfile::Gait;

inline constexpr SwimProfile plain{.layer = layer::BigTankFish3, .entry = {0.0f, 250.0f}, .entryRise = 0.0f};
inline constexpr SwimProfile distant{};
inline constexpr SwimProfile rising{.entry = {0.0f, 0.0f}};
inline constexpr SwimProfile darting{.dashesOff = true};
inline constexpr SwimProfile slow{.gait = Slow, .sideX = 400.0f};
inline constexpr SwimProfile slowDarting{.gait = Slow, .sideX = 400.0f, .dashesOff = true};
inline constexpr SwimProfile nearWhale{.layer = layer::BigTankFish3, .gait = Crossing, .entry = {200.0f, 0.0f}};
inline constexpr SwimProfile distantWhale{.gait = Crossing, .entry = {200.0f, 0.0f}};

} // namespace profile

// A main animal with one looping animation, which drifts about in long eased moves and swims off when it is replaced.
class Swimmer : public AnimatedAnimal {
public:
    void SetNewPos() override;
    void SetChangeProvMove() override;

protected:
    // `file` holds its animation "swim".
    Swimmer(std::string_view file, const SwimProfile& swimProfile) : animationFile(file), style(swimProfile) {}

    void assemble() override;
    void onFirstFrame() override { ChangeAnimation(); }
    void onStep() override;

private:
    void ChangeAnimation();
    void SetMove();
    void swimLeg(float targetX, float mostRise);

    std::string_view animationFile;
    SwimProfile style;
    Handle<AnimationPlayer> ssRoot;
};

// clang-format off
struct Tiger       : Swimmer { Tiger()       : Swimmer("tiger",       profile::plain) {} };
struct Jelly       : Swimmer { Jelly()       : Swimmer("jelly",       profile::plain) {} };
struct Pristella   : Swimmer { Pristella()   : Swimmer("pristella",   profile::plain) {} };
struct Oguro       : Swimmer { Oguro()       : Swimmer("oguro",       profile::plain) {} };
struct Itohiki     : Swimmer { Itohiki()     : Swimmer("itohiki",     profile::plain) {} };
struct Yosuji      : Swimmer { Yosuji()      : Swimmer("yosuji",      profile::plain) {} };
struct Kakurenai   : Swimmer { Kakurenai()   : Swimmer("kakurenai",   profile::plain) {} };
struct Kamonohashi : Swimmer { Kamonohashi() : Swimmer("kamonohashi", profile::plain) {} };
struct Kumasasa    : Swimmer { Kumasasa()    : Swimmer("kumasasa",    profile::plain) {} };
struct AzarashiC   : Swimmer { AzarashiC()   : Swimmer("azarashic",   profile::plain) {} };
struct Hohojiro    : Swimmer { Hohojiro()    : Swimmer("hohojiro",    profile::plain) {} };
struct Seiuchi     : Swimmer { Seiuchi()     : Swimmer("seiuchi",     profile::plain) {} };
struct OsagameC    : Swimmer { OsagameC()    : Swimmer("osagamec",    profile::plain) {} };
struct OsagameP    : Swimmer { OsagameP()    : Swimmer("osagamep",    profile::plain) {} };
struct Missy       : Swimmer { Missy()       : Swimmer("missy",       profile::plain) {} };
struct Jinbe       : Swimmer { Jinbe()       : Swimmer("jinbe",       profile::rising) {} };
struct Beluga      : Swimmer { Beluga()      : Swimmer("beluga",      profile::distant) {} };
struct Kajiki      : Swimmer { Kajiki()      : Swimmer("kajiki",      profile::distant) {} };
struct Same        : Swimmer { Same()        : Swimmer("same",        profile::darting) {} };
struct Hime        : Swimmer { Hime()        : Swimmer("hime",        profile::slow) {} };
struct Ryugu       : Swimmer { Ryugu()       : Swimmer("ryugu",       profile::slow) {} };
struct ShowBetta   : Swimmer { ShowBetta()   : Swimmer("showbetta",   profile::slow) {} };
struct Makkou      : Swimmer { Makkou()      : Swimmer("makkou",      profile::nearWhale) {} };
struct Kujira      : Swimmer { Kujira()      : Swimmer("kujira",      profile::distantWhale) {} };
// clang-format on

struct Deba : Swimmer {
    Deba() : Swimmer("deba", profile::slowDarting) {}

    void SetNewPos() override {
        logDebug("SetNewPos");
        Swimmer::SetNewPos();
    }
};

} // namespace kelp
