/*
 * Feeds text commands to a small scene and checks both the answers and what the game felt of them.
 * launchRoom() builds the scene, run() passes the commands to runCommands with the fixture as the
 * driver, and the Probe in the room writes what reaches it into notes. The notes belong to the
 * fixture and outlast a game, so a test that launches again clears them first. Most answers are
 * compared as whole text, so their order and format count too.
 */
#include "drive/commands.h"
#include "engine/core/error.h"
#include "engine/text/text.h"
#include "platform/preferences.h"
#include "support/game_test.h"
#include "support/probe.h"
#include "ui/widgets.h"

#include <gmock/gmock.h>
#include <sstream>

namespace kelp {
namespace {

using namespace testing;

class DriverTest : public GameTest {
protected:
    // The camera is off the origin and the screen is not the stage's size, so that a mix-up of units shows.
    void launchRoom() {
        options.screenSize = {320, 560};
        launchScene([this](Node& scene) {
            // The camera moves along with the room, so the button is reported at x 100 and not at
            // 1100.
            Node& room = scene.addChild("Room", {1000, 0});
            room.add<Camera>().background = Color::hex(0x2040C0);
            room.add<Probe>(notes);
            const auto area = [&](const char* name, Vec2 position, Vec2 size) -> Node& {
                return room.addChild(name, position, size).add<HitArea>().node();
            };
            // Colour tags, quotes and a line break in one text: the answer drops the tags and
            // escapes the rest.
            area("Button", {100, 200}, {80, 40}).add<Text>("<color=#FF0000>\"Go\"</color>\n魚");
            // Later nodes lie on top. Cover spans x from -60 to 60 and buries this one entirely,
            // while Peeking, from 0 to 100, keeps a strip free at the right. Its centre at 50 is
            // covered, so it is reached at 70.
            area("Buried", {0, -200}, {50, 50});
            area("Peeking", {50, -200}, {100, 50});
            area("Cover", {0, -200}, {120, 100});
            area("Far", {900, 0}, {50, 50}).add<Text>("far");
            Node& hidden = area("Hidden", {}, {50, 50});
            hidden.add<Text>("hidden");
            hidden.hide();
            room.addChild("Faded").add<Text>("faded").node().setAlpha(0);
        });
    }

    // The answers, one to a line.
    std::string run(const std::string& commands, bool shouldSucceed) {
        std::istringstream in(commands);
        std::ostringstream out;
        // One failed command makes the result false, even if the commands after it succeed.
        EXPECT_EQ(runCommands(*this, in, out), shouldSucceed);
        return out.str();
    }

    Probe::Notes notes;
};

TEST_F(DriverTest, CommandsReachTheGame) {
    launchRoom();
    // A release goes to the node under the pointer at that moment, so the press on Cover ends as a
    // release on Button. Nothing after quit is read: the second scene gets no answer and is no
    // error.
    EXPECT_EQ(run("scene\ntexts\ntargets\ntap-on Room/Button\ntap-on Peeking\npress 0 -200\nmove 100 200\nrelease\n"
                  "wheel 70 -200 -1.5\naway 900\nads fail\nbrowser none\nquit\nscene\n",
                  true),
              R"(ok "Test"
ok ["\"Go\"\n魚"]
ok [{"path": "Room/Cover", "x": 0.0, "y": -200.0}, {"path": "Room/Peeking", "x": 70.0, "y": -200.0}, )"
              R"({"path": "Room/Button", "x": 100.0, "y": 200.0}])"
              "\nok\nok\nok\nok\nok\nok\nok\nok\nok\nok\n");
    EXPECT_THAT(notes, ElementsAre("press Button", "release Button", "press Peeking", "release Peeking", "press Cover",
                                   "release Button", "wheel -1.5 Peeking", "away", "back 900", "quit"));
    EXPECT_EQ(adMode, AdMode::Fail);
    EXPECT_TRUE(opened.failsToOpen);
}

TEST_F(DriverTest, OnlyAnOpaquePictureHidesAText) {
    launchScene([](Node& scene) {
        // The window spans x from -150 to 150. It swallows the first label, cuts through the
        // second, which spans 100 to 200, and misses the third. That one lies only under the
        // backdrop, which lets a quarter through.
        for (const auto& [text, x] : {std::pair{"buried", 0.0f}, {"peeking", 150.0f}, {"dimmed", 260.0f}})
            ui::label(scene, "Label", text, {x, 0}, {100, 30}, ui::Font(20));
        ui::cover(scene, "Backdrop", palette::navy.withAlpha(0.75f));
        ui::panel(scene, "Window", "ui_window", {}, {300, 300});
        ui::label(scene, "Label", "on top", {}, {100, 30}, ui::Font(20));
    });
    EXPECT_THAT(texts(), ElementsAre("peeking", "dimmed", "on top"));
    // This cover is opaque and lies over the whole scene, so even the text on top of the window is
    // gone.
    ui::cover(sceneTree().root(), "Curtain", palette::navy);
    EXPECT_THAT(texts(), IsEmpty());
}

TEST_F(DriverTest, WhatCannotBeDoneIsAnErrorAndTouchesNothing) {
    const std::pair<std::string, const char*> cases[] = {
        {"tap-on Buried", "Room/Buried is covered by Room/Cover"},
        {"tap-on Hidden", "Hidden is hidden"},
        {"tap-on Far", "off the screen"},
        {"tap-on Faded", "takes no touches"},
        {"tap-on m/Button", "there is no node"},
        {"wait nan", "not a number"},
        {"tap 1", "not a number"},
        {"wheel 0 0", "not a number"},
        {"ads maybe", "normal, none or fail"},
        {"browser", "normal or none"},
        {"shot /proc/none.png", "cannot write"},
        {"dance", "cannot understand"},
    };
    for (const auto& [command, reason] : cases) {
        notes.clear();
        launchRoom();
        // The second command shows that an error does not end the input: it is still answered with
        // ok.
        EXPECT_THAT(run(command + "\nwait 1", false),
                    AllOf(StartsWith("error "), HasSubstr(reason), EndsWith("\nok\n")));
        // The end of the input quits the game by itself, which leaves the only note. A refused
        // command must not have touched anything before that.
        EXPECT_THAT(notes, ElementsAre("quit")) << command;
    }
}

// A line longer than any command is refused, and so is the rest of the input, whose next line break may never come.
TEST_F(DriverTest, ALineLongerThanAnyCommandEndsTheInput) {
    launchRoom();
    // 5 + 8187 = 8192 bytes, the longest line still accepted. The next line is one byte over.
    const std::string longest = "scene" + std::string(8187, ' ');
    EXPECT_EQ(run(longest + "\n" + std::string(8193, 'x') + "\nscene\n", false),
              "ok \"Test\"\nerror a command is at most 8192 bytes long; nothing more is read\n");
    EXPECT_THAT(notes, ElementsAre("quit"));
}

// Throws in its step; the parameter decides whether that counts as an ordinary error or a fatal
// one.
template <class Error>
class Faulty : public Component {
    void onStep() override { throw Error("broken"); }
};

TEST_F(DriverTest, AFailingComponentIsAnErrorAndAFatalOneEndsTheGameUnsaved) {
    launchRoom();
    // Sits on the Probe's node, so the answer can name Room as the place of the error.
    the<Probe>().node().add<Faulty<std::out_of_range>>();
    EXPECT_THAT(run("wait 1", false), MatchesRegex("error Room.*broken\n"));

    notes.clear();
    launchRoom();
    the<Probe>().node().add<Faulty<FatalError>>();
    EXPECT_EQ(run("wait 1\nscene", false), "error broken\nerror the game is not running\n");
    // A fatal error ends the game without the usual quit, so the Probe hears nothing.
    EXPECT_THAT(notes, IsEmpty());
}

TEST_F(DriverTest, TheClockAndPreferencesOutlastAQuit) {
    launchRoom();
    const auto start = localMilliseconds();
    wait(90);
    preferences::setInt("kept", 1);
    engine().requestQuit();
    // The game stops on the request, so these 1000 seconds do not pass on the clock. The
    // difference below is therefore 90 seconds, give or take a few frames.
    wait(1000);
    EXPECT_FALSE(isRunning());

    launchRoom();
    EXPECT_NEAR(double(localMilliseconds() - start), 90'000, 200);
    EXPECT_EQ(preferences::getInt("kept"), 1);
}

TEST_F(DriverTest, AShotIsAPngOfTheScreen) {
    launchRoom();
    // The space in the name shows that the command takes the rest of the line as the path.
    const auto file = home.path() / "a shot.png";
    EXPECT_THAT(run("shot " + file.string() + "\nbench 3", true), MatchesRegex("ok\nok .*\"draw_calls\": [1-9].*"));
    const std::string png = readFile(file);
    const auto picture = Picture::fromPng(std::vector<std::uint8_t>(png.begin(), png.end()));
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->height(), 560);
    // A corner that nothing in the room covers, so it shows the camera's background, fully opaque.
    EXPECT_EQ(picture->at(5, 5), (Pixel{0x20, 0x40, 0xC0, 0xFF}));
}

} // namespace
} // namespace kelp
