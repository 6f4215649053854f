#pragma once

#include "engine/core/color.h"

namespace kelp::palette {

inline constexpr Color navy = Color::hex(0x0F204A);
inline constexpr Color deepBlue = Color::hex(0x1D3570);
inline constexpr Color blue = Color::hex(0x24407F);
// For second-rank text on cream.
inline constexpr Color slate = Color::hex(0x546CB0);
inline constexpr Color mist = Color::hex(0xB9C6E2);
// For second-rank text on navy.
inline constexpr Color sky = Color::hex(0xBFE9FF);
// For wells and rows on cream.
inline constexpr Color foam = Color::hex(0xDDF3FA);
inline constexpr Color teal = Color::hex(0x34CEDB);
inline constexpr Color cream = Color::hex(0xFFFDF6);
inline constexpr Color lemon = Color::hex(0xFCEE21);
inline constexpr Color yellow = Color::hex(0xFFD93B);
inline constexpr Color coral = Color::hex(0xFF8A65);
inline constexpr Color pink = Color::hex(0xF42867);
inline constexpr Color white = Color::white();

} // namespace kelp::palette
