#pragma once

#include <string>

namespace kelp {

// Both are stored in the save as numbers, and index its lists of unlocked themes.

// The scenery of a small tank.
enum class TANK_THEME { DEFAULT = 0, SP1 = 11, SP2, SP3, SP4, SP5, SP6, SP7, SP8, SP9, SP10, SP11, SP12, SP13, SP14 };

// The scenery of the main tank.
enum class THEME_TYPE { DEFAULT = 0, SP1, SP2, SP3, SP4, SP5, SP6, SP7, SP8, SP9, SP10, SHOW1, SHOW2 };

// Their names in the log: DEFAULT, SP1 and so on, or the number.
std::string nameOf(TANK_THEME theme);
std::string nameOf(THEME_TYPE theme);

} // namespace kelp
