/*
 * Fits a web page, its frame and its scroll bar to the height of the screen, and passes clicks on
 * to the page. screenFit() works out the sizes and the scroll range, and onStep() moves the bar
 * within them each frame.
 */
#include "ads/page_frame.h"

#include "engine/render/camera.h"
#include "frame/click_bindings.h"
#include "frame/launchers.h"
#include "frame/main_engine.h"
#include "frame/scroll.h"
#include "platform/settings.h"
#include "platform/web/web_address.h"
#include "platform/web/web_view.h"

#include <algorithm>

namespace kelp {

namespace {

constexpr float refitDelay = 0.1f;
constexpr float frameWidth = 14.0f;
constexpr float scrollBarInset = 20.0f;

} // namespace

std::string PageFrame::addressOf(std::string_view path) {
    const std::string host = setting("ads.web_host");
    // Nothing is put between the two parts, so a slash has to come from one of them.
    return (host.empty() ? packagedOrigin : host) + std::string(path);
}

void PageFrame::onWake() {
    screenFit();
    MainEngine::Instance().watchScreenSize(this, [this] { callAfter(this, refitDelay, [this] { screenFit(); }); });
    bindClick(this, scroll->node(), [this](const MouseEvent& e) {
        // The end of a drag must not count as a tap on a link.
        if (!scroll->isDragging())
            webView->tap({e.x, e.y});
    });
}

void PageFrame::onStep() {
    if (!ScrollBar->isVisible())
        return;
    const float travel = webView->node().size().y - 2 * scrollBarInset - ScrollBar->size().y;
    // The bar is visible only when MAX_Y is above 0, so this never divides by zero. With a travel
    // of 260, the bar stands at 130 at the top of the page and at -130 at its end.
    ScrollBar->setY(travel * (0.5f - clamp01(webView->content->y() / scroll->MAX_Y)));
}

void PageFrame::showPage() {
    screenFit();
    Window->show();
}

void PageFrame::openOutside(const std::string& address) {
    if (isWebAddress(address))
        MyUtil::openWebPage(address);
    // Runs for any address, opened or not.
    webView->stop();
}

void PageFrame::screenFit() {
    const Vec2 size{webView->node().size().x, screenView().height - margins};
    webView->node().setSize(size);
    scroll->node().setSize(size);
    waku->setSize(size + Vec2{frameWidth, frameWidth} * 2);
    scroll->MAX_Y = std::max(webView->pageHeight() - size.y, 0.0f);
    ScrollBar->setShown(scroll->MAX_Y > 0.0f);
    // The bar takes the share of its track that the view takes of the page. A view 440 high on a
    // page of 880 has MAX_Y 440, and its bar is 400 * 440 / 880 = 200 high.
    ScrollBar->setSize({ScrollBar->size().x, (size.y - 2 * scrollBarInset) * size.y / (size.y + scroll->MAX_Y)});
}

} // namespace kelp
