/*
 * Builds the two full-screen web pages and the frame that they share. Each template calls
 * fillScreen() for the canvas and cover, and then PageFrame::build() with its own margins. The
 * frame ties a web view to a scroll through one content node, and keeps the visible parts in a
 * window that starts hidden.
 */
#include "ads/web_pages.h"

#include "engine/render/camera.h"
#include "engine/render/masks.h"
#include "frame/main_engine.h"
#include "frame/scroll.h"
#include "platform/web/web_view.h"
#include "ui/widgets.h"

namespace kelp {

namespace {

constexpr float pageWidth = 576.0f;
constexpr Vec2 topEdge{0.5f, 1.0f};
constexpr Vec2 bottomEdge{0.5f, 0.0f};

// A node that is placed on the stage and then keeps its distance from the edge of the screen.
Node& anchored(Node& node, Vec2 edge) {
    node.setAnchor(edge);
    return node;
}

void fillScreen(Node& root) {
    root.setSize({MainEngine::stageWidth, MainEngine::stageHeight});
    root.add<Canvas>(layer::Ad);
    ui::cover(root, "Cover", palette::navy);
}

} // namespace

PageFrame& PageFrame::build(Node& parent, float topMargin, float bottomMargin) {
    // The page fills what the margins leave of the stage, and its centre moves by half their
    // difference. Margins of 124 and 32 take 156 off the height and put the centre at y -46, while
    // 50 and 150 take off 200 and put it at 50.
    Node& root = parent.addChild("PageFrame", {0, (bottomMargin - topMargin) / 2});
    auto& frame = root.add<PageFrame>();
    frame.margins = topMargin + bottomMargin;
    const Vec2 size{pageWidth, MainEngine::stageHeight - frame.margins};

    // Outside the window, because it loads while that is hidden.
    frame.webView = root.addChild("WebView", {}, size).add<WebView>();
    Node& window = root.addChild("Window");
    window.hide();
    frame.Window = window;

    Node& page = ui::rectangle(window, "Page", {}, size, palette::cream).node();
    page.add<Clip>();
    // The content hangs from the page's upper edge, so its y 0 is the top of the page whatever the
    // height. The web view and the scroll must share this one node, or the scroll would move
    // something other than the page's content.
    frame.webView->content = anchored(page.addChild("Top", {0, size.y / 2}), topEdge).addChild("Content");
    frame.scroll = page.add<Scroll>();
    frame.scroll->targetObj = frame.webView->content;
    // The bar's centre is at x 278, so it covers 274 to 282 and stays 6 inside the page's edge at
    // 288.
    frame.ScrollBar = ui::plate(window, "ScrollBar", {pageWidth / 2 - 10, 0}, {8, 100}, palette::mist).node();
    // Added last, so that the border is drawn over the page and the bar.
    frame.waku = ui::panel(window, "waku", "page_frame", {}, size).node();
    return frame;
}

void JishaWall::buildTemplate(Node& root) {
    auto& wall = root.add<JishaWall>();
    fillScreen(root);
    wall.haikei = ui::picture(root, "haikei", "");
    wall.frame = PageFrame::build(root, 124, 32);
    wall.logo = ui::picture(root, "logo", "", {0, 502});
    ui::label(anchored(wall.logo->node(), topEdge), "Label", "Around Kelpwick", {22, 1}, {290, 50},
              ui::Font::outlined(32));
    // Has the same height and anchor as the logo, so the two stay level on a screen of any height.
    wall.tojiru = anchored(ui::closeButton(root, {272, 502}), topEdge).get<Image>();
}

void JishaZengamen::buildTemplate(Node& root) {
    auto& page = root.add<JishaZengamen>();
    fillScreen(root);
    ui::picture(root, "haikei", "zengamen_haikei");
    page.nowLoading = root.addChild("nowLoading");
    page.nowLoading_ball = ui::picture(*page.nowLoading, "nowLoading_ball", "zengamen_ball", {0, 40}).node();
    ui::label(*page.nowLoading, "Label", "Now loading", {0, -50}, {300, 40}, ui::Font(26, palette::sky));
    page.frame = PageFrame::build(root, 50, 150);
    page.CloseButton = anchored(ui::button(root, "CloseButton", "Let's go!", {0, -490}, {300, 84}), bottomEdge);
}

} // namespace kelp
