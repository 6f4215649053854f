/*
 * Bakes tiny SVG drawings into an atlas and checks the recorded geometry, sampled pixels and error
 * messages. The fixture gives each test its own folder tree and removes it afterwards. bake()
 * writes one drawing, plans and bakes the folder, reopens the atlas and indexes its entries by
 * name; colour() then samples those entries, so it needs a bake first. The contact sheet test
 * works from the plan alone.
 */
#include "baker/atlas.h"
#include "baker/contact_sheet.h"
#include "engine/assets/atlas_file.h"

#include <gmock/gmock.h>

#include <cmath>
#include <map>

namespace kelp::baker {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr std::uint32_t red = 0xFF0000FF, green = 0x00FF00FF, blue = 0x0000FFFF, clear = 0;

class Baker : public testing::Test {
protected:
    Baker() { fs::create_directories(folder); }
    // Members are destroyed after this body, so the tree goes while `atlas` still exists; POSIX
    // lets a file be removed even if it is open.
    ~Baker() override { fs::remove_all(root); }

    static void write(const fs::path& file, const std::string& content) {
        std::ofstream(file) << R"(<svg xmlns="http://www.w3.org/2000/svg">)" << content << "</svg>";
    }

    // Only things.svg is replaced, so shared definitions must be written to the tree before this
    // call. `sprites` is not cleared: names from an earlier bake in the same test would remain.
    void bake(const std::string& content) {
        write(folder / "things.svg", content);
        bakeAtlas(root / "out.atlas", planSprites({folder}));
        atlas.emplace(root / "out.atlas");
        for (const AtlasEntry& entry : atlas->entries())
            sprites[entry.name] = entry;
    }

    // The colour of the unit square at (x, y) from the sprite's origin.
    std::uint32_t colour(const std::string& name, int x, int y) const {
        const AtlasEntry& entry = sprites.at(name);
        const Bitmap pixels = atlas->read(entry.levels[0]);
        // The origin is an offset from the box's top left corner and may lie outside the box. A
        // part whose box starts at x = 100 has the origin -100, so x = 105 reads pixel 5.
        x += int(std::floor(entry.originX));
        y += int(std::floor(entry.originY));
        if (x < 0 || y < 0 || x >= pixels.width || y >= pixels.height)
            return clear;
        const std::uint8_t* p = pixels.at(x, y);
        // Without the cast, a first byte of 128 or more would be shifted into the sign bit of an
        // int.
        return std::uint32_t(p[0]) << 24 | p[1] << 16 | p[2] << 8 | p[3];
    }

    // The process id keeps test programs that run at once out of each other's files. `folder` is
    // built from `root`, so `root` must stay declared first.
    const fs::path root = fs::path(testing::TempDir()) / ("kelpwick-baker-" + std::to_string(getpid()));
    const fs::path folder = root / "pack" / "atlas";
    std::optional<AtlasFile> atlas;
    std::map<std::string, AtlasEntry> sprites;
};

TEST_F(Baker, RecordsBoxOriginSlicesAndDetail) {
    bake(R"(<rect data-sprite="魚" x="-300" y="500" width="20" height="10"/>
            <rect data-sprite="panel" data-box="10 10 100 90" data-origin="10 100" data-slice="1 2 3 4" width="999" height="999"/>
            <rect data-sprite="soft" data-detail="1" width="8" height="8"/>)");
    const AtlasEntry &fish = sprites.at("魚"), &panel = sprites.at("panel");
    // Without data-origin the origin is the centre of the box, wherever the shape was drawn.
    EXPECT_THAT((std::array{fish.width, fish.height, fish.originX, fish.originY}), ElementsAre(20, 10, 10, 5));
    // The last level has 8 pixels to the unit: 20 * 8 = 160.
    EXPECT_EQ(fish.levels.back().width, 160u);
    // data-box wins over the drawn 999 x 999, and data-origin is given in the drawing's
    // coordinates: 10 - 10 = 0 and 100 - 10 = 90.
    EXPECT_THAT((std::array{panel.width, panel.height, panel.originX, panel.originY}), ElementsAre(100, 90, 0, 90));
    EXPECT_THAT(panel.slice, ElementsAre(1, 2, 3, 4));
    EXPECT_EQ(panel.levels.size(), 3u);
    EXPECT_EQ(sprites.at("soft").levels.size(), 1u);
}

TEST_F(Baker, PosesFramesThroughUseWithSharedDefinitions) {
    // This lies two folders above the drawings and is named nowhere in them, yet its class must
    // colour the doll.
    write(root / "shared.svg", R"(<style>.red { fill: #f00 }</style>)");
    write(folder / "_shared.svg", R"svg(<defs><g id="doll">
        <rect class="red" data-pivot="10 0" data-b="rotate(90)" x="10" width="10" height="2"/>
        <rect data-only="b" width="2" height="2" fill="#00f"/></g></defs>)svg");
    bake(R"(<use data-sprite="doll" data-frames="- b" data-origin="0 0" href="#doll" y="4"/>)");
    EXPECT_EQ(colour("doll", 18, 4), red);
    EXPECT_EQ(colour("doll", 0, 4), clear);
    EXPECT_EQ(colour("dollb", 18, 4), clear);
    // The quarter turn about (10, 0) takes the bar from x 10..20, y 0..2 to x 8..10, y 0..10, and
    // y="4" on the use moves it down to 4..14.
    EXPECT_EQ(colour("dollb", 9, 12), red);
    EXPECT_EQ(colour("dollb", 0, 4), blue);
    // The upright bar is taller than the level one, so equal heights show that the frames share
    // one box.
    EXPECT_EQ(sprites.at("doll").height, sprites.at("dollb").height);
}

TEST_F(Baker, ClipsMarkingsToTheShapeAndStrokesItOnTop) {
    bake(R"(<g data-sprite="s" data-origin="0 0" class="shape" stroke="#00f" stroke-width="2">
            <rect width="20" height="20" fill="#f00"/><rect x="10" y="-50" width="99" height="99" fill="#0f0"/></g>)");
    // Half of the stroke lies outside the shape, 1 unit on each side: 20 + 2 = 22. The green
    // rectangle, clipped to the shape, adds nothing.
    EXPECT_EQ(sprites.at("s").width, 22);
    EXPECT_EQ(colour("s", 9, 10), red);
    EXPECT_EQ(colour("s", 10, 10), green);
    EXPECT_EQ(colour("s", 19, 10), blue);
}

TEST_F(Baker, BakesPartsAloneAboutTheDrawingsOrigin) {
    bake(R"svg(<g data-sprite="s" data-part="body" fill="#0f0" transform="translate(100 0)">
               <rect width="10" height="10"/><rect data-part="tail" x="10" width="10" height="10"/></g>)svg");
    // The group's own shift counts, so the body covers x 100..110 and the tail 110..120. Each part
    // leaves the other out.
    EXPECT_EQ(colour("s/body", 105, 5), green);
    EXPECT_EQ(colour("s/body", 115, 5), clear);
    EXPECT_EQ(colour("s/tail", 105, 5), clear);
    EXPECT_EQ(colour("s/tail", 115, 5), green);
}

TEST_F(Baker, NamesTheFileAndTheFault) {
    // In the last cases the slice needs 5 + 5 = 10 units of a box 8 wide, and the frame "a" of "s"
    // makes a second "sa".
    const std::pair<const char*, const char*> cases[] = {
        {"\n\n<g></path>", "things.svg:3"},
        {R"(<use data-sprite="s" href="#nobody"/>)", "nobody"},
        {R"svg(<circle data-sprite="s" r="4" fill="url(#nobody)"/>)svg", "nobody"},
        {R"(<g data-sprite="s" id="loop"><use href="#loop"/></g>)", "refers to itself"},
        {R"(<g data-sprite="s"><text>A</text></g>)", "<text> is not allowed"},
        {R"(<g data-sprite="s"/>)", "draws nothing"},
        {R"(<g data-sprite="s" data-box="0 0 4"/>)", "4 numbers"},
        {R"(<circle data-sprite="s" r="4" data-detail="3"/>)", "data-detail"},
        {R"(<circle data-sprite="s" r="4" data-slice="5 0 5 0"/>)", "data-slice"},
        {R"(<circle data-sprite="sa" r="4"/><circle data-sprite="s" data-frames="a" r="4"/>)", "also used"},
    };
    for (const auto& [content, fault] : cases)
        EXPECT_THAT([&] { bake(content); },
                    testing::ThrowsMessage<std::runtime_error>(AllOf(HasSubstr("things.svg"), HasSubstr(fault))))
            << content;
}

TEST_F(Baker, SheetRunsOnToFurtherPages) {
    write(folder / "things.svg", R"(<circle data-sprite="s" data-frames="a b" r="500"/>)");
    // Two frames, each 1000 units across, take a page each; the first keeps the given name and the
    // next is numbered from 2.
    EXPECT_THAT(writeContactSheet(root / "sheet.png", planSprites({folder}), 1),
                ElementsAre(root / "sheet.png", root / "sheet-2.png"));
    EXPECT_TRUE(fs::exists(root / "sheet-2.png"));
}

} // namespace
} // namespace kelp::baker
