#pragma once

#include "engine/core/error.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace kelp {

// Writes the sentence to stderr and, where there is a display, shows it in a message box until it is dismissed.
void reportFatalError(const std::string& sentence);

// Breaks `text` at spaces into lines of at most `width` characters, for a box that shows every line as it is. A word
// longer than that, such as a path, has a line of its own.
std::string wrapLines(std::string_view text, std::size_t width);

} // namespace kelp
