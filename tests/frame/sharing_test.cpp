/*
 * Checks how pictures are blended, turned and cropped, and how a screenshot travels from the stage
 * to the share sheet. The first tests work on small pictures filled with one colour, so that
 * expected pixels can be worked out by hand. The others run the game: Share gets a text and a
 * picture, and some time later a PNG lies in the data folder and the sheet holds its path. Two of
 * them put something else at that path beforehand.
 */
#include "support/frame_test.h"

#include "data/pro.h"
#include "frame/launchers.h"
#include "frame/pictures.h"
#include "platform/folders.h"
#include "platform/share_sheet.h"
#include "support/time_limit.h"
#include "ui/widgets.h"

#include <algorithm>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kelp {
namespace {

constexpr Pixel red{255, 0, 0, 255};
constexpr Pixel blue{0, 0, 255, 255};

Picture filled(int width, int height, Pixel color) {
    Picture picture(width, height);
    std::ranges::fill(picture.pixels(), color);
    return picture;
}

TEST(Pictures, ABlendClipsMixesAndKeepsTheCanvasAlpha) {
    // The red picture begins at (-2, -1), so of the canvas it covers only x = 0 and 1; the blue
    // one covers x = 1 and 2.
    const Picture result =
        MyUtil::CreateTextureBlend({3, 1}, {filled(4, 4, red), filled(2, 1, {0, 0, 255, 51})}, {{-2, -1}, {1, 0}});
    EXPECT_EQ(result.at(0, 0), red);
    // Blue has an alpha of 51 / 255 = 0.2, so red keeps 255 * 0.8 = 204 and blue adds 255 * 0.2 =
    // 51.
    EXPECT_EQ(result.at(1, 0), (Pixel{204, 0, 51, 255}));
    EXPECT_EQ(result.at(2, 0).a, 0);
}

TEST(Pictures, RotationIsCounterClockwiseAndUsesUpItsAngle) {
    Picture bar = filled(9, 3, red);
    for (int y = 0; y < 3; ++y)
        bar.at(7, y) = bar.at(8, y) = blue;
    const Picture turned = MyUtil::RotateImage(bar, 90);
    ASSERT_EQ(std::pair(turned.width(), turned.height()), std::pair(3, 9));
    // The blue right end has moved to y = 8, which is the top, as y grows upwards.
    EXPECT_EQ(turned.at(1, 8), blue);

    std::vector<float> rotations{0, 90};
    const Picture result = MyUtil::CreateTextureBlend({9, 9}, {filled(9, 9, red), bar}, {{}, {}}, rotations, {1, 0.2f});
    // The turned bar covers x = 0 to 2 of the canvas, and its opacity of 0.2 gives the same mix as
    // above.
    EXPECT_EQ(result.at(1, 8), (Pixel{204, 0, 51, 255}));
    EXPECT_EQ(rotations[1], 0);
}

TEST(Pictures, TheCropTakesTheMiddleInTheStagesProportion) {
    struct Case {
        PixelPoint screen, size, corner;
    };
    for (const auto& [screen, size, corner] :
         {Case{{1080, 2400}, {1080, 1890}, {0, 255}}, Case{{1536, 2048}, {1170, 2048}, {183, 0}},
          Case{{72, 126}, {72, 126}, {}}}) {
        // The stage is 4 wide to 7 high. A screen of 1536 x 2048 keeps 2048 * 4 / 7 = 1170 columns
        // and loses (1536 - 1170) / 2 = 183 on the left.
        Picture whole(screen.x, screen.y);
        whole.at(corner.x, corner.y) = red;
        const Picture cropped = Pro::GetClippedTexture(whole);
        EXPECT_EQ(std::pair(cropped.width(), cropped.height()), std::pair(size.x, size.y));
        EXPECT_EQ(cropped.at(0, 0), red);
    }
}

using Sharing = FrameTest;

TEST_F(Sharing, AScreenshotShowsTheStageAloneInAnyWindow) {
    launchBare();
    // Four units larger each way than the picture expected, so that no edge pixel is a mix with
    // what lies behind.
    ui::rectangle(*scenes().currentScene()->UILayer, "Stage", {}, {644, 1124}, Color::hex(0xFF0000));
    Node& above = sceneTree().root().addChild("Above");
    above.add<Canvas>(layer::Banner);
    ui::cover(above, "Cover", Color::black());

    // One window is narrower than the stage's proportion and one is wider.
    for (const Vec2 window : {Vec2{400, 900}, Vec2{900, 700}}) {
        engine().setScreenSize(window);
        step();
        const Picture taken = takeScreenshot();
        ASSERT_EQ(std::pair(taken.width(), taken.height()), std::pair(640, 1120));
        EXPECT_EQ(std::ranges::count(taken.pixels(), red), 640 * 1120);
        EXPECT_EQ(above.alpha(), 1.0f);
    }
}

TEST_F(Sharing, WritesThePictureHandsItOverAndSaysWhereItIs) {
    launchBare();
    const auto path = dataFolder() / "myImage.png";
    Pro::Instance().Share(MyUtil::getShareText() + "Hello", filled(4, 2, red));
    wait(1);
    ASSERT_TRUE(shareSheet().last());
    EXPECT_EQ(shareSheet().last()->text, "Kelpwick\rApp Link: https://kelpwick.example/store \rHello");
    EXPECT_EQ(shareSheet().last()->image, path);
    const std::string bytes = readFile(path);
    EXPECT_EQ(Picture::fromPng(std::vector<std::uint8_t>(bytes.begin(), bytes.end())).value().at(3, 1), red);
    EXPECT_TRUE(shows(path.string()));
    wait(5);
    EXPECT_FALSE(shows(path.string()));
}

TEST_F(Sharing, APictureThatCannotBeWrittenIsNotShared) {
    launchBare();
    // A directory of that name makes the writing fail.
    std::filesystem::create_directory(dataFolder() / "myImage.png");
    const LogCapture log;
    Pro::Instance().Share("Hello", filled(1, 1, red));
    wait(1);
    EXPECT_FALSE(shareSheet().last());
    EXPECT_EQ(log.count("could not be written"), 1);
}

// A pipe left in its place would take the picture, or with no one reading keep the game waiting for ever.
TEST_F(Sharing, APipeInPlaceOfThePictureIsReplaced) {
    const TimeLimit limit{std::chrono::seconds(20)};
    launchBare();
    const auto path = dataFolder() / "myImage.png";
    ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
    // With a reader present, a writer that opens the pipe gets through, and the test fails on the
    // file check instead of hanging.
    const int reader = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    Pro::Instance().Share("Hello", filled(1, 1, red));
    wait(1);
    close(reader);
    EXPECT_TRUE(std::filesystem::is_regular_file(path));
    EXPECT_TRUE(shareSheet().last());
}

} // namespace
} // namespace kelp
