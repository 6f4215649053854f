#pragma once

#include "drive/driver.h"

#include <iosfwd>

namespace kelp {

// Runs one command for each line of `in` on a launched game, answers each with one line on `out`, and quits the game at
// `quit`, the end of the input, a line longer than any command, which it answers with an error, or an answer that
// `out` does not take. True if no command and no component failed and
// every answer was taken. docs/driver.md lists the commands.
bool runCommands(Driver& driver, std::istream& in, std::ostream& out);

// Reads a whole word as a number within the limits, or throws DriverError.
double numberBetween(std::string_view word, double lowest, double highest);

} // namespace kelp
