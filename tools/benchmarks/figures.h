#pragma once

#include <string>
#include <string_view>

namespace kelp {

// What a figure may not exceed. Times are for software GL at 640 x 1120.
struct Budget {
    std::string_view figure;
    double limit;
    std::string_view unit;
};

namespace budget {
inline constexpr Budget firstPicture{"first picture", 1000, "ms"};
inline constexpr Budget frame{"mean frame", 16.7, "ms"};
inline constexpr Budget worstFrame{"worst frame", 50, "ms"};
inline constexpr Budget floorStep{"logic step", 2, "ms"};
inline constexpr Budget bareStep{"logic step", 1, "ms"};
inline constexpr Budget drawCalls{"most draw calls", 100, ""};
inline constexpr Budget layouts{"text layouts", 0, ""};
inline constexpr Budget memory{"peak memory", 300, "MB"};
inline constexpr Budget minimised{"CPU while minimised", 1, "%"};
inline constexpr Budget save{"save", 20, "ms"};
inline constexpr Budget income{"sum of incomes", 0.1, "ms"};
// The loading overlay stands still for this long.
inline constexpr Budget sceneLoad{"worst frame", 250, "ms"};
} // namespace budget

// Prints a row of the table. The load average is beside it because times mean little on a busy machine.
void report(std::string_view subject, const Budget& budget, double value, std::string_view note = {});
void reportUnmeasured(std::string_view subject, std::string_view reason);
void printTableHead();
// Prints the count of rows that missed or could not be measured; true if there were none.
bool printTableFoot();

// Since the process began, on all its threads.
double cpuMilliseconds();
// Of the calling thread alone.
double threadMilliseconds();
// Since 1970, as `date` tells it.
double wallMilliseconds();

} // namespace kelp
