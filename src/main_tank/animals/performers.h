#pragma once

#include "main_tank/animals/performer.h"

namespace kelp {

// Swims, or comes to the middle of the glass to wave.
class Penguin : public Performer {
public:
    void SetNewPos() override { enterSwimming(swim); }

protected:
    explicit Penguin(std::string_view file) : Performer(file, {"stand", "swim"}) {}

    void chooseTurn() override;
    void SetMove() override;

private:
    enum { stand, swim };
};

// clang-format off
struct Penguin_P  : Penguin { Penguin_P()  : Penguin("penguin_p") {} };
struct Penguin_C  : Penguin { Penguin_C()  : Penguin("penguin_c") {} };
struct APenguin_P : Penguin { APenguin_P() : Penguin("apenguin_p") {} };
struct APenguin_C : Penguin { APenguin_C() : Penguin("apenguin_c") {} };
// clang-format on

// The seal. Its trick is a pair of animations, of which the second takes it out of sight again.
class Azarashi : public Performer {
public:
    Azarashi() : Performer("azarashi", {"rest", "swim", "arrive", "wave_goodbye"}) {}

    void SetNewPos() override { enterSwimming(swim); }

protected:
    void chooseTurn() override;
    void repeatTrick() override;
    bool canEndTurn() const override { return animationIndex == swim || spIdx == 1; }

private:
    enum { swim = 1, firstOfPair };

    // Which of the pair plays.
    int spIdx = 0;
};

// The sea lion, which keeps to the pier above the water.
class Ashika : public Performer {
public:
    Ashika() : Performer("ashika", {"walk", "balance_ball", "clap", "handstand"}) {}

protected:
    void chooseTurn() override;
    void SetMove() override;
};

// The sea otter. It drifts on the surface all the time, and plays its animations as a chain, down and up by turns.
class Rakko : public Performer {
public:
    Rakko() : Performer("rakko", {"crack_shell", "paddle", "doze"}) {}

protected:
    void onStep() override;
    void chooseTurn() override;
    void SetMove() override { walkBetween(-roamingX, roamingX); }

private:
    static constexpr int lastLink = 2;

    // The link of the chain that plays.
    int spIdx = 0;
    // The chain runs towards its first link.
    bool toA = false;
};

// The orca, which swims or leaps out of the water.
class Shachi : public Performer {
public:
    Shachi() : Performer("shachi", {"swim", "jump"}) {}

protected:
    void chooseTurn() override;

private:
    enum { swim, jump };
};

} // namespace kelp
