#pragma once

#include "engine/core/color.h"

#include <array>
#include <cstdint>

namespace kelp {

// The game's fixed numbers and stored enumerations. Everyone reads them as `Pro::NAME`. Times are milliseconds unless
// the name ends in _SEC.
struct GameConstants {
    enum class FSTAGE_STAT {
        LOCKED = 0,
        UNRELEASED = 1, // for sale
        RELEASED = 2,
    };

    enum class ACHIEVEMENT_TYPE {
        DAILY_BUS_REWARD = 0,
        DAILY_MINI_GACHA = 1,
        DAILY_SHOW = 2,
        DAILY_FISHING = 3,
        DAILY_ALL = 4,
        BUS_REWARD = 50,
        MINI_GACHA = 51,
        SHOW = 52,
        FISHING = 53,
        FISH_COUNT = 54,
        BIG_FISH_COUNT = 55,
    };

    enum class ACHIEVEMENT_REWARD_TYPE { MAIN_MONEY = 0, SUB_MONEY = 1, CHICKET = 2, DIA = 3, SP_ROD = 4 };

    // Developers' switch: every animal counts as owned, every stage and souvenir as released.
    static constexpr bool DEBUG = false;
    // Developers' switch: 0 turns on the simulated fishing of the balancing overlay.
    static constexpr int TIME_ONLY_TEST = 1;
    // Where that simulated fishing leaves the fishing tutorial: beyond its last step, so that it counts as done.
    static constexpr int FISHING_TUTORIAL_SKIPPED = 8;

    static constexpr Color TEXT_COLER_DEF = Color::bytes(15, 32, 74);
    static constexpr Color TEXT_COLER_WHITE = Color::white();
    static constexpr Color TEXT_COLER_RED = Color::bytes(244, 40, 103);
    static constexpr Color TEXT_COLER_GRAY = Color::bytes(128, 128, 128);
    static constexpr Color TEXT_COLER_YELLOW = Color::bytes(252, 238, 33);
    static constexpr Color TEXT_COLER_BLUE = Color::bytes(52, 206, 219);

    // How many there are of everything. Ids run from 1 to the count.
    static constexpr int FISH_NUM = 200;
    static constexpr int BFISH_NUM = 35;
    static constexpr int BONUS_ITEM_NUM = 100;
    static constexpr int TANK_NUM = 100;
    static constexpr int FISHING_STAGE_NUM = 32;
    static constexpr int RANK_NUM = 20;
    static constexpr int TOTAL_ACHIEVEMENT_TYPE_NUM = 6;
    static constexpr int OBJE_NUM = 32;
    static constexpr int ACCE_NUM = 102;
    // The tunes that the player can choose from, counted from 0.
    static constexpr int TUNE_NUM = 3;

    static constexpr int FISH_LEVEL_MAX = 100;
    static constexpr int TANK_RANK_MAX = 10;
    // The animal whose first catch opens the main tank.
    static constexpr int BIG_TANK_REL_TH = 2;

    static constexpr int ROD_MAX_CNT = 5;
    static constexpr std::int64_t ROD_COOL_TIME_MSEC = 900'000;
    static constexpr int FISHING_LEVEL_MAX = 1000;
    static constexpr int FISHING_LEVEL_DIFF_MIN = 0;
    static constexpr int FISHING_LEVEL_DIFF_MAX = 5;
    static constexpr int FISHING_LEVEL_DIFF_MAX2 = 10;

    static constexpr std::int64_t SHOW_TIME = 35'000;
    static constexpr std::int64_t SHOW_EFFECT_TIME = 300'000;
    static constexpr std::int64_t SHOW_COOL_TIME = 3'600'000;
    // A video can skip the wait once SHOW_EFFECT_TIME and this much more have passed.
    static constexpr std::int64_t SHOW_AD_COOL_TIME = 600'000;
    // The show's income multiplier at the lowest and at the full score.
    static constexpr double SHOW_PER_DEF = 20.0;
    static constexpr double SHOW_PER_MAX = 180.0;

    static constexpr float MINI_COOL_TIME = 300'000.0f;
    static constexpr int MINI_FULL_CNT = 3;
    static constexpr int DEF_GACHA_COOL_SEC = 60;
    static constexpr int GACHA_COOL_SEC = 60;

    static constexpr int CLICKREWARD_REWARD_NUM = 2;
    static constexpr int CLICKREWARD_COOL_SEC = 600;
    static constexpr int CM_REWARD_COOL_SEC = 1200;
    static constexpr int CM_REWARD_GEMS = 10;
    static constexpr double SMONEY_BONUS_PER = 10.0;
    static constexpr int BUS_COOL_TIME = 1'800'000;
    static constexpr std::int64_t PRESENT_INTERVAL = 1'800'000;
    static constexpr std::int64_t PRESENT_INTERVAL_NONAD = 30'000;

    static constexpr const char* BUNDLE_NAME_BGM_DEF = "bgmresources_default";
    static constexpr const char* BUNDLE_NAME_SE_DEF = "seresources_default";
    static constexpr const char* BUNDLE_NAME_SE_FISH = "seresources_fishing";

    // By rank - 1: as written in sprite names, and as shown to the player.
    static constexpr std::array<const char*, RANK_NUM> RANK_STRINGS{"f",  "e",  "d",  "c",   "b",   "a",  "s",
                                                                    "ss", "dx", "ex", "xf",  "xe",  "xd", "xc",
                                                                    "xb", "xa", "xs", "xss", "xdx", "sp"};
    static constexpr std::array<const char*, RANK_NUM> RANK_STRINGS_B{"F",  "E",  "D",  "C",   "B",   "A",  "S",
                                                                      "SS", "DX", "EX", "XF",  "XE",  "XD", "XC",
                                                                      "XB", "XA", "XS", "XSS", "XDX", "SP"};
    // The tank filter's sprite names, one for each pair of ranks.
    static constexpr std::array<const char*, RANK_NUM / 2> TANK_RANK_STRINGS{"FE",   "DC",   "BA",   "SSS",   "DEEX",
                                                                             "XFXE", "XDXC", "XBXA", "XSXSS", "XDESP"};
};

} // namespace kelp
