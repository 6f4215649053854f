#pragma once

#include "engine/scene/node.h"

namespace kelp {

class Scroll;
class WebView;

enum class WebViewStatus { IDLE = 0, LOADING = 1, VIEWING = 2, FAILED = 3 };

// What the wall and the full-screen page share: a web view that scrolls under a finger and grows with the screen.
class PageFrame : public Component {
public:
    static constexpr float timeLimitSeconds = 5.0f;

    // The margins are to the upper and lower edges of the screen.
    static PageFrame& build(Node& parent, float topMargin, float bottomMargin);

    // `path` on the web host, or among the packaged pages when no host is set.
    static std::string addressOf(std::string_view path);
    static bool isErrorStatus(int statusCode) { return statusCode >= 400 && statusCode <= 599; }

    Handle<WebView> webView;
    // Holds the page and its frame, `waku`. It is hidden until there is a page to show.
    Handle<Node> Window;
    Handle<Node> waku;
    Handle<Scroll> scroll;
    Handle<Node> ScrollBar;

    void showPage();
    void hidePage() { Window->hide(); }
    // Hands a tapped link to the system's browser, if it is one for a browser, and keeps the view on its page.
    void openOutside(const std::string& address);
    void screenFit();

protected:
    void onWake() override;
    void onStep() override;

private:
    float margins = 0.0f;
};

} // namespace kelp
