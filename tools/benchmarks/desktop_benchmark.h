#pragma once

#include <string_view>

// What only a process of its own can tell: how long a launch takes, and what the window's loop costs.
namespace kelp {

inline constexpr std::string_view desktopProbeOption = "--desktop-probe";

// Plays the game in the window's loop, in real time, and prints what it has measured for the process that started it.
int runDesktopProbe();

} // namespace kelp
