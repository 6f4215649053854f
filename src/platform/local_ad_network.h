#pragma once

#include "platform/ad_network.h"

#include <map>
#include <optional>

namespace kelp {

// The built-in network: it sends nothing anywhere and answers as `adMode` says. It keeps the time and the state of the
// ads; the game draws them from that.
class LocalAdNetwork : public AdNetwork {
public:
    static constexpr int videoSeconds = 5;

    struct Video {
        AdFormat format;
        int framesLeft;
    };

    // ---- For whatever draws the ads

    // Whether the banner or the rectangle is on the screen, at layout().
    bool isVisible(AdFormat format) const;
    // The one that is playing. It ends by itself.
    const std::optional<Video>& video() const { return playing; }
    // The player gives up, and earns nothing.
    void closeVideoEarly();

    // ---- AdNetwork

    void setSdkKey(const std::string&) override {}
    void initialize(const std::string& unitList) override;
    bool isInitialized() const override { return isRunning; }
    void setCreativeDebuggerEnabled(bool) override {}
    void showDebugger() override;
    void step() override;

    void create(AdFormat format, const std::string& unit) override;
    void setPlacementName(AdFormat format, const std::string& name) override { slots[format].placement = name; }
    void setShown(AdFormat format, const std::string&, bool isShown) override { slots[format].isShown = isShown; }
    void placeRectangle(const std::string& unit, float width, int centerX, int centerY) override;
    Rect layout(AdFormat format) const override;

    void loadVideo(AdFormat format, const std::string& unit) override { load(format, unit); }
    bool isVideoLoaded(AdFormat format, const std::string&) const override { return hasAd(format); }
    void showVideo(AdFormat format, const std::string& unit) override;

private:
    struct Slot {
        std::string placement;
        bool isLoaded = false;
        bool isShown = false;
    };

    void load(AdFormat format, const std::string& unit);
    bool hasAd(AdFormat format) const;
    void endVideo();
    void report(AdEvent::Kind kind, AdFormat format, std::string failure = {});

    std::map<AdFormat, Slot> slots;
    std::optional<Video> playing;
    Rect rectangle;
    bool isRunning = false;
};

LocalAdNetwork& localAdNetwork();

} // namespace kelp
