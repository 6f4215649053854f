/*
 * Answers ad requests inside the process: each one changes a slot or the playing video, and the
 * outcome is posted as an event. A video runs from showVideo() through a countdown in step() to
 * endVideo(), which is also the way out when the player closes it early. The countdown is right
 * only if step() is called once for each logic step.
 */
#include "platform/local_ad_network.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/engine.h"
#include "platform/ad_mode.h"

#include <algorithm>
#include <utility>

namespace kelp {

using Kind = AdEvent::Kind;

LocalAdNetwork& localAdNetwork() {
    return engine().service<LocalAdNetwork>();
}

void LocalAdNetwork::initialize(const std::string&) {
    isRunning = true;
    post({Kind::Initialized});
}

void LocalAdNetwork::showDebugger() {
    for (const auto& [format, slot] : slots)
        logDebug("Ad format {}: loaded {}, shown {}", static_cast<int>(format), slot.isLoaded, slot.isShown);
}

void LocalAdNetwork::report(Kind kind, AdFormat format, std::string failure) {
    // A braced list is evaluated from left to right, so the failure is still whole when the code
    // is chosen: 0 without a failure, -1 with one.
    post({kind, format, "Local", slots[format].placement, "house", failure.empty() ? 0 : -1, std::move(failure)});
}

void LocalAdNetwork::load(AdFormat format, const std::string&) {
    slots[format].isLoaded = adMode != AdMode::None;
    if (slots[format].isLoaded)
        report(Kind::Loaded, format);
    else
        report(Kind::LoadFailed, format, "No ad is available");
}

bool LocalAdNetwork::hasAd(AdFormat format) const {
    return adMode != AdMode::None && slots.contains(format) && slots.at(format).isLoaded;
}

// The banner and the rectangle refresh by themselves, so they show as soon as there are ads again.
void LocalAdNetwork::create(AdFormat format, const std::string& unit) {
    load(format, unit);
    // load() leaves this false under AdMode::None. Set here, it makes hasAd() depend on the mode
    // alone, so no second load is needed.
    slots[format].isLoaded = true;
}

bool LocalAdNetwork::isVisible(AdFormat format) const {
    return hasAd(format) && slots.at(format).isShown;
}

void LocalAdNetwork::placeRectangle(const std::string&, float width, int centerX, int centerY) {
    rectangle = Rect::centered({static_cast<float>(centerX), static_cast<float>(centerY)}, {width, width * 250 / 300});
}

Rect LocalAdNetwork::layout(AdFormat format) const {
    if (format == AdFormat::Rectangle)
        return rectangle;
    const Vec2 screen = engine().screenSize();
    const Vec2 stage = engine().config().stageSize;
    // The smaller ratio keeps the banner within the stage's scale. A 1080 x 1920 screen with a 540
    // x 960 stage gives 2, so a banner of 640 x 100 at (220, 1820).
    const Vec2 size = Vec2{320.0f, 50.0f} * std::min(screen.x / stage.x, screen.y / stage.y);
    return {(screen.x - size.x) / 2, screen.y - size.y, size.x, size.y};
}

void LocalAdNetwork::showVideo(AdFormat format, const std::string&) {
    // Worked out before the slot is emptied, because hasAd() reads that flag. A refused attempt
    // uses up the loaded ad as well.
    const bool canPlay = hasAd(format) && adMode == AdMode::Normal && !playing;
    slots[format].isLoaded = false;
    if (!canPlay)
        return report(Kind::DisplayFailed, format, "The video could not be shown");
    playing = {format, videoSeconds * stepsPerSecond};
    report(Kind::Displayed, format);
}

void LocalAdNetwork::step() {
    // With framesLeft at 300, the first 299 calls return here and the 300th ends the video.
    if (!playing || --playing->framesLeft > 0)
        return;
    report(Kind::RevenuePaid, playing->format);
    if (playing->format == AdFormat::Rewarded)
        report(Kind::Rewarded, playing->format);
    endVideo();
}

void LocalAdNetwork::closeVideoEarly() {
    if (playing)
        endVideo();
}

void LocalAdNetwork::endVideo() {
    // The exchange empties `playing` before Hidden is posted. There must be a video, which both
    // callers check.
    report(Kind::Hidden, std::exchange(playing, std::nullopt)->format);
}

} // namespace kelp
