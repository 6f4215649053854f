#pragma once

#include "engine/assets/bitmap.h"
#include "engine/text/markup.h"

namespace kelp {

// A text set in lines. Lengths are in the units of the font size, from the top left corner, y down.
struct TextLayout {
    struct Format {
        float size = 24;
        float wrapWidth = 0; // 0 breaks lines only where the text does
        float alignment = 0; // 0 is flush left, 0.5 centred, 1 flush right
        float letterSpacing = 0;
        float lineSpacing = 1;

        bool operator==(const Format&) const = default;
    };
    struct Glyph {
        std::uint32_t face = 0, index = 0;
        float x = 0, y = 0; // the pen, on the baseline
        float size = 0;
        int character = 0; // how many characters of the text come before it
        std::optional<std::uint32_t> color;
    };

    // Sets the text at the format's size or, failing that, at the largest down to `smallestSize` at which it fits the
    // box with no word broken. Tagged sizes shrink in proportion.
    static TextLayout fitted(const StyledText& text, const Format& format, float width, float height,
                             float smallestSize);
    // How many layouts this process has worked out: the measure of what labels cost.
    static std::uint64_t count();

    std::vector<Glyph> glyphs;
    float width = 0, height = 0;
};

// A glyph in white. (left, top) is the picture's corner in pixels from the pen; a space has no pixels.
struct GlyphPicture {
    Bitmap pixels;
    int left = 0, top = 0;
};

// In pixels.
struct GlyphLook {
    float size = 0;
    float outline = 0;     // how far the shape is grown
    float shift = 0;       // to the right, by less than one
    bool isHollow = false; // only what the outline adds
};

GlyphPicture drawGlyph(const TextLayout::Glyph& glyph, const GlyphLook& look);

} // namespace kelp
