#pragma once

#include <string>

namespace kelp::ui {

// Money with its unit letters in pink, for amounts and prices on a light ground: "12.34A".
std::string moneyText(double amount);
// With them in yellow, for gains and for a dark ground.
std::string brightMoneyText(double amount);

} // namespace kelp::ui
