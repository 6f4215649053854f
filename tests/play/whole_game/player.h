#pragma once

#include "support/game_test.h"

#include <functional>
#include <set>

namespace kelp {

// Plays by what the screen shows and a finger can reach, and knows nothing else of the game. Ads interrupt as they do
// for a player. The parameter is the seed.
class Player : public GameTest, public testing::WithParamInterface<int> {
protected:
    Player();

    // Reads what is said, agrees to what is asked, sits through ads and closes windows until the condition holds.
    // Throws if it never does.
    void goOnUntil(const std::function<bool()>& isThere, std::string_view goal);
    void goOnAndTap(std::string_view button);
    // Until nothing has covered the button for a few seconds: windows that open by themselves come one after another.
    void goOnUntilQuiet(std::string_view button);
    // Whether these words were ever on the screen when the player looked.
    bool hasRead(std::string_view words) const;
    void forgetWhatWasRead() { textsRead.clear(); }

    // From a launch, through the title, to a floor with nothing open.
    void startPlaying();
    // Holds the level-up button of the strip.
    void levelUp(double seconds);
    // Picks up heart coins for a while.
    void watchTheFloor(double seconds);

    // From the floor to the water of a card (1 to 4) on the page that the fishing scene opens at.
    void goFishing(int card);
    // One cast and all that follows it. Without a rod, it watches the video that brings more.
    void cast();
    // From the water, past the results and the arrival of new animals.
    void returnToTheFloor();

    // One play of the DX machine, from the floor and back to it.
    void playDxCapsule();
    // Pops the hearts until the results open.
    void holdShow();

private:
    void look();
    bool tapFirstOf(std::initializer_list<const char*> names);
    std::vector<Vec2> pointsOf(std::string_view pathEnd) const;

    std::set<std::string> textsRead;
};

} // namespace kelp
