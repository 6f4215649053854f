/*
 * Holds the pictures and positions of each tank theme in one table and puts them on a fixed set of
 * layered images. The owner calls addPieces once, and after that show can be called for any theme:
 * it hides all layers, then sets up those the theme's row names. The tank and the selector's
 * preview share the table but read different positions from it.
 */
#include "main_tank/scenery.h"

#include "data/pro.h"
#include "data/status_manager.h"
#include "engine/common.h"

namespace kelp {

namespace {

using enum SceneryPiece;

// Backgrounds for the Base layer. Several themes share one and differ in the pieces put in front
// of it.
constexpr const char* plainWater = "main_tank_water";
constexpr const char* coralWater = "水槽_大_サンゴ装飾a";
constexpr const char* deepWater = "水槽_大_深海装飾a";
constexpr const char* meadowWater = "水槽_大_草原装飾a";
constexpr const char* cityWater = "水槽_大_水没都市のテーマ装飾a";
constexpr const char* showWater = "大水槽_ショー水中_背景a";

struct Placement {
    SceneryPiece piece = Base;
    const char* picture = nullptr;
    Vec2 inTank;
    Vec2 inPreview;
    float scale = 1.0f;
};

struct ThemePictures {
    // Drawn on the Base layer for each theme. It has no position here, because the owner places
    // that layer.
    const char* base;
    // Those that a theme does not need have no picture.
    Placement placements[4];
};

// Indexed by the value of THEME_TYPE, so the rows must stay in the order of the enum, and a new
// theme needs its row at the matching place. Unused entries at the end of a row are zeroed, which
// leaves their picture null. SHOW1 has no preview positions, as the player cannot choose it.
constexpr ThemePictures themes[] = {
    // DEFAULT
    {plainWater,
     {
         {item1, "main_tank_rocks", {0, 232.86f}, {0, -67.64f}},
     }},
    // SP1
    {coralWater,
     {
         {item1, "水槽_大_サンゴ装飾b", {9.1f, 252.87f}, {9.1f, -47.63f}},
         {item2_3, "水槽_大_サンゴ装飾c", {2, 371.6f}, {2, 71.1f}},
         {item3_2, "水槽_大_サンゴ装飾d", {0, 53.7f}, {0, -182}},
     }},
    // SP2
    {deepWater,
     {
         {item1, "水槽_大_深海装飾b", {-2, 224.3f}, {-2, -76.2f}},
         {item2_3, "水槽_大_深海装飾c", {11.8f, 167.43f}, {11.8f, -133.07f}},
         {item3_2, "水槽_大_深海装飾d", {1.1f, 100}, {1.1f, -163.5f}},
     }},
    // SP3
    {meadowWater,
     {
         {item1, "水槽_大_草原装飾b", {-91.5f, 156.6f}, {-91.5f, -143.9f}},
         {item2_3, "水槽_大_草原装飾c", {0, 65.9f}, {0, -234.6f}},
         {item2_4, "水槽_大_草原装飾e", {-33.4f, 292.9f}, {-33.4f, -7.6f}},
         {item3_2, "水槽_大_草原装飾d", {233.3f, 164.5f}, {233.3f, -136}},
     }},
    // SP4
    {plainWater,
     {
         {Base2, "水槽_大_和風庭園のテーマ装飾a", {0, 110}, {0, -190.5f}, 2},
         {item1, "水槽_大_和風庭園のテーマ装飾d", {-54.97f, 189.8f}, {-54.97f, -110.7f}},
         {item2_3, "水槽_大_和風庭園のテーマ装飾c", {197.2f, 261.3f}, {267.3f, -50.5f}},
         {item2_4, "水槽_大_和風庭園のテーマ装飾b", {-204.7f, 336.54f}, {-267, 19.5f}},
     }},
    // SP5
    {cityWater,
     {
         {item2_4, "水槽_大_水没都市のテーマ装飾c", {0, 204.9f}, {0, -95.6f}},
         {item4, "水槽_大_水没都市のテーマ装飾b", {0, 275.94f}, {0, -24.56f}},
     }},
    // SP6
    {plainWater,
     {
         {Base2, "水槽_大_全画面_映えるテーマ_装飾d", {0, 110}, {0, -190.5f}, 2},
         {item1, "水槽_大_全画面_映えるテーマ_装飾a", {-2.5f, 254.9f}, {-2.5f, -45.6f}},
         {item2_3, "水槽_大_全画面_映えるテーマ_装飾c", {0, 272.1f}, {0, -28.4f}},
         {item3_2, "水槽_大_全画面_映えるテーマ_装飾b", {0, 75.42f}, {0, -225.08f}},
     }},
    // SP7
    {deepWater,
     {
         {Base2, "水槽_大_全画面_闇夜のテーマ_装飾b", {0, 157}, {0, -143.5f}},
         {item1, "水槽_大_全画面_闇夜のテーマ_装飾a", {172, 560}, {172, 259.5f}},
     }},
    // SP8
    {coralWater,
     {
         {item1, "水槽_大_全画面_雪景色のテーマ_装飾c", {0, 169}, {0, -131.5f}},
         {item2_3, "水槽_大_全画面_雪景色のテーマ_装飾b", {0, 160.7f}, {0, -139.8f}},
         {item3_2, "水槽_大_全画面_雪景色のテーマ_装飾a", {0, 33.3f}, {0, -267.2f}},
     }},
    // SP9
    {plainWater,
     {
         {Base2, "水槽_大_全画面_モノクロのテーマ_装飾d", {0, 84.9f}, {0, -215.6f}},
         {item1, "水槽_大_全画面_モノクロのテーマ_装飾b", {-192.3f, 525.6f}, {-192.3f, 225.1f}},
         {item2_3, "水槽_大_全画面_モノクロのテーマ_装飾c", {190.5f, 462.3f}, {190.5f, 161.8f}},
         {item3_2, "水槽_大_全画面_モノクロのテーマ_装飾a", {0, 381.6f}, {0, 81.1f}},
     }},
    // SP10
    {meadowWater,
     {
         {Base2, "水槽_大_全画面_クイロリランドのテーマ_装飾b", {0, 242.3f}, {0, -58.2f}},
         {item3_2, "水槽_大_全画面_クイロリランドのテーマ_装飾a", {-253.5f, 60.3f}, {-253.5f, -240.2f}},
     }},
    // SHOW1
    {showWater,
     {
         {item1, "大水槽_ショー水中_背景b", {0, 108.9f}, {}},
         {item3, "大水槽_ショー水中_背景c", {0, 50.01f}, {}},
     }},
};

} // namespace

// The saved number is cast first and checked afterwards, so a negative value or SHOW1 comes back
// as DEFAULT.
THEME_TYPE savedBigTankTheme() {
    const auto theme = static_cast<THEME_TYPE>(StatusManager::Instance().bigTankTheme());
    return theme >= THEME_TYPE::DEFAULT && theme <= lastPlayerTheme ? theme : THEME_TYPE::DEFAULT;
}

// The number in the name is the theme's value, so a theme with value 3 uses main_tank_sample_3.
Sprite bigTankThemeSample(THEME_TYPE theme) {
    return Sprite::named(fmt::format("main_tank_sample_{}", static_cast<int>(theme)));
}

// False for DEFAULT too, which does no harm in show: both the default and unknown values then use
// row 0.
bool hasOwnScenery(THEME_TYPE theme) {
    return theme > THEME_TYPE::DEFAULT && theme <= THEME_TYPE::SHOW1;
}

// Creates the images in the order of SceneryPiece, which is back to front. A second call would add
// another set to the parent and lose the handles to the first.
void Scenery::addPieces(Node& parent) {
    for (Handle<Image>& piece : pieces)
        piece = parent.addChild("Piece").add<Image>();
}

void Scenery::clear() const {
    for (const Handle<Image>& piece : pieces)
        piece->node().hide();
}

// Needs addPieces to have run, since each layer is reached through its handle.
void Scenery::show(THEME_TYPE theme, View view) const {
    const auto put = [this](SceneryPiece piece, const char* picture) -> Node& {
        Image& image = (*this)[piece];
        image.setSprite(Pro::Instance().GetBundleSprite(picture));
        image.node().show();
        return image.node();
    };

    // Themes use different layers, so without this a piece of the last theme would stay in view
    // where the new one has none.
    clear();
    const ThemePictures& pictures = themes[hasOwnScenery(theme) ? static_cast<int>(theme) : 0];
    put(Base, pictures.base);
    for (const Placement& each : pictures.placements) {
        if (!each.picture)
            continue;
        Node& piece = put(each.piece, each.picture);
        piece.setPosition(view == View::Tank ? each.inTank : each.inPreview);
        // Set even when it is 1, because the images are reused: Base2 is at 2 after SP4 and has to
        // return to 1 for SP7.
        piece.setScale(each.scale);
    }
}

} // namespace kelp
