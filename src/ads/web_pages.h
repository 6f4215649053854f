#pragma once

#include "ads/ad_screens.h"
#include "ads/page_frame.h"
#include "engine/tween/sequence.h"

namespace kelp {

class Image;

// The wall that the floor's "More" button opens. It stays open, empty, when its page does not come, and keeps a page
// that did for the next time.
class JishaWall : public InHouseWall {
public:
    static void buildTemplate(Node& root);

    Handle<PageFrame> frame;
    // The background, the close button and the title.
    Handle<Image> haikei;
    Handle<Image> tojiru;
    Handle<Image> logo;

    void setSkin(const std::string& bgPath, const std::string& btnPath, const std::string& titlePath) override;
    void _start() override;
    void _stop() override;
    bool isStart() const override { return _isStart; }
    void OnCloseButton() { _stop(); }
    // For a message from a page's script. The web view runs none, so it is not subscribed.
    static void OnMessageReceived(const std::string& message);

    WebViewStatus status = WebViewStatus::IDLE;

protected:
    void onWake() override;
    void onStep() override;

private:
    void OnPageStarted(const std::string& address);
    void OnPageFinished(int statusCode, const std::string& address);
    void OnPageError();

    float timer = 0.0f;
    bool _isStart = false;
};

// The full-screen page of the title. It starts by itself, and destroys itself when it is closed or its page does not
// come.
class JishaZengamen : public InHouseScreen {
public:
    static void buildTemplate(Node& root);

    Handle<PageFrame> frame;
    Handle<Node> nowLoading;
    Handle<Node> nowLoading_ball;
    Handle<Node> CloseButton;

    void _start() override;
    void _stop() override;
    bool isStart() const override { return _isStart; }
    void OnCloseButton() { _stop(); }
    void testMyClickHandler() { _stop(); }

    WebViewStatus status = WebViewStatus::IDLE;

protected:
    void onWake() override;
    void onFirstFrame() override { _start(); }
    void onStep() override;

private:
    void OnPageStarted(const std::string& address);
    void OnPageFinished(int statusCode, const std::string& address);
    void OnPageError(int code, const std::string& message);
    void fail();

    float timer = 0.0f;
    bool _isStart = false;
    Sequence sequence;
};

} // namespace kelp
