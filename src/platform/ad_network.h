#pragma once

#include "engine/core/math.h"

#include <mutex>
#include <string>
#include <vector>

namespace kelp {

enum class AdFormat { Banner, Rectangle, Interstitial, Rewarded };

struct AdEvent {
    enum class Kind {
        Initialized,
        Loaded,
        LoadFailed,
        Displayed,
        DisplayFailed,
        Clicked,
        Expanded,
        Collapsed,
        RevenuePaid,
        // Always before the Hidden of the same video.
        Rewarded,
        Hidden,
    };

    Kind kind;
    AdFormat format = AdFormat::Banner;
    std::string network;
    std::string placement;
    std::string creativeId;
    // Of a failure.
    int code = 0;
    std::string message;
    std::string info;
};

// Where ads come from. A service: `adNetwork()`. It answers through events, which it may post from any thread and
// which the game takes on the main one. `unit` is the account's identifier for a format.
class AdNetwork {
public:
    virtual ~AdNetwork() = default;

    virtual void setSdkKey(const std::string& key) = 0;
    virtual void initialize(const std::string& unitList) = 0;
    virtual bool isInitialized() const = 0;
    virtual void setCreativeDebuggerEnabled(bool isEnabled) = 0;
    virtual void showDebugger() = 0;
    // Once a frame, on the main thread.
    virtual void step() = 0;

    // The banner lies at the bottom centre of the screen; the rectangle where it was last placed.
    virtual void create(AdFormat format, const std::string& unit) = 0;
    virtual void setPlacementName(AdFormat format, const std::string& name) = 0;
    virtual void setShown(AdFormat format, const std::string& unit, bool isShown) = 0;
    // Places and layouts are in screen pixels, with y counted from the top.
    virtual void placeRectangle(const std::string& unit, float width, int centerX, int centerY) = 0;
    virtual Rect layout(AdFormat format) const = 0;

    virtual void loadVideo(AdFormat format, const std::string& unit) = 0;
    virtual bool isVideoLoaded(AdFormat format, const std::string& unit) const = 0;
    virtual void showVideo(AdFormat format, const std::string& unit) = 0;

    void post(AdEvent event);
    // Oldest first.
    std::vector<AdEvent> takeEvents();

private:
    std::mutex mutex;
    std::vector<AdEvent> events;
};

// The network that the engine was provided with, or else the local one.
AdNetwork& adNetwork();

// What ad networks know a device by. A desktop has none, so it is empty.
std::string advertisingIdentifier();

} // namespace kelp
