/*
 * Checks packs, atlas files, text files, file streams and pictures against real files in a
 * temporary home. The Packs fixture writes a pack of one sprite before each test, and tests then
 * open it, cut it short or damage it byte by byte. The picture tests need no engine and compare
 * exact pixel values.
 */
#include "engine/assets/assets.h"
#include "engine/assets/bitmap.h"
#include "engine/assets/sprite.h"
#include "engine/core/error.h"
#include "engine/core/file_stream.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "support/memory_limit.h"
#include "support/temporary_home.h"
#include "support/test_pack.h"

#include <fcntl.h>
#include <gmock/gmock.h>

namespace kelp {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr Pixel red{255, 0, 0, 255}, blue{0, 0, 255, 255};

// Matches a callable that throws a FatalError whose message contains the path of the file at
// fault.
auto failsNaming(const fs::path& file) {
    return testing::ThrowsMessage<FatalError>(HasSubstr(file.string()));
}

class Packs : public testing::Test {
protected:
    Packs() {
        writePack(home.path(), "p",
                  {paintSprite({"魚", 8, 4, 2, 1}, [](float, float y) { return y < 2 ? red : blue; })});
    }

    TemporaryHome home;
    Engine game{{.assetFolder = home.path()}};
    const fs::path manifest = home.path() / "packs/p/manifest", atlas = home.path() / "packs/p/all.atlas";
};

TEST_F(Packs, ServeSpritesByNameOnceOpen) {
    EXPECT_FALSE(Sprite::find("魚"));
    assets().openPack("p");
    assets().openPack("p");
    const Sprite fish = Sprite::named("魚");
    // The sprite is painted with y running down from the top and its origin at (2, 1). On the
    // stage y runs up, so the lower edge is at 1 - 4 = -3. In a Picture, too, row 0 is the lowest,
    // which is why the blue half comes first.
    EXPECT_EQ(fish.rect(), (Rect{-2, -3, 8, 4}));
    const Picture picture = fish.toPicture(2);
    EXPECT_EQ(picture.width(), 16);
    EXPECT_EQ(picture.at(0, 0), blue);
    EXPECT_EQ(picture.at(15, 7), red);

    const LogCapture log;
    EXPECT_FALSE(Sprite::named("鯨"));
    EXPECT_THAT(takeFailures(), ElementsAre(HasSubstr("鯨")));
}

TEST_F(Packs, NameAMissingOrCutFileOnOpening) {
    for (const fs::path& file : {manifest, atlas}) {
        const std::string whole = readFile(file);
        // Tries each length from nothing up to two bytes short of the whole, so a file of 10 bytes
        // is cut to 0 to 8 bytes. The loss of the last byte alone is not tried.
        for (std::size_t size = 0; size + 1 < whole.size(); ++size) {
            writeFile(file, whole.substr(0, size));
            EXPECT_THAT([] { assets().openPack("p"); }, failsNaming(file)) << size;
        }
        fs::remove(file);
        EXPECT_THAT([] { assets().openPack("p"); }, failsNaming(file));
        EXPECT_FALSE(assets().isPackOpen("p"));
        // The file must be whole again before the next round, or the manifest would be blamed when
        // it is the atlas's turn.
        writeFile(file, whole);
    }
}

// Exits with 3 for want of memory and with 4 for a damaged file.
void openWithLittleMemoryLeft(const fs::path& atlas) {
    leaveMemory(64 << 10);
    try {
        const AtlasFile file(atlas);
    } catch (const std::bad_alloc&) {
        // Leaves at once, without destructors or exit handlers that might want memory themselves
        // or change the status.
        std::_Exit(3);
    } catch (const FatalError&) {
        std::_Exit(4);
    }
    std::_Exit(0);
}

// The decoder of the index cannot have its memory, and that is no damage to the file.
TEST_F(Packs, RunningOutOfMemoryIsNotADamagedAtlas) {
    if (__has_feature(address_sanitizer))
        GTEST_SKIP() << "the sanitizer reserves terabytes of addresses";
    // In a new process, so that memory freed by earlier tests does not serve the decoder. It runs the test afresh, with
    // a home of its own that its _Exit leaves behind, so that home is made within this one.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Kept as a copy, since temp_directory_path follows TMPDIR, which changes below and has to be
    // put back for later tests.
    const std::string temporary = fs::temp_directory_path();
    fs::create_directory(home.path() / "child");
    setenv("TMPDIR", (home.path() / "child").c_str(), 1);
    EXPECT_EXIT(openWithLittleMemoryLeft(atlas), testing::ExitedWithCode(3), "");
    setenv("TMPDIR", temporary.c_str(), 1);
}

TEST_F(Packs, NeverYieldWrongPixelsFromADamagedAtlas) {
    // Opens the file afresh on each call, so that damage to the index and damage to the pixel data
    // both get their chance to show.
    const auto readAll = [&] {
        const AtlasFile file(atlas);
        std::vector<std::vector<std::uint8_t>> levels;
        for (const AtlasEntry::Level& level : file.entries().at(0).levels)
            levels.push_back(file.read(level).bytes);
        return levels;
    };
    const std::string whole = readFile(atlas);
    const auto expected = readAll();
    for (std::size_t i = 0; i < whole.size(); ++i) {
        std::string damaged = whole;
        // Flips four of the eight bits, so the byte differs whatever it was: 0x00 becomes 0x55 and
        // 0xFF becomes 0xAA.
        damaged[i] ^= 0x55;
        writeFile(atlas, damaged);
        // Two outcomes are right: the same pixels as before, where the byte does not matter to
        // them, or an error that names the file. Different pixels fail the test.
        try {
            EXPECT_EQ(readAll(), expected) << i;
        } catch (const FatalError& error) {
            EXPECT_THAT(error.what(), HasSubstr(atlas.string()));
        }
    }
}

TEST_F(Packs, LieBesideTextFiles) {
    // Written in the reverse of the order expected from list, which shows that it sorts.
    writeFile(home.path() / "CSV/b.tsv", "魚\t1\r\n");
    writeFile(home.path() / "CSV/a.tsv", "");
    EXPECT_THAT(assets().list("CSV"), ElementsAre("a.tsv", "b.tsv"));
    EXPECT_THAT(assets().list("nowhere"), ElementsAre());
    EXPECT_EQ(assets().readText("CSV/b.tsv"), "魚\t1\r\n");
    EXPECT_EQ(assets().readText("CSV/a.tsv"), "");
    // A folder is no text and gives nullopt, whereas the empty file above gives an empty string.
    EXPECT_EQ(assets().readText("CSV"), std::nullopt);
}

// Their descriptors are closed on exec, and otherwise they do as std::ifstream and std::ofstream do.
TEST(FileStreams, AreClosedOnExecAndFailAsTheStandardOnes) {
    TemporaryHome home;
    const auto file = home.path() / "kelp.txt";
    // Looks through the process's own descriptors for the one whose link leads to the file. A link
    // that cannot be read gives an empty path and is passed over. If the file is not open at all,
    // the answer is false.
    const auto isClosedOnExec = [&] {
        for (const auto& descriptor : fs::directory_iterator("/proc/self/fd")) {
            std::error_code error;
            if (fs::read_symlink(descriptor.path(), error) == file)
                return (fcntl(std::stoi(descriptor.path().filename()), F_GETFD) & FD_CLOEXEC) != 0;
        }
        return false;
    };
    OutputFile out(file);
    EXPECT_TRUE(out << "kelp");
    EXPECT_TRUE(isClosedOnExec());
    // Closing writes out the buffered word, which the InputFile below must find in the file.
    EXPECT_TRUE(out.close());
    InputFile in(file);
    std::string word;
    EXPECT_TRUE(in >> word);
    EXPECT_EQ(word, "kelp");
    EXPECT_TRUE(isClosedOnExec());

    EXPECT_FALSE(InputFile(home.path() / "missing"));
    EXPECT_FALSE(OutputFile(home.path() / "missing/kelp.txt") << "kelp");
    // Linux refuses every write to this device for want of space. The short word fits into the
    // stream's buffer, so the failure appears only when close writes it out.
    OutputFile full("/dev/full");
    full << "kelp";
    EXPECT_FALSE(full.close());
}

TEST(Picture, SurvivesPngAndRefusesABrokenOne) {
    Picture picture(3, 2);
    picture.at(0, 0) = {10, 20, 30, 40};
    picture.at(2, 1) = red;
    std::vector<std::uint8_t> png = picture.toPng();
    EXPECT_THAT(Picture::fromPng(png).value().pixels(), testing::ElementsAreArray(picture.pixels()));
    png.resize(png.size() / 2);
    EXPECT_FALSE(Picture::fromPng(png));
    EXPECT_FALSE(Picture::fromPng({}));
}

// A bitmap has its top row first and its colours multiplied by alpha.
TEST(Picture, TurnsIntoABitmapAndBack) {
    Picture picture(2, 2);
    picture.at(0, 0) = red;
    picture.at(1, 0) = {200, 100, 50, 128};
    picture.at(0, 1) = {10, 20, 30, 1};
    const Bitmap bitmap = picture.toBitmap();
    // The upper row comes first, with colours scaled by alpha: 200 * 128 / 255 gives 100. On the
    // way back 100 * 255 / 128 gives 199, so the round trip may lose a step, and at alpha 1 the
    // faint colour is lost altogether.
    EXPECT_THAT(bitmap.bytes, ElementsAre(0, 0, 0, 1, 0, 0, 0, 0, 255, 0, 0, 255, 100, 50, 25, 128));
    EXPECT_THAT(Picture(bitmap).pixels(), ElementsAre(red, Pixel{199, 100, 50, 128}, Pixel{0, 0, 0, 1}, Pixel{}));
}

// Halving reads two pixels at once, which must not let a channel or a neighbour spill into another.
TEST(Picture, HalvesAsFourPixelsAveragedChannelByChannel) {
    Picture picture(5, 3);
    // The 15 pixels get values from 0 to 238. Multiples of 3 are opaque and the others have their
    // value as alpha, so neighbours differ strongly in all channels.
    for (std::uint8_t value = 0; Pixel & pixel : picture.pixels()) {
        pixel = {value, std::uint8_t(255 - value), std::uint8_t(value * 7), std::uint8_t(value % 3 == 0 ? 255 : value)};
        value += 17;
    }
    const Bitmap full = picture.toBitmap(), half = full.halved();
    ASSERT_EQ(half.width, 3);
    ASSERT_EQ(half.height, 2);
    for (int y = 0; y < half.height; ++y) {
        for (int x = 0; x < half.width; ++x) {
            for (int c = 0; c < 4; ++c) {
                // An odd size is rounded up, so 5 x 3 becomes 3 x 2, and the last column and row
                // stand in for the missing ones. For x = 2 both left and right are 4.
                const int left = 2 * x, right = std::min(2 * x + 1, 4), top = 2 * y, bottom = std::min(2 * y + 1, 2);
                const int sum = full.at(left, top)[c] + full.at(right, top)[c] + full.at(left, bottom)[c] +
                                full.at(right, bottom)[c];
                // Rounds to the nearest, halves upwards: a sum of 5 gives 1 and a sum of 6 gives
                // 2.
                EXPECT_EQ(half.at(x, y)[c], (sum + 2) / 4) << x << ", " << y << ", " << c;
            }
        }
    }
    EXPECT_EQ(picture.toHalvedBitmap().bytes, half.bytes);
}

TEST(Picture, CropsPastItsEdgesAndResizesWithoutDarkFringes) {
    Picture picture(2, 1);
    picture.at(0, 0) = red;
    EXPECT_THAT(picture.cropped(-1, 0, 2, 2).pixels(), ElementsAre(Pixel{}, red, Pixel{}, Pixel{}));
    // Averaging red with a clear pixel halves the alpha but keeps the red at 255. Without
    // weighting by alpha the red would fall to 128 as well, a dark fringe.
    EXPECT_THAT(picture.resized(1, 1).pixels(), ElementsAre(Pixel{255, 0, 0, 128}));
    // The new centres lie a quarter of a pixel to either side of the old ones, so the two inner
    // pixels take 3/4 and 1/4 of the red one's alpha: 191 and 64.
    EXPECT_THAT(picture.resized(4, 1).pixels(), ElementsAre(red, Pixel{255, 0, 0, 191}, Pixel{255, 0, 0, 64}, Pixel{}));
    EXPECT_THROW(picture.at(2, 0), std::out_of_range);
}

} // namespace
} // namespace kelp
