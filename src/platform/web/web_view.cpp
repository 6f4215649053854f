/*
 * Shows one page and has at most one load under way. load() starts it, onStep() waits for its end
 * and reports it, and present() replaces the nodes under `content`. A tapped link leads back to
 * load().
 */
#include "platform/web/web_view.h"

#include "engine/render/image.h"
#include "platform/web/page_load.h"

#include <algorithm>
#include <utility>

namespace kelp {

namespace {

constexpr int loadFailed = -1;

} // namespace

WebView::WebView() = default;
WebView::~WebView() = default;

void WebView::load(const std::string& address) {
    // Cleared before the event, because a listener may call stop() during it, and the new load is
    // then not begun.
    isStopped_ = false;
    pageStarted.raise(address);
    if (!isStopped_)
        load_ = std::make_unique<PageLoad>(address, node().size());
}

void WebView::stop() {
    isStopped_ = true;
    if (load_)
        load_->stop();
}

void WebView::tap(Vec2 world) {
    const Vec2 local = content->toLocal(world);
    // The page's origin is its top left corner with y downwards. In a view 400 wide, local (-150,
    // -30) is (50, 30) on the page.
    if (const std::string link = page_.linkAt({local.x + node().size().x / 2, -local.y}); !link.empty())
        load(link);
}

void WebView::onStep() {
    if (!load_ || !load_->isDone())
        return;
    // Emptied before the events, so that a listener can call load() at once.
    PageResult result = std::exchange(load_, nullptr)->take();
    if (result.page) {
        present(std::move(*result.page));
        pageFinished.raise(result.status, result.address);
    } else if (!result.error.empty()) {
        pageError.raise(loadFailed, result.error);
    }
}

void WebView::present(HtmlPage page) {
    page_ = std::move(page);
    const Sprite paper = Sprite::fromPicture(std::move(page_.picture), HtmlPage::pixelsPerUnit, {0.5f, 1.0f});
    pageHeight_ = paper.height();
    content->destroyChildren();
    content->setY(0.0f);
    content->addChild("Paper").add<Image>(paper);
    for (const auto& [name, box] : page_.sprites) {
        const Sprite sprite = Sprite::named(name);
        if (!sprite)
            continue;
        // The smaller ratio keeps the sprite's proportions: 100 by 50 in a box of 50 by 50 is
        // drawn at 0.5.
        const float scale = std::min(box.width / sprite.width(), box.height / sprite.height());
        const Vec2 center{box.center().x - paper.width() / 2, -box.center().y};
        Node& art = content->addChild("Art", center - sprite.rect().center() * scale);
        art.setScale(scale);
        art.add<Image>(sprite);
    }
}

} // namespace kelp
