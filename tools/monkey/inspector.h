#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace kelp {

class Driver;

// Something that must never happen, however the game is handled.
class GameFault : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Watches over the player's progress, from one look to the next and across launches.
class Inspector {
public:
    // Throws GameFault for a component's failure, a currency that is below 0 or lost, and an animal that is lost or has
    // no tank.
    void check();
    // Before a quit: the next launch must find the currencies as they are now.
    void countPurse();
    // After a crash, which may cost whatever was won since the last save.
    void forget() { stocks_.clear(); }

private:
    // The small-tank animals, then those of the main tank.
    std::vector<int> stocks_;
    std::vector<double> purse_;
};

// The names of the pops on the screen, in tree order.
std::vector<std::string> openPops();

// On the floor with nothing over it, no show running and nothing left to pay out or to arrive.
bool isOnFreeFloor(const Driver& driver);

// On a free floor: what has been left stuck, such as the music or the amounts in the HUD. Empty if nothing has.
std::string whatStandsStill();

} // namespace kelp
