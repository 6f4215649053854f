/*
 * Keeps the banner, the rectangle and the clip in step with the local network, frame by frame. The
 * two stills are put where the network lays them out, and the clip is shown just while there is a
 * video. Showing it runs onEnable(), which picks the next animal, and present() then draws the
 * moment that the video's remaining frames stand for. No time is counted here, so the picture
 * cannot drift from the network's count.
 */
#include "ads/local_ad_display.h"

#include "data/pro.h"
#include "engine/animation/animation_player.h"
#include "engine/common.h"
#include "engine/engine.h"
#include "engine/render/camera.h"
#include "frame/click_bindings.h"

#include <array>

namespace kelp {

namespace {

struct Star {
    // Looks up the name and the fact, so it has to belong to the animal that the animation shows.
    int animal;
    const char* animation;
    float scale;
};

constexpr std::array stars{
    Star{1, "iruka:swim", 1.7f},        Star{8, "kujira:swim", 1.0f},    Star{3, "penguin_p:swim", 2.0f},
    Star{17, "jinbe:swim", 1.1f},       Star{21, "osagamep:swim", 1.6f}, Star{14, "shachi:swim", 1.4f},
    Star{25, "kamonohashi:swim", 1.7f}, Star{19, "ryugu:swim", 1.1f},    Star{11, "beluga:swim", 1.7f},
    Star{10, "kajiki:swim", 1.4f},      Star{31, "makkou:swim", 1.0f},   Star{33, "seiuchi:swim", 1.4f},
};

constexpr float bubbleColumn = 1500.0f;

void place(Node& ad, AdFormat format) {
    const LocalAdNetwork& network = localAdNetwork();
    ad.setShown(network.isVisible(format));
    if (!ad.isShown())
        return;
    const Rect pixels = network.layout(format);
    const Vec2 screen = engine().screenSize();
    // The layout's y is flipped for the screen: on a screen 1000 high, a centre at 100 becomes
    // 900.
    ad.setWorldPosition(screenToWorld({pixels.center().x, screen.y - pixels.center().y}));
    // Turns the width in pixels into a share of the view, and that into a scale. 640 of 1280
    // pixels in a view 720 wide is 360, so a banner 320 wide gets 1.125. The height follows from
    // the same scale.
    ad.setScale(pixels.width / screen.x * screenView().width / ad.size().x);
}

} // namespace

void VideoClip::onWake() {
    turn = static_cast<std::size_t>(localMilliseconds() / 1000);
    bindClick(this, CloseVideoButton, [] { localAdNetwork().closeVideoEarly(); });
}

void VideoClip::onEnable() {
    // The remainder starts the list again after the last star, so turn may grow without a limit.
    const Star& star = stars[turn++ % stars.size()];
    Animal->setAnimation(star.animation);
    Animal->play(AnimationPlayer::forever);
    Animal->node().setScale(star.scale);
    NameText->setText(Pro::Instance().GetBFishName(star.animal));
    FactText->setText(Pro::Instance().collectionData.getBCharalData(star.animal).description);
}

void VideoClip::present(const LocalAdNetwork::Video& video) {
    constexpr float length = LocalAdNetwork::videoSeconds;
    const float time = length - static_cast<float>(video.framesLeft) * frameSeconds;
    // Rounds up, so that the count reaches 0 only when no frame is left. With 60 steps to a
    // second, 61 frames would show 2 and 60 would show 1.
    const int secondsLeft = (video.framesLeft + stepsPerSecond - 1) / stepsPerSecond;
    CountText->setText(fmt::format("{} in {}", video.format == AdFormat::Rewarded ? "Reward" : "Back", secondsLeft));
    Progress->fill = time / length;

    // It glides in, and then drifts on slowly.
    const float arrival = applyEase(Ease::OutCubic, clamp01(time / 1.2f));
    // Starts at x 420. The glide is over after 1.2 seconds, at 30 - 14.4 = 15.6, and from then on
    // only the drift of 12 a second to the left remains.
    Animal->node().setPosition({mix(420.0f, 30.0f, arrival) - 12.0f * time, 14.0f * std::sin(1.6f * time)});
    for (std::size_t i = 0; i < Bubbles.size(); ++i) {
        Node& bubble = *Bubbles[i];
        // Each bubble starts 410 further along than the one before, which staggers their heights.
        const float rise = 410.0f * static_cast<float>(i) + 110.0f * bubble.scale().x * time;
        // Wraps the rise into 0 to 1500 and centres it, so a bubble that passes y 750 comes in
        // again at -750.
        bubble.setY(std::fmod(rise, bubbleColumn) - bubbleColumn / 2);
    }
}

// A task runs after every step, the network's too, so a clip is gone in the very frame that pays its reward.
Task LocalAdDisplay::followNetwork() {
    while (true) {
        place(*Banner, AdFormat::Banner);
        place(*Rectangle, AdFormat::Rectangle);
        const auto& video = localAdNetwork().video();
        clip->node().setShown(video.has_value());
        if (video)
            clip->present(*video);
        co_await nextFrame();
    }
}

} // namespace kelp
