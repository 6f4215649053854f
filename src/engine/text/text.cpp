/*
 * Shows a string in its node's rectangle by way of two cached stages: markup parsed into
 * characters, then characters set into a layout. Const methods fill both on first need, which is
 * why the cache is mutable. setText() clears both, while a changed style or box is noticed by
 * comparison when the layout is next asked for. Revealing only limits how many characters are
 * handed on, so it needs no new layout.
 */
#include "engine/text/text.h"

#include "engine/engine.h"
#include "engine/render/painter.h"
#include "engine/text/text_layout.h"

#include <algorithm>
#include <limits>

namespace kelp {
namespace {

// A slow machine draws only every few frames.
constexpr int longestGapInAZoom = 8;

float fractionOf(Align align) {
    return align == Align::Left ? 0.0f : align == Align::Center ? 0.5f : 1.0f;
}

float fractionOf(VerticalAlign align) {
    return align == VerticalAlign::Bottom ? 0.0f : align == VerticalAlign::Middle ? 0.5f : 1.0f;
}

// An infinite limit passes any comparison, so such a side never makes the text shrink.
float limitOf(float side) {
    return side > 0 ? side : std::numeric_limits<float>::infinity();
}

} // namespace

struct Text::Cache {
    std::optional<StyledText> styled;
    std::optional<TextLayout> layout;
    // What the layout was made for.
    TextLayout::Format format;
    Vec2 box;
    float smallestSize = 0;

    float drawnScale = 0;
    std::optional<std::int64_t> drawnFrame;
};

Text::Text(std::string text, TextStyle textStyle)
    : style(textStyle), text_(std::move(text)), cache_(std::make_unique<Cache>()) {}

Text::~Text() = default;

void Text::setText(std::string text) {
    // Comes before the comparison, so that setting the same text again still shows all of it.
    revealed_.reset();
    if (text == text_)
        return;
    text_ = std::move(text);
    cache_->styled.reset();
    cache_->layout.reset();
}

std::string Text::plainText() const {
    const StyledText& text = styled();
    if (!revealed_ || *revealed_ >= characterCount())
        return text.plain;
    // The offset of the first hidden character is the byte length of what is shown.
    return text.plain.substr(0, text.characters[*revealed_].offset);
}

void Text::reveal(int count) {
    revealed_ = std::max(count, 0);
}

int Text::characterCount() const {
    return int(styled().characters.size());
}

const StyledText& Text::styled() const {
    if (!cache_->styled)
        cache_->styled.emplace(text_);
    return *cache_->styled;
}

const TextLayout& Text::layout() const {
    const Vec2 box = node().size();
    const TextLayout::Format format{.size = style.size,
                                    .wrapWidth = style.wraps ? box.x : 0,
                                    .alignment = fractionOf(style.align),
                                    .letterSpacing = style.letterSpacing,
                                    .lineSpacing = style.lineSpacing};
    Cache& cache = *cache_;
    // `style` is a public member and can change unnoticed, so the inputs are compared here.
    // Outline and vertical alignment are left out because no glyph's place in the layout depends
    // on them.
    if (!cache.layout || cache.format != format || cache.box != box || cache.smallestSize != style.smallestSize) {
        cache.layout = TextLayout::fitted(styled(), format, limitOf(box.x), limitOf(box.y), style.smallestSize);
        cache.format = format;
        cache.box = box;
        cache.smallestSize = style.smallestSize;
    }
    return *cache.layout;
}

Vec2 Text::measure() const {
    return {layout().width, layout().height};
}

Rect Text::bounds() const {
    const Vec2 size = measure(), alignment{fractionOf(style.align), fractionOf(style.verticalAlign)};
    // The same fraction is taken of the box and of the text: 40 units centred in a box from 0 to
    // 100 start at 50 - 20 = 30.
    const Vec2 corner = node().rect().pointAt(alignment) - size * alignment;
    return {corner.x, corner.y, size.x, size.y};
}

void Text::draw(Painter& painter) const {
    if (text_.empty())
        return;
    const float scale = painter.pixelsPerUnit();
    // A second draw within one frame at another scale is no zoom, nor is the first draw ever. The
    // comparison needs the old values, so they are overwritten only afterwards.
    const bool isZooming = cache_->drawnFrame && engine().frame() - *cache_->drawnFrame <= longestGapInAZoom &&
                           engine().frame() != *cache_->drawnFrame && scale != cache_->drawnScale;
    cache_->drawnScale = scale;
    cache_->drawnFrame = engine().frame();
    painter.drawText({.layout = layout(),
                      .topLeft = bounds().pointAt({0, 1}),
                      .characters = revealed_.value_or(characterCount()),
                      .outlineWidth = style.outlineWidth,
                      .outlineColor = style.outlineColor,
                      .isZooming = isZooming});
}

} // namespace kelp
