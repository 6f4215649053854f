#pragma once

#include "engine/render/graphic.h"

namespace kelp {

struct StyledText;
struct TextLayout;

enum class Align { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

struct TextStyle {
    // In stage units.
    float size = 24.0f;
    Align align = Align::Center;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    // Breaks lines at the width of the node's rectangle.
    bool wraps = false;
    // Text that would not fit the node's rectangle is set smaller, but no smaller than this. A side of length 0 sets no
    // limit.
    float smallestSize = 12.0f;
    float outlineWidth = 0.0f;
    Color outlineColor = Color::black();
    // Added between letters, in stage units.
    float letterSpacing = 0.0f;
    // A factor on the font's own.
    float lineSpacing = 1.0f;

    bool operator==(const TextStyle&) const = default;
};

// UTF-8 text, aligned in its node's rectangle. It may hold nested <color=#RRGGBB> and <size=N> tags. The graphic's
// colour is that of the untagged letters; tagged letters and the outline take only its alpha. Setting the same text
// again costs nothing, and nothing is laid out until it is drawn or measured.
class Text : public Graphic {
public:
    explicit Text(std::string text = {}, TextStyle textStyle = {});
    ~Text() override;

    const std::string& text() const { return text_; }
    void setText(std::string text);
    // Without tags, and only as far as it is revealed.
    std::string plainText() const;

    TextStyle style;

    // For typing: shows only the first `count` characters, tags not counted, each already where it will stand in the
    // whole text, so that words do not jump to the next line. setText() shows all again.
    void reveal(int count);
    int characterCount() const;

    // Of the laid-out text, in stage units.
    Vec2 measure() const;

    Rect bounds() const override;
    void draw(Painter& painter) const override;

private:
    struct Cache;

    const StyledText& styled() const;
    const TextLayout& layout() const;

    std::string text_;
    std::optional<int> revealed_;
    mutable std::unique_ptr<Cache> cache_;
};

} // namespace kelp
