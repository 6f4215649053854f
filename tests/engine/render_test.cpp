/*
 * Draws small scenes with the headless graphics device and checks single pixels of the captured
 * screen. The Render fixture adds a pack of four painted sprites to the empty stage of its base,
 * and the helpers sprite and fill put images on it. Unless a test changes the screen, one unit is
 * one pixel and the middle of the stage is (0, 0). Points just inside and just outside an edge are
 * checked in pairs, so a shift by one pixel shows. The base also fails a test that leaves logged
 * failures behind.
 */
#include "engine/assets/assets.h"
#include "engine/drawing_fixture.h"
#include "engine/render/camera.h"
#include "engine/render/image.h"
#include "engine/render/masks.h"
#include "engine/render/overlay.h"
#include "support/test_pack.h"

#include <functional>
#include <map>
#include <pwd.h>
#include <sstream>
#include <unistd.h>

namespace kelp {
namespace {

// Allows two steps of rounding in each colour and does not look at alpha.
MATCHER_P3(IsNear, r, g, b, "") {
    return std::abs(arg.r - r) <= 2 && std::abs(arg.g - g) <= 2 && std::abs(arg.b - b) <= 2;
}

class Render : public DrawingFixture {
protected:
    // Painted with y running down: red and green are the upper quarters, blue and white the lower
    // ones. Each corner has its own colour, so a flip or a turn can be told from the pixels.
    static Pixel quarters(float x, float y) { return y < 20 ? (x < 20 ? red : green) : (x < 20 ? blue : white); }
    static Pixel disc(float x, float y) { return std::hypot(x - 20, y - 20) < 20 ? red : Pixel{}; }
    // Clear corners, blue edges and a white middle. The lower edge is 5 thick and the others 10,
    // which reveals borders that are mixed up.
    static Pixel panel(float x, float y) {
        const bool isSide = x < 10 || x > 20, isEnd = y < 10 || y > 25;
        return isSide && isEnd ? Pixel{} : isSide || isEnd ? blue : white;
    }

    Render() {
        writePack(home.path(), "test",
                  {paintSprite({"四色", 40, 40, 20, 20}, quarters), paintSprite({"standing", 40, 40, 0, 40}, quarters),
                   paintSprite({"disc", 40, 40, 20, 20}, disc),
                   paintSprite({"panel", 30, 30, 15, 15, {10, 10, 10, 5}}, panel)});
        assets().openPack("test");
    }

    // Without a size the image keeps the sprite's own, and with one it is stretched to it.
    static Image& sprite(Node& parent, std::string_view name, Vec2 position = {}, Vec2 size = {}) {
        return parent.addChild("sprite", position, size)
            .add<Image>(Sprite::named(name), size.x > 0 ? Image::Mode::Stretch : Image::Mode::Native);
    }
    static Image& fill(Node& parent, int rgb, Vec2 size = {200, 200}) {
        Image& image = parent.addChild("fill", {}, size).add<Image>(Sprite(), Image::Mode::Stretch);
        image.setColor(Color::hex(rgb));
        return image;
    }
};

TEST_F(Render, PlacesSpritesByOriginFlipAndRotation) {
    sprite(root(), "standing", {-90, 50});
    sprite(root(), "standing", {90, 50}).flipX = true;
    // A quarter turn anticlockwise brings the green corner from the upper right to the upper left.
    sprite(root(), "四色", {-50, -50}).node().setRotation(90);
    sprite(root(), "四色", {50, -50}).node().setScaleY(-1);
    draw();
    EXPECT_EQ(at(-90, 50), blue);
    EXPECT_EQ(at(-91, 50), black);
    EXPECT_EQ(at(-51, 89), green);
    EXPECT_EQ(at(-51, 90), black);
    EXPECT_EQ(at(89, 89), red);
    EXPECT_EQ(at(-60, -40), green);
    EXPECT_EQ(at(40, -40), blue);
    // All four come from one atlas, so turning and flipping must not split the call.
    EXPECT_EQ(renderer().drawCalls(), 1);
}

TEST_F(Render, SortsByLayerWithGroupsAsOnePiece) {
    fill(root(), 0xFF0000, {20, 20}).node().setSorting(SortingLayer{1});
    Node& group = root().addChild("group");
    group.makeSortingGroup();
    // Layer 9 counts only within the group. The group as a whole stays on the default layer, below
    // the red square on layer 1.
    fill(group, 0x00FF00, {60, 60}).node().setSorting(SortingLayer{9});
    fill(group, 0x0000FF);
    draw();
    EXPECT_EQ(at(0, 0), red);
    EXPECT_EQ(at(20, 0), green);
    EXPECT_EQ(at(50, 0), blue);
}

TEST_F(Render, MultipliesNestedAlphasAndTints) {
    fill(root(), 0x0000FF);
    Node& outer = root().addChild("outer");
    outer.setAlpha(0.5f);
    outer.setTint(Color::hex(0xFF0000));
    fill(outer, 0xFFFFFF).setAlpha(0.5f);
    draw();
    // The alphas give 0.5 * 0.5 = 0.25 and the tint turns white into red: 0.25 * 255 = 64 of red
    // over 0.75 * 255 = 191 of blue.
    EXPECT_THAT(at(0, 0), IsNear(64, 0, 191));
}

TEST_F(Render, AppliesMaterials) {
    sprite(root(), "disc", {-50, 50}).material = Material::Grey;
    Image& silhouette = sprite(root(), "disc", {50, 50});
    silhouette.material = Material::Silhouette;
    silhouette.setColor(Color::hex(0x0000FF));
    Image& gauge = sprite(root(), "四色", {0, -50}, {160, 40});
    gauge.material = Material::Gauge;
    // The gauge spans -80 to 80, and three quarters of it end at 40. The border between red and
    // green stays at 0, where squeezing would have moved it to -20.
    gauge.fill = 0.75f;
    draw();
    EXPECT_THAT(at(-50, 50), IsNear(76, 76, 76));
    EXPECT_EQ(at(50, 50), blue);
    EXPECT_EQ(at(68, 68), black);
    EXPECT_EQ(at(-10, -40), red) << "a gauge is cut, not squeezed";
    EXPECT_EQ(at(39, -40), green);
    EXPECT_EQ(at(40, -40), black);
}

TEST_F(Render, KeepsAPanelsBordersAndShrinksThemOnlyWhenItMust) {
    // The panel spans -95 to 95 and its borders keep their thickness, so the white begins 10 from
    // the left, at -85, and 5 from the bottom, at -90.
    Node& node = sprite(root(), "panel", {}, {190, 190}).node();
    draw();
    EXPECT_EQ(at(-87, 87), black);
    EXPECT_EQ(at(-87, 0), blue);
    EXPECT_EQ(at(0, -92), blue);
    EXPECT_EQ(at(-84, -89), white);
    EXPECT_EQ(at(84, 84), white);

    // Two side borders of 10 do not fit into a width of 10, so they have to shrink. The clear
    // corner and the blue side must both still be there.
    node.setSize({10, 100});
    draw();
    EXPECT_EQ(at(-4, 47), black);
    EXPECT_EQ(at(-4, 30), blue);
    EXPECT_EQ(at(5, 0), black);
}

TEST_F(Render, TilesFromTheLowerLeftAndCutsTheLastTile) {
    // The tiles start at -55, -15 and 25 across and at -25 and 15 upwards. The last ones are cut
    // at 55 and 25, so the far corner shows the white lower right quarter of its tile.
    sprite(root(), "四色", {}, {110, 50}).mode = Image::Mode::Tile;
    draw();
    EXPECT_EQ(at(-50, -20), blue);
    EXPECT_EQ(at(-10, 0), red);
    EXPECT_EQ(at(54, 24), white);
    EXPECT_EQ(at(55, 24), black);
    EXPECT_EQ(at(54, 25), black);
}

TEST_F(Render, NestsClipsAndCutsTurnedSprites) {
    Node& outer = root().addChild("outer", {}, {100, 100});
    outer.add<Clip>();
    // Reaches from -10 to 90 across, of which the outer clip leaves -10 to 50. The four black
    // points below lie just past the edges of what remains.
    Node& inner = outer.addChild("inner", {40, 0}, {100, 40});
    inner.add<Clip>();
    sprite(inner, "四色", {-40, 0}, {300, 300}).node().setRotation(45);
    draw();
    EXPECT_EQ(at(49, 0), white);
    EXPECT_EQ(at(0, 19), green);
    for (const auto [x, y] : {std::pair{50, 0}, {-11, 0}, {0, 20}, {0, -21}})
        EXPECT_EQ(at(x, y), black) << x << ", " << y;
}

TEST_F(Render, MasksToASpriteAPanelOrARectangle) {
    Node& node = root().addChild("mask", {}, {160, 160});
    SpriteMask& mask = node.add<SpriteMask>(Sprite::named("disc"));
    Image& content = fill(node, 0x00FF00);
    // The points lie in the middle, outside the disc but within the panel's white, in the panel's
    // clear corner, and beyond the mask.
    const auto shows = [&] {
        draw();
        return std::array{at(0, 0) == green, at(65, 65) == green, at(77, 77) == green, at(90, 0) == green};
    };
    EXPECT_EQ(shows(), (std::array{true, false, false, false}));
    mask.shape = Sprite::named("panel");
    EXPECT_EQ(shows(), (std::array{true, true, false, false}));
    mask.shape = {};
    EXPECT_EQ(shows(), (std::array{true, true, true, false}));
    content.isMasked = false;
    EXPECT_EQ(shows(), (std::array{true, true, true, true}));
}

TEST_F(Render, CutOutLeavesItsHoleUncovered) {
    fill(root(), 0xFFFFFF);
    CutOutMask& cover = root().addChild("cover", {}, {200, 200}).add<CutOutMask>();
    cover.setColor(Color::black().withAlpha(0.5f));
    cover.hole = root().addChild("hole", {20, 20}, {40, 40});
    draw();
    // White is 255 / 8 = 31, and under the half black cover 120 to 127 give 15, so small rounding
    // differences do not matter. The hole covers 0 to 40 both ways.
    for (int y = -100; y < 100; y += 4)
        for (int x = -100; x < 100; x += 4)
            ASSERT_EQ(at(x, y).r / 8, x >= 0 && x < 40 && y >= 0 && y < 40 ? 31 : 15) << x << ", " << y;
}

// Its empty and solid patches take short cuts, which must not show.
TEST_F(Render, DrawsALargePictureWithoutSeams) {
    Picture ring(400, 400);
    for (int y = 0; y < 400; ++y)
        for (int x = 0; x < 400; ++x)
            ring.at(x, y) = std::hypot(x - 199.5, y - 199.5) < 90 ? Pixel{} : green;
    game.setScreenSize({400, 400});
    fill(root(), 0xFF0000);
    // At two pixels to the unit the picture fills the stage, and on a screen of 400 each of its
    // pixels falls on one screen pixel, so the comparison can be exact.
    root().addChild("ring").add<Image>(Sprite::fromPicture(ring, 2));
    draw();
    for (int y = 0; y < 400; ++y)
        for (int x = 0; x < 400; ++x)
            ASSERT_EQ(screen.at(x, y), ring.at(x, y).a ? green : red) << x << ", " << y;
}

TEST_F(Render, UsesTheDetailThatTheScreenNeeds) {
    // Stripes of half a unit are two pixels wide at four pixels to the unit, and one screen pixel
    // wide on a screen of 400.
    const auto stripes = [](float x, float) { return int(x * 2) % 2 ? white : black; };
    writePack(home.path(), "fine", {paintSprite({"stripes", 40, 40, 20, 20}, stripes, 4)});
    assets().openPack("fine");
    Node& node = sprite(root(), "stripes").node();
    game.setScreenSize({400, 400});
    draw();
    EXPECT_EQ(at(0, 0), black);
    EXPECT_EQ(at(1, 0), white);
    // Now the sprite is under 6 pixels wide and many stripes share each of them. Reading the full
    // picture would pick out single stripes, black or white, where a reduced level gives their
    // mean.
    node.setScale(0.07f);
    draw();
    EXPECT_THAT(at(0, 0), IsNear(128, 128, 128));
}

TEST_F(Render, CameraCapturesItsOwnViewWithoutTheOverlay) {
    sprite(root(), "四色", {500, 0}).setAlpha(0.5f);
    Camera& camera = root().addChild("camera", {500, 0}).add<Camera>();
    camera.isMain = false;
    // Half the height of the view: 40 units fall on 80 pixels, so the sprite covers 40 to 120
    // across in the picture. Its colours come back undimmed, with alpha 128.
    camera.orthographicSize = 20;
    camera.background = Color::clear();
    game.overlay().button({0, 0, 200, 20}, "");

    const Picture picture = camera.capture(160, 80);
    EXPECT_EQ(picture.at(50, 70), (Pixel{255, 0, 0, 128}));
    EXPECT_EQ(picture.at(110, 10), (Pixel{255, 255, 255, 128}));
    EXPECT_EQ(picture.at(10, 70), Pixel{});
    draw();
    EXPECT_NE(at(0, 90), black);
    EXPECT_EQ(at(0, 70), black);
}

TEST_F(Render, SkipsWhatIsCoveredAndLeavesNoGapAroundTheCover) {
    sprite(root(), "四色", {}, {400, 400}).node().setRotation(1);
    Image& cover = fill(root(), 0xFF00FF, {121, 121});
    // The edges land on 60.5, the very centre of a pixel, and on two other places within one.
    // Whichever way a pixel on the edge is decided, cover and background must agree, or black
    // shows through.
    for (const float offset : {0.0f, 0.3f, 0.5f}) {
        cover.node().setPosition({offset, offset});
        draw();
        EXPECT_NEAR(renderer().texturedPixels(), 200 * 200 - 121 * 121, 2) << offset;
        EXPECT_THAT(screen.pixels(), testing::Not(testing::Contains(black))) << offset;
    }

    // A cover that lets light through must not remove what is behind it.
    cover.setAlpha(0.5f);
    draw();
    EXPECT_THAT(at(-40, -40), IsNear(128, 0, 255));
    cover.setAlpha(1);
    // Turned, the cover is a diamond whose bounding box reaches 85, though (-70, -70) lies outside
    // the diamond. The sprite has to be drawn there.
    cover.node().setRotation(45);
    draw();
    EXPECT_EQ(at(-70, -70), blue);
}

TEST_F(Render, SharesCallsOnlyWhereTheOrderDoesNotShow) {
    for (const float x : {-70.0f, 0.0f, 70.0f}) {
        Node& pile = root().addChild("pile", {x, 0});
        sprite(pile, "四色");
        fill(pile, 0xFFFFFF, {30, 30});
        sprite(pile, "disc").node().setScale(0.5f);
    }
    draw();
    // Nine images in three calls: the piles do not touch, so their equal layers can go together.
    // Within a pile sprite, square and disc overlap and must keep their order.
    EXPECT_EQ(renderer().drawCalls(), 3);
    EXPECT_EQ(at(70, 0), red);
    EXPECT_EQ(at(57, -13), white);
    EXPECT_EQ(at(52, -18), blue);
}

TEST_F(Render, ForgetsOldPicturesAndKeepsDrawingCurrentOnes) {
    sprite(root(), "四色", {-50, 0});
    Image& changing = root().addChild("changing", {200, 0}).add<Image>();
    // At four bytes a pixel the 300 pictures would come to over 200 MiB, so staying below 100 MiB
    // means that old ones are released. The quartered sprite is in use throughout and has to
    // survive that.
    for (int i = 0; i < 300; ++i) {
        changing.setSprite(Sprite::fromPicture(Picture(i % 2 ? 390 : 600, 390)));
        draw();
        ASSERT_EQ(at(-60, 10), red) << i;
    }
    EXPECT_LT(renderer().textureBytes(), 100u << 20);
}

// Mesa keeps the shaders that it compiles in a cache, which it finds through the environment, or else in the home that
// the password database gives the login, whatever HOME says. While the tests run, Mesa writes it into a folder of the
// test program's own, and not where the environment that started the program would have it: in root's home, say.
TEST_F(Render, KeepsMesasShaderCacheInAFolderOfTheTestProgramsOwn) {
    using Variables = std::function<const char*(const char*)>;
    // Finds the cache by the order of precedence: the first variable that is set and not empty
    // wins, and the login's home comes last. The lookup is passed in, so the same rule serves the
    // environment at the start and the present one.
    const auto cacheOf = [](const Variables& variable) {
        for (const char* name : {"MESA_SHADER_CACHE_DIR", "XDG_CACHE_HOME"})
            if (const char* folder = variable(name); folder && *folder)
                return std::filesystem::path(folder) / "mesa_shader_cache";
        return std::filesystem::path(getpwuid(geteuid())->pw_dir) / ".cache/mesa_shader_cache";
    };
    std::map<std::string, std::string> atStart;
    // The kernel shows the environment as it was handed over, untouched by later calls of setenv,
    // with a zero byte after each entry.
    std::istringstream variables(readFile("/proc/self/environ")); // as the program was started, before main
    for (std::string variable; std::getline(variables, variable, '\0');)
        if (const auto equals = variable.find('='); equals != variable.npos)
            atStart[variable.substr(0, equals)] = variable.substr(equals + 1);
    const auto startersCache = cacheOf([&](const char* name) {
        const auto found = atStart.find(name);
        return found == atStart.end() ? nullptr : found->second.c_str();
    });

    // Something has to be drawn, so that shaders are compiled and the cache comes into being.
    fill(root(), 0xff0000);
    draw();
    const auto cache = cacheOf(getenv);
    EXPECT_TRUE(std::filesystem::exists(cache / "index")) << cache;
    EXPECT_NE(cache, startersCache);
}

} // namespace
} // namespace kelp
