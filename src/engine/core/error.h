#pragma once

#include <stdexcept>

namespace kelp {

// The game cannot go on. The message is one plain sentence for the player that names the file at fault. Unlike other
// exceptions it is not caught at a component's hook: it ends the game, and no quit notice is sent.
class FatalError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace kelp
