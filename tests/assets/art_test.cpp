/*
 * Checks that the sprites which the data tables and number ranges can ask for exist in the art
 * packs. One test opens three packs side by side in a bare engine. The other starts a fishing
 * session, builds sprite names from the tables, and then has the stage and tank code look up its
 * own pieces by showing the stages and themes.
 */
#include "data/pro.h"
#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "floor/tank_decorations.h"
#include "floor/visitor.h"
#include "main_tank/scenery.h"
#include "management/souvenirs.h"
#include "platform/folders.h"
#include "support/fishing_test.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace kelp {
namespace {

// The baker sees one atlas at a time, so only this notices a name that two of them use.
TEST(Art, PacksOpenTogetherWithNoNameUsedTwice) {
    const Engine game({.assetFolder = assetFolder()});
    for (const char* pack : {"resources", "resources_sprite", "resources_zengamen"})
        assets().openPack(pack);
    // A clash is only reported once the packs are open together, so the failures are taken after
    // the loop.
    EXPECT_THAT(takeFailures(), testing::IsEmpty());
}

using SpriteNames = FishingTest;

// Sprite::named() fails the test for a missing sprite, and says which.
TEST_F(SpriteNames, EveryOneThatTheDataCanProduceHasAPicture) {
    startFishing(SaveKind::Middle);
    const Pro& pro = Pro::Instance();

    // Animal numbers start at 1 and the last one is included.
    for (int animal = 1; animal <= Pro::FISH_NUM; ++animal)
        for (const std::string& frame : pro.GetFishSpriteNames(animal))
            Sprite::named(frame);
    for (int animal = 1; animal <= Pro::BFISH_NUM; ++animal)
        for (const std::string& frame : pro.GetBFishSpriteNames(animal))
            Sprite::named(frame);
    // Frames are lettered from a, so look 3 with frame 0 asks for hito-3-a.
    for (int look = HitoManager::HITO_TYPE_MIN; look <= HitoManager::HITO_TYPE_MAX; ++look)
        for (int frame = 0; frame < HitoManager::SPRITE_COUNT; ++frame)
            Sprite::named(fmt::format("hito-{}-{:c}", look, 'a' + frame));

    for (const AcceData& accessory : pro.acceDatas)
        Sprite::named(accessory.spriteName());
    for (int souvenir = 1; souvenir <= Pro::BONUS_ITEM_NUM; ++souvenir)
        EXPECT_TRUE(souvenirSprite(souvenir)) << "souvenir " << souvenir;
    // The index is padded to two digits: 5 becomes 05.
    for (const ObjeData& find : pro.objeDatas)
        Sprite::named(fmt::format("オブジェ{:02}", find.index));
    // Item1_ pictures go by position in the table, counted from 0, while stamps go by the
    // fortune's type. Reordering the table therefore changes which picture belongs to a fortune.
    for (int row = 0; const OmikujiData& fortune : pro.omikujiDatas) {
        Sprite::named(fmt::format("Item1_{}", row++));
        Sprite::named(fmt::format("Stamp{}", fortune.type));
    }

    for (const std::string set :
         {"管理画面_ランク_", "ポップアップ_新魚ランク_", "管理画面_フィルターランク_", "rank_base_"})
        for (const char* rank : Pro::RANK_STRINGS)
            Sprite::named(set + rank);
    Sprite::named("管理画面_フィルターランク_すべて");
    for (const char* ranks : Pro::TANK_RANK_STRINGS)
        Sprite::named(fmt::format("管理画面_水槽フィルターランク_{}", ranks));

    // Sceneries are put together from many sprites, which they look up themselves.
    for (int stage = 1; stage <= Pro::FISHING_STAGE_NUM; ++stage) {
        Sprite::named("ステージイラスト_" + Pro::GetFStageImgName(stage));
        field().SetStageImage(stage);
    }
    ItemContainer& floorTank = ItemContainer::build(field().node(), {});
    Scenery mainTank;
    mainTank.addPieces(field().node());
    // A main tank theme needs its scenery and also a sample picture. Other themes are set on the
    // floor tank once for each of the two tank types.
    const auto showTheme = [&](bool isForMainTank, int number) {
        if (isForMainTank) {
            mainTank.show(static_cast<THEME_TYPE>(number), Scenery::View::Tank);
            EXPECT_TRUE(bigTankThemeSample(static_cast<THEME_TYPE>(number))) << "theme " << number;
        } else {
            for (const int tankType : {0, 1})
                floorTank.SetTheme(number, tankType);
        }
    };
    // Theme 0 is tried on both tanks, whatever themeDatas lists.
    showTheme(false, 0);
    showTheme(true, 0);
    for (const ThemeData& theme : pro.themeDatas)
        showTheme(theme.tankType == 1, theme.themeNo);
}

} // namespace
} // namespace kelp
