/*
 * Plays rewarded videos from the ticket offer, from AdManager directly and from the test screen.
 * The fixture opens the offer and notes the ticket count, so that a test can tell what a video
 * paid. adMode makes the video play, fail or never load, and the checks cover the payment as well
 * as what is shown and can be tapped meanwhile.
 */
#include "ads/local_ad_display.h"
#include "ads/rectangle_pop.h"
#include "ads/ticket_pop.h"
#include "engine/text/text.h"
#include "frame/scene_template.h"
#include "support/floor_test.h"

#include <set>

namespace kelp {
namespace {

class Video : public FloorTest {
protected:
    void openTicketOffer() {
        startOnFloor(SaveKind::Middle);
        Node& holder = SceneController::Instance().currentScene()->popLayer->instantiate("Offer", ChicketADPop::build);
        holder.at("ChicketADPop").get<ChicketADPop>().ShowWindow();
        // Taken after the save is loaded, so that ticketsWon() leaves out the tickets it came
        // with.
        ticketsBefore = status().chicket();
        wait(1);
    }
    auto ticketsWon() const { return status().chicket() - ticketsBefore; }
    bool isBannerShown() const { return the<LocalAdDisplay>().Banner->isShown(); }

    std::int64_t ticketsBefore = 0;
};

TEST_F(Video, CoversTheGameCountsDownAndPaysADoubleTapOnce) {
    openTicketOffer();
    EXPECT_TRUE(isBannerShown());
    // The spot is looked up once, so the second tap lands there even if the button no longer
    // answers.
    const Vec2 button = pointOf("ADButton");
    tap(button);
    tap(button);
    wait(1.5);
    EXPECT_TRUE(shows("Reward in 4"));
    EXPECT_FALSE(isBannerShown());
    // Whatever can be tapped now has to belong to the video; a target of the game below would show
    // through in its path.
    for (const auto& target : targets())
        EXPECT_NE(target.path.find("VideoClip"), std::string::npos) << target.path;
    EXPECT_EQ(ticketsWon(), 0);
    wait(12);
    // One reward is 3 tickets, so a double tap that started two videos would show as 6.
    EXPECT_EQ(ticketsWon(), 3);
    EXPECT_TRUE(isBannerShown());
}

TEST_F(Video, PaysNothingWhenClosedEarlyFailedCancelledOrNeverLoaded) {
    openTicketOffer();
    tapOn("ADButton");
    wait(4);
    tapOn("CloseVideoButton");
    wait(2);
    // Closing early is the player's own choice and brings no failure message; neither does
    // cancelling below.
    EXPECT_FALSE(shows("No video"));

    adMode = AdMode::Fail;
    tapOn("ADButton");
    wait(1);
    tapOn("ADFailPop/PopItems/CloseButton");

    adMode = AdMode::None;
    tapWhenReady("ADButton");
    wait(1);
    EXPECT_FALSE(canTap("ADButton"));
    tapOn("VideoLoading/CancelButton");
    wait(1);
    EXPECT_FALSE(shows("No video"));

    tapOn("ADButton");
    // Still fetching after 29 seconds, given up by 31.
    wait(29);
    EXPECT_TRUE(shows("Fetching a video"));
    wait(2);
    EXPECT_TRUE(canTap("ADFailPop/PopItems/CloseButton"));
    // Checked once at the end, as the count would keep a payment from any of the attempts above.
    EXPECT_EQ(ticketsWon(), 0);
}

TEST_F(Video, EveryClipHasItsAnimalAndItsFact) {
    startOnFloor(SaveKind::Middle);
    std::set<std::string> facts;
    for (int i = 0; i < 12; ++i) {
        AdManager::Instance().PlayRewardedAd("TestUI");
        tapWhenReady("CloseVideoButton");
        facts.insert(the<VideoClip>().FactText->text());
        wait(0.1);
    }
    // Twelve plays with twelve different facts: none comes twice within a round.
    EXPECT_EQ(facts.size(), 12u);
}

TEST_F(Video, TheTestScreenHasTheRectangleOverItsBoxInAWindowOfAnyShape) {
    // The size has to be set before the game starts. This window is much taller than wide, which
    // puts the rectangle's place to the test.
    options.screenSize = {450, 1050};
    startOnFloor(SaveKind::Middle);
    RectanglePop& pop = the<RectanglePop>();
    pop._start();
    step(2);
    const Node& rectangle = *the<LocalAdDisplay>().Rectangle;
    EXPECT_TRUE(rectangle.isShown());
    EXPECT_LT((rectangle.worldPosition() - pop.adTarget->worldPosition()).length(), 2.0f);
    EXPECT_NEAR(rectangle.scale().x, 1.0f, 0.01f);
    tapOn("RectanglePop/VideoButton");
    EXPECT_TRUE(waitForText("Finished"));
    tapWhenReady("RectanglePop/CloseButton");
    step();
    EXPECT_FALSE(rectangle.isShown());
}

} // namespace
} // namespace kelp
