#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace kelp {

class MySQL;

// The values that a launch found unreadable or outside what play gives them, and where the file as it was is kept. Most
// scalars count as 0, and those that a save may lack take what the load fills in; the rest, and the elements of lists,
// are as in a new game. A file that was damaged but whose rows all read has been written anew.
struct SaveResets {
    std::set<std::string> keys;
    std::filesystem::path copy;
    bool isWrittenAnew = false;
    std::set<std::string> recovered; // values that stand, read under the type code that the game writes for them

    // Nothing to tell the player.
    bool isEmpty() const { return keys.empty() && recovered.empty() && !isWrittenAnew; }
    std::string headline() const;
    // For the player: "The game has recovered gems from a damaged entry, set money and 2 other values to 0, set 1 value
    // to 1 and reset the levels of some animals; the save as it was is kept as <copy>."
    std::string description() const;
    // One line for each value that the player knows, by the name that the screens give it, up to five, then "and N
    // more"; and one for the values that no screen shows.
    std::vector<std::string> lines() const;
};

// Looks a freshly loaded table over before anything is written to it, and tells whether it holds a game.
//
// Damage that would cost the player progress is a FatalError that names the key. A value that cannot be read, or that
// lies outside what play gives it, is reset and reported once a copy of the file has been kept; `resets` tells which.
bool checkStoredSave(const MySQL& table, SaveResets& resets);

} // namespace kelp
