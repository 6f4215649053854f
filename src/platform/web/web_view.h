#pragma once

#include "engine/scene/node.h"
#include "engine/tasks/event.h"
#include "platform/web/html_page.h"

namespace kelp {

class PageLoad;

// Loads a page without holding up the frame, and draws it as wide as its node's rectangle. The page that it has stays
// until the next one has arrived. Whoever owns it moves `content` to scroll, and passes taps on to tap().
class WebView : public Component {
public:
    WebView();
    ~WebView() override;

    // Takes the page, which hangs from its origin.
    Handle<Node> content;

    // An http or https address, or one under `packagedOrigin`.
    void load(const std::string& address);
    // A listener of `pageStarted` may call it to keep the view where it is. See also PageLoad::stop().
    void stop();
    // Follows the link at that point of the stage, if there is one.
    void tap(Vec2 world);

    float pageHeight() const { return pageHeight_; }

    Event<const std::string& /*address*/> pageStarted;
    Event<int /*HTTP status*/, const std::string& /*address*/> pageFinished;
    Event<int /*code*/, const std::string& /*message*/> pageError;

protected:
    void onStep() override;

private:
    void present(HtmlPage page);

    std::unique_ptr<PageLoad> load_;
    HtmlPage page_;
    float pageHeight_ = 0.0f;
    bool isStopped_ = false;
};

} // namespace kelp
