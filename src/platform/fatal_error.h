#pragma once

#include "engine/core/error.h"

#include <string>

namespace kelp {

// Writes the sentence to stderr and, where there is a display, shows it in a message box until it is dismissed.
void reportFatalError(const std::string& sentence);

} // namespace kelp
