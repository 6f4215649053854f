#pragma once

#include <string>

// Small values kept apart from the save, in preferences.toml in the data folder. Changes reach the file at save(),
// when the game goes to the background and when it quits.
namespace kelp::preferences {

// A key that is absent, or holds the other type, gives the fallback.
int getInt(const std::string& key, int fallback = 0);
std::string getString(const std::string& key, const std::string& fallback = {});

void setInt(const std::string& key, int value);
void setString(const std::string& key, const std::string& value);

// Replaces the file in one step. A failure is logged, keeps the old file and gives false; the next save tries again.
bool save();

// Forgets the values in memory and reads the file. A damaged file counts as empty.
void load();

} // namespace kelp::preferences
