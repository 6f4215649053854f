/*
 * Builds three decorations under a given parent: layered sheets of snowflakes, a hidden ripple
 * picture and a hidden coin flight made of two animation players. Each builder returns the
 * component it attached, and the caller decides when it plays.
 */
#include "floor/coin_flight.h"
#include "floor/floor_effects.h"

#include "engine/animation/animation_player.h"
#include "floor/stage1.h"
#include "ui/widgets.h"

namespace kelp {

SnowAnimation& SnowAnimation::build(Node& parent) {
    Node& root = parent.addChild("Snow");
    auto& snow = root.add<SnowAnimation>();
    // The sheets share one strewing of flakes; the first is flipped top to bottom and the last is
    // mirrored and shrunk to 0.8, so the repeat does not show.
    constexpr std::array<Vec2, 3> scales{{{1.0f, -1.0f}, {1.0f, 1.0f}, {-0.8f, 0.8f}}};
    for (std::size_t i = 0; i < snow.Objs.size(); ++i) {
        Node& sheet = root.addChild("Sheet");
        sheet.setScale(scales[i]);
        sheet.setAlpha(0.0f);
        // Strewn by two strides that share no factor with the sheet's sides.
        for (int flake = 0; flake < 22; ++flake) {
            // Flake 3, for example, gives 789 % 700 - 350 = -261 and 201 - 190 = 11.
            const Vec2 at{static_cast<float>(flake * 263 % 700 - 350), static_cast<float>(flake * 67 % 380 - 190)};
            ui::picture(sheet, "Flake", "hall_snowflake", at, 0.5f + 0.2f * static_cast<float>(flake % 4));
        }
        snow.Objs[i] = sheet;
    }
    return snow;
}

WaveEffect& WaveEffect::build(Node& parent, Vec2 at) {
    Node& root = ui::picture(parent, "Ripple", "波紋a", at).node();
    root.hide();
    return root.add<WaveEffect>();
}

CoinGetAnime& CoinGetAnime::build(Node& parent, stage1& st1) {
    Node& root = parent.addChild("CoinAnime");
    root.hide();
    auto& flight = root.add<CoinGetAnime>();
    flight.st1Obj = st1;
    flight.CoinAnime1 = root.addChild("CoinAnime1").add<AnimationPlayer>("coin_burst:play");
    flight.CoinAnime2 = root.addChild("CoinAnime2").add<AnimationPlayer>("coin_arrival:play");
    return flight;
}

} // namespace kelp
