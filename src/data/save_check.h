#pragma once

namespace kelp {

class MySQL;

// Looks a freshly loaded table over before anything is written to it, and tells whether it holds a game.
//
// Damage that would cost the player progress is a FatalError that names the key. A scalar that cannot be read counts as
// 0, and is reported once a copy of the file has been kept.
bool checkStoredSave(const MySQL& table);

} // namespace kelp
