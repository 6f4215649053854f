#pragma once

#include <stdexcept>
#include <string>

namespace kelp {

// The game cannot start or go on. The text is one plain sentence for the player, naming the cause.
class FatalError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Writes the sentence to stderr and, where there is a display, shows it in a message box until it is dismissed.
void reportFatalError(const std::string& sentence);

} // namespace kelp
