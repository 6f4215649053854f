/*
 * Holds the look of each tank theme as fixed tables. TankScenery::of() turns a theme number into
 * its light and its decorations for both tank sizes, and decorationSprite() turns a decoration's
 * code into the name of its picture. Numbers that the tables lack lead to a default in both
 * lookups, so callers get a usable answer for any int.
 */
#include "floor/tank_theme_table.h"

#include <fmt/core.h>

#include <algorithm>

namespace kelp {

namespace {

struct SinglePicture {
    int code;
    const char* name;
};

// Codes whose names don't fit the lettering of a series. Codes 1, 2 and 3 end in b, c and e, 30
// has no letter, and 133 reuses the picture of 130, which ends in a.
constexpr SinglePicture singlePictures[]{
    {1, "水槽_小_飾りb"},
    {2, "水槽_小_飾りc"},
    {3, "水槽_小_飾りe"},
    {30, "水槽_小_サンゴ洞窟飾り"},
    {133, "水槽_小_クイロリルーム装飾a"},
    {1101, "水槽_中_ランク4飾り"},
};

// Consecutive codes whose pictures share a stem and end in a, b, c and so on.
struct PictureSeries {
    // The letter is counted from this code, so it stands for the picture ending in a. `count`
    // limits the range: 10 with a count of 3 covers 10, 11 and 12.
    int firstCode;
    int count;
    const char* stem;
};

// Codes below 1000 name pictures of the small tank, those from 1100 on pictures of the middle one.
// The ranges must not overlap, as the first match wins. A series of one, such as 1100, still gets
// its letter a.
constexpr PictureSeries pictureSeries[]{
    {10, 3, "水槽_小_ピンクサンゴ飾り"},
    {20, 3, "水槽_小_ブルーサンゴ飾り"},
    {40, 3, "水槽_小_化石サンゴ飾り"},
    {50, 3, "水槽_小_岩飾り"},
    {60, 4, "水槽_小_草原飾り"},
    {70, 5, "水槽_小_浮石飾り"},
    {80, 3, "水槽_小_密林装飾"},
    {90, 2, "水槽_小_海底装飾"},
    {100, 3, "水槽_小_イエローサンゴ装飾"},
    {110, 3, "水槽_小_スノーサンゴ飾り"},
    {120, 3, "水槽_小_銀世界装飾"},
    {130, 3, "水槽_小_クイロリルーム装飾"},
    {1100, 1, "水槽_中_デフォルト装飾"},
    {1110, 2, "水槽_中_ピンクサンゴ装飾"},
    {1120, 2, "水槽_中_ブルーサンゴ装飾"},
    {1130, 3, "水槽_中_海底装飾"},
    {1140, 3, "水槽_中_化石サンゴ装飾"},
    {1150, 4, "水槽_中_岩草原装飾"},
    {1160, 2, "水槽_中_草原装飾"},
    {1170, 3, "水槽_中_密林装飾"},
    {1180, 1, "水槽_中_サンゴ洞窟装飾"},
    {1190, 3, "水槽_中_浮石装飾"},
    {1200, 2, "水槽_中_イエローサンゴ装飾"},
    {1210, 2, "水槽_中_スノーサンゴ装飾"},
    {1220, 2, "水槽_中_銀世界装飾"},
    {1230, 3, "水槽_中_クイロリルーム装飾"},
};

} // namespace

// The tables are built on the first call and stay unchanged until the program ends, so the
// reference can be kept. The row of theme 0 has to remain the first, because `bare` copies its
// number and light. Within a row, the order of the decorations decides what covers what. The
// middle list of theme 24 also uses 130 and 133, the pair from the small tank, set farther apart.
const TankScenery& TankScenery::of(int theme) {
    // clang-format off
    static const std::vector<TankScenery> themes{
        {0, 0x6FE3F2,
         {{2, {-50, 0}}, {1, {50, 0}}},
         {{1100, {0, 44.7f}}}},
        {11, 0xFFA8D0,
         {{12, {0, -16.58f}}, {10, {-41.5f, 0}}, {11, {51.81f, 0}}},
         {{1111, {-0.38f, -1.5f}}, {1110, {0, 40}}}},
        {12, 0x6FB4FF,
         {{22, {0, -16.58f}}, {20, {-41.5f, 0}}, {21, {51.81f, 0}}},
         {{1121, {-0.38f, -1.5f}}, {1120, {0, 40}}}},
        {13, 0x9CF0B0,
         {{63, {0, -6.5f}}, {62, {-71.4f, 16.7f}}, {60, {-31.37f, 0}}, {61, {50.58f, 0}}},
         {{1161, {131, 40.1f}}, {1160, {-145.3f, 48.1f}}}},
        {14, 0x8F9BFF,
         {{30, {0, 0}}},
         {{1180, {0, 57.4f}}}},
        {15, 0x7FE8DC,
         {{52, {0, -6.77f}}, {50, {45.78f, 0}}, {51, {-49.78f, 0}}},
         {{1153, {84.9f, 25.6f}}, {1152, {-136.3f, 47.43f}}, {1151, {-0.38f, 21.2f}}, {1150, {188.1f, 48.8f}}}},
        {16, 0x4FA8F0,
         {{91, {0, -13.83f}}, {90, {0, -5.5f}}},
         {{1132, {-0.34f, -0.33f}}, {1131, {113.2f, 52.7f}}, {1130, {-128.1f, 52.9f}}}},
        {17, 0xA8E880,
         {{82, {0, -13.83f}}, {81, {-2.6f, 5.2f}}, {80, {5.8f, 0.5f}}},
         {{1172, {-0.34f, 9.4f}}, {1171, {-22.8f, 65.1f}}, {1170, {9.1f, 61.1f}}}},
        {18, 0xFFD880,
         {{3, {0, 0.41f}}},
         {{1101, {0, 55.43f}}}},
        {19, 0xF5D0A0,
         {{41, {-35.53f, 6}}, {42, {48.2f, 4.6f}}, {40, {0, 0}}},
         {{1142, {5.88f, 3.8f}}, {1141, {142.96f, 34.5f}}, {1140, {-114.7f, 40.8f}}}},
        {20, 0xC8A8FF,
         {{70, {-73.6f, 9.4f}}, {71, {55.54f, 26}}, {72, {-56, 58.4f}}, {73, {24.3f, 59.1f}}, {74, {-9.5f, 8.2f}}},
         {{1190, {7.8f, 77.59f}}, {1191, {10.2f, 80.92f}}, {1192, {-27.5f, 36.7f}}}},
        {21, 0xF8F090,
         {{101, {0, -16.58f}}, {100, {-42.4f, 0.2f}}, {102, {51.11f, -0.4f}}},
         {{1201, {-0.2f, -1.5f}}, {1200, {-0.2f, 43.8f}}}},
        {22, 0xD0F0FF,
         {{112, {0, -16.58f}}, {110, {-42.4f, 0.2f}}, {111, {51.11f, -0.4f}}},
         {{1211, {-0.2f, -1.5f}}, {1210, {-0.2f, 43.8f}}}},
        {23, 0xB0C8FF,
         {{122, {0, -13.83f}}, {120, {-61.7f, 3.1f}}, {121, {62.8f, 2.6f}}},
         {{1221, {-0.2f, 9.3f}}, {1220, {-2.2f, 59.7f}}}},
        {24, 0xFFC0B0,
         {{132, {0, -13.4f}}, {131, {31.3f, 11.4f}}, {130, {-68.1f, 1.5f}}, {133, {68.1f, 1.5f}}},
         {{1231, {-0.32f, 0.46f}}, {1230, {104.9f, 60.2f}}, {1232, {-150.9f, 37.6f}}, {130, {-217.8f, 1.5f}}, {133, {216.3f, 1.5f}}}},
    };
    // clang-format on
    static const TankScenery bare{themes.front().theme, themes.front().light, {}, {}};

    // Theme 12 gets its own row. 5 has none and gets `bare`, whose number is 0, so
    // backdropSprite() then names the water of theme 0.
    const auto found = std::ranges::find(themes, theme, &TankScenery::theme);
    return found != themes.end() ? *found : bare;
}

std::string TankScenery::backdropSprite(bool isMiddle) const {
    // Theme 11 in a middle tank gives tank_water_middle_11.
    return fmt::format("tank_water_{}_{}", isMiddle ? "middle" : "small", theme);
}

std::string decorationSprite(int code) {
    // Single codes are searched first, so an entry there wins over a series that covers the same
    // code.
    for (const SinglePicture& single : singlePictures)
        if (single.code == code)
            return single.name;
    // 1152 falls into the series that starts at 1150 with a count of 4; the difference of 2 turns
    // a into c. Code 4 fits no entry and ends at the fallback below.
    for (const PictureSeries& series : pictureSeries)
        if (code >= series.firstCode && code < series.firstCode + series.count)
            return std::string(series.stem) + static_cast<char>('a' + code - series.firstCode);
    return singlePictures[0].name;
}

} // namespace kelp
