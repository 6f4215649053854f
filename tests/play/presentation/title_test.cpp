/*
 * Starts the game at its title and checks consent, the tune, links, sharing, the notice about a
 * damaged save and the moving picture. Saves and settings are written before launch(), so that the
 * start-up finds them. The tests of consent, links and sharing go through launchToConsent, while
 * those about damage launch over a prepared save. What passes from one launch to the next lies in
 * the data folder, where the save's copy and its pending notice are files of their own.
 */
#include "presentation_test.h"

#include "data/pro.h"
#include "engine/render/image.h"
#include "engine/text/text.h"
#include "floor/fish.h"
#include "frame/damage_notice.h"
#include "presentation/title_animation.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

namespace kelp {
namespace {

class Title : public PresentationTest {
protected:
    // Works only while consent has not been given, because a later launch no longer shows the
    // welcome. It leaves that window open and unanswered.
    void launchToConsent() {
        launch();
        ASSERT_TRUE(waitForText("Welcome!"));
        wait(1);
    }

    // Gives one element of a list in the save a value that cannot be read.
    void spoilElement(const std::string& key, std::size_t element) {
        // Edits the file directly, so it has to run after writeSave and before launch. The open
        // mode does not create a file, so a missing save throws.
        SQLite::Database save((dataFolder() / "save.db").string(), SQLite::OPEN_READWRITE);
        SQLite::Statement read(save, "SELECT value FROM etc_data_game_kelw WHERE key = ?");
        read.bind(1, key);
        ASSERT_TRUE(read.executeStep());
        std::string value = read.getColumn(0).getString();
        std::size_t at = 0;
        // The list holds one value per line. For element 2 of "5\n6\n7" the loop runs twice and
        // leaves at on 4, the start of the 7. The element has to exist: past the last line find
        // gives npos, and adding one leads back to 0.
        for (std::size_t i = 0; i < element; ++i)
            at = value.find('\n', at) + 1;
        // The last element may have no line break after it. The count is then huge, and replace
        // stops at the end of the string.
        value.replace(at, value.find('\n', at) - at, "x");
        SQLite::Statement write(save, "UPDATE etc_data_game_kelw SET value = ? WHERE key = ?");
        write.bind(1, value);
        write.bind(2, key);
        write.exec();
    }

    // The path of the copy, as the notice shows it but on one line.
    std::string copyShown() const {
        std::string path = the<DamageNotice>().CopyPath->text();
        std::erase(path, '\n');
        return path;
    }
    std::string copy() const { return (dataFolder() / "save.db.damaged").string(); }

    static const Image& pictureOf(const Handle<Fish>& fish) { return fish->MySprite->get<Image>(); }
    static bool isDark(const Handle<Fish>& fish) { return pictureOf(fish).material == Material::Silhouette; }
};

TEST_F(Title, AsksForConsentAtEveryLaunchUntilItIsGiven) {
    launchToConsent();
    EXPECT_FALSE(canTap("StartButton"));
    tapOn("DisagreeButton");
    // Refusing ends the game, so the next step is a fresh launch, which has to ask again.
    EXPECT_FALSE(isRunning());

    launchToConsent();
    use("AgreeButton");
    EXPECT_TRUE(canTap("StartButton"));
    EXPECT_FALSE(AdManager::Instance()._is_disp_jishaZengamen());

    relaunch();
    wait(5);
    EXPECT_FALSE(shows("Welcome!"));
    tapThroughTitle();
    EXPECT_EQ(scene(), "Stage1");
}

// The start-up starts the title a second time, half a second or more after the first.
TEST_F(Title, ItsTuneStartsOnceAtLaunch) {
    launch();
    // Counting starts with the first frame that has music. From there each frame is checked, so a
    // second start that silences the tune for a single frame fails too.
    ASSERT_TRUE(waitUntil([] { return !music().empty(); }));
    for (int frame = 0; frame < 180; ++frame, step())
        ASSERT_EQ(music(), "BGM_0") << "frame " << frame;
}

TEST_F(Title, LinksOpenThePackagedPagesUnlessAnAddressIsSet) {
    // Only the terms get an address here, so the privacy page shows what happens without one.
    writeFile(configFolder() / "settings.toml", "[links]\nterms_of_use = \"https://example.org/terms\"\n");
    launchToConsent();
    use("PrivacyButton");
    use("AgreeButton");
    use("TermsLink");
    use("LineButton");
    use("AddButton");
    // Four links were tapped but three pages are expected, as LineButton adds none. The count is
    // asserted because the lines below index the list.
    ASSERT_EQ(opened.list.size(), 3u);
    EXPECT_TRUE(opened.list[0].starts_with("file://") && opened.list[0].ends_with("/web/privacy.html"));
    EXPECT_TRUE(std::filesystem::exists(assetFolder() / "web/privacy.html"));
    EXPECT_EQ(opened.list[1], "https://example.org/terms");
    EXPECT_EQ(opened.list[2], "https://kelpwick.example/social");
}

TEST_F(Title, SaysWhereAPageIsWhenNothingCanOpenIt) {
    writeFile(configFolder() / "settings.toml", "[links]\nterms_of_use = \"https://example.org/terms\"\n");
    launchToConsent();
    use("TermsButton");
    EXPECT_FALSE(shows("could not be opened"));

    opened.failsToOpen = true;
    use("PrivacyButton");
    EXPECT_TRUE(shows("The page could not be opened. It is at"));
    EXPECT_TRUE(shows((assetFolder() / "web/privacy.html").string()));
    use("AgreeButton");
    // Lets the first notice go, so that the next one can only come from TermsLink.
    wait(5);
    EXPECT_FALSE(shows("could not be opened"));
    use("TermsLink");
    EXPECT_TRUE(shows("The page could not be opened. It is at"));
    EXPECT_TRUE(shows("https://example.org/terms"));
    use("LineButton");
    use("AddButton");
    // Nothing waited for the notice about the terms to leave, so the newest address has to show
    // even if that one was still up.
    EXPECT_TRUE(shows("https://kelpwick.example/social"));
}

TEST_F(Title, SharesItsPictureAndBringsTheControlsBack) {
    // Narrower than the shared picture, which must keep its width of 640 whatever the screen is.
    // It is set before the launch.
    options.screenSize = {480, 1120};
    launchToConsent();
    use("AgreeButton");
    use("LowerUI/ShareButton");
    EXPECT_FALSE(shows("Start"));
    use("SharePop/PopItems/ShareButton");
    expectShared("Playing now!\r#Kelpwick", 640, 1120);
    use("SharePop/PopItems/CloseButton");
    EXPECT_TRUE(canTap("StartButton"));
}

TEST_F(Title, TellsWhatTheSaveHasLostUntilTheNoticeIsClosed) {
    // A negative count cannot be right, so it has to be read as 0 and reported as lost.
    writeSave(SaveKind::PastOpening, [](MyData& save) { save.gem = -7; });
    launch();
    EXPECT_TRUE(waitForText("Some of the save could not be read"));
    EXPECT_TRUE(shows("Gems: 0"));
    EXPECT_EQ(copyShown(), copy());
    EXPECT_EQ(status().gem(), 0);

    // Nothing more is changed, and the player is told again until they close it.
    relaunch();
    waitUntilSettled();
    EXPECT_TRUE(shows("Gems: 0"));
    // The first launch has already mended the save, so the second finds no damage and must not
    // make another copy.
    EXPECT_FALSE(std::filesystem::exists(dataFolder() / "save.db.damaged-2"));
    tapOn("DamageNotice/PopItems/CloseButton");
    wait(1);
    // Closing has to remove this file as well, and the launch after it stays silent.
    EXPECT_FALSE(std::filesystem::exists(dataFolder() / "save.db.notice"));
    relaunch();
    wait(3);
    EXPECT_FALSE(shows("could not be read"));
}

TEST_F(Title, TellsThatADamagedSaveWasWrittenAnew) {
    // The SQL below creates a table and then deletes only its row in the schema, which leaves its
    // page in the file without an owner. SQLite counts that as damage although no value is lost,
    // so the notice has to speak of a new file and not of lost values.
    writeSave(SaveKind::PastOpening);
    // A page that nothing uses: the rows all read.
    SQLite::Database((dataFolder() / "save.db").string(), SQLite::OPEN_READWRITE)
        .exec("PRAGMA writable_schema = ON; CREATE TABLE spare(x); DELETE FROM sqlite_master WHERE name = 'spare';");
    launch();
    EXPECT_TRUE(waitForText("The save was damaged"));
    EXPECT_TRUE(shows("Every value that it held is now in a new file"));
    EXPECT_TRUE(shows("The save as it was is kept as"));
    EXPECT_EQ(copyShown(), copy());
}

// It lies over the welcome card, and then over the floor.
TEST_F(Title, TheNoticeOfADamagedSaveTakesEveryTouchUntilItIsClosed) {
    writeSave(SaveKind::Middle);
    spoilElement("charstocks", 10);
    launch();
    ASSERT_TRUE(waitForText("Some of the save could not be read"));
    // The count itself is unreadable, but an animal in a tank proves that there is at least one.
    EXPECT_TRUE(shows(Pro::Instance().GetCharaName(10) + ": 1 in stock")) << "it lives in a tank";
    EXPECT_TRUE(shows("The save as it was is kept as"));
    EXPECT_EQ(copyShown(), copy());

    // Gives the card time to open underneath the notice.
    wait(10);
    ASSERT_TRUE(AdManager::Instance()._is_disp_jishaZengamen());
    // The card's button is covered and cannot be tapped by name, so its place is taken from the
    // node tree and touched directly. The card staying open shows that the notice took the touch.
    const Node& cardButton = host().engine().tree().root().at("adLayer/JishaZengamen/CloseButton");
    EXPECT_FALSE(canTap("JishaZengamen/CloseButton"));
    tap(cardButton.worldPosition());
    wait(1);
    EXPECT_TRUE(AdManager::Instance()._is_disp_jishaZengamen());

    enterFloor();
    EXPECT_TRUE(shows("Some of the save could not be read"));
    EXPECT_FALSE(canTap("FishingButton"));
    tapOn("DamageNotice/PopItems/CloseButton");
    wait(1);
    EXPECT_FALSE(shows("could not be read"));
    EXPECT_TRUE(canTap("FishingButton"));
}

TEST_F(Title, TheNoticeOfADamagedSaveSaysOnceThatItIsClosed) {
    writeSave(SaveKind::PastOpening);
    launch();
    // The save is sound, so the notice shown below is the only one, and it comes once the start-up
    // is over.
    waitUntilSettled();
    int closings = 0;
    std::vector<std::string> lines;
    // One line more than the notice shows: value 7 still appears and value 8 does not.
    for (int i = 1; i <= 8; ++i)
        lines.push_back("value " + std::to_string(i));
    DamageNotice::Instance().show("Damaged", lines, "/d/save.db.damaged", [&closings] { ++closings; });
    wait(1);
    EXPECT_TRUE(shows("value 7"));
    EXPECT_FALSE(shows("value 8"));
    // The place is read once, because after the first tap the button may already be on its way
    // out. The second tap must not run the callback again.
    const Vec2 close = pointOf("DamageNotice/PopItems/CloseButton");
    tap(close);
    tap(close);
    wait(1);
    EXPECT_EQ(closings, 1);
    EXPECT_FALSE(shows("Damaged"));
}

TEST_F(Title, ShowsAnimalsThatAreNotOwnedAsSilhouettes) {
    writeSave(SaveKind::PastOpening, [](MyData& save) { save.charstocks[7] = save.bCharstocks[2] = 1; });
    launch();
    wait(3);
    const auto& animation = the<TitleAnimationManager>();
    EXPECT_TRUE(isDark(animation.Fish1));
    EXPECT_FALSE(isDark(animation.Fish3));
    EXPECT_FALSE(isDark(animation.Fish4));
    // Fishes and fishTypes run in parallel, so the index moves on with each type.
    for (std::size_t i = 0; const int type : TitleAnimationManager::fishTypes)
        EXPECT_EQ(isDark(animation.Fishes[i++]), type != 1 && type != 1002) << type;
}

TEST_F(Title, ThePictureRepeats) {
    launchToConsent();
    const auto& animation = the<TitleAnimationManager>();
    const Image& shark = pictureOf(animation.Fish1);
    ASSERT_TRUE(waitUntil([&] { return shark.flipX; }));
    // Swimming the other way, the shark has half its usual opacity: 0.235 against 0.47.
    EXPECT_FLOAT_EQ(shark.alpha(), 0.235f);
    ASSERT_TRUE(waitUntil([&] { return !shark.flipX; }));
    EXPECT_FLOAT_EQ(shark.alpha(), 0.47f);
    EXPECT_GT(animation.Fish1->node().x(), 440);

    // Half-way up the second bubble's path.
    const Node& bubble = *animation.Babbles[1];
    // Copies, since the node itself moves on during the waits below.
    const Vec2 place = bubble.position();
    const float alpha = bubble.alpha();
    // Makes sure that the bubble is clearly visible, so that the later comparison is not between
    // two faded ones.
    EXPECT_GT(alpha, 0.5f);
    const Node& tuna = animation.Fishes[11]->node();
    const float tunaX = tuna.x();
    // The two loops differ in length. The tuna is back after 1000 / 120, about 8.33 seconds; the
    // second wait adds the remaining 5.92, which makes 14.25 in all, when the bubble is back.
    wait(1000 / 120.0);
    EXPECT_NEAR(tuna.x(), tunaX, 5);
    wait(14.25 - 1000 / 120.0);
    EXPECT_NEAR(bubble.y(), place.y, 6);
    EXPECT_NEAR(bubble.alpha(), alpha, 0.05f);
}

} // namespace
} // namespace kelp
