#pragma once

#include "engine/core/error.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace kelp {

// Writes the sentence to stderr and, where there is a display, shows it in a message box until it is dismissed.
void reportFatalError(const std::string& sentence);

// Breaks `text` into lines of at most `width` bytes, for a box that shows every line as it is and is as wide as the
// longest. It breaks at spaces, and a word longer than a line, such as a path, between two of its characters.
std::string wrapLines(std::string_view text, std::size_t width);

} // namespace kelp
