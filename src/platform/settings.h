#pragma once

#include <string>
#include <string_view>

namespace kelp {

// The text that assets/settings.toml, or the player's own settings.toml, gives for a key such as "links.store_page".
// Asking for a key that the packaged file lacks is a programming error and throws.
std::string setting(std::string_view key);

// Reads both files afresh. Throws FatalError if one is malformed or the packaged one is missing.
void loadSettings();

} // namespace kelp
