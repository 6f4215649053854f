#pragma once

#include <filesystem>
#include <set>
#include <string>

namespace kelp {

class MySQL;

// The scalars that a launch found unreadable and counts as 0, and where the file as it was is kept.
struct SaveResets {
    std::set<std::string> keys;
    std::filesystem::path copy;

    // For the player: "The game has set money, gems and 2 other values to 0; the save as it was is kept as <copy>."
    std::string description() const;
};

// Looks a freshly loaded table over before anything is written to it, and tells whether it holds a game.
//
// Damage that would cost the player progress is a FatalError that names the key. A scalar that cannot be read counts as
// 0, and is reported once a copy of the file has been kept; `resets` tells which.
bool checkStoredSave(const MySQL& table, SaveResets& resets);

} // namespace kelp
