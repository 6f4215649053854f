#pragma once

#include "engine/render/graphic.h"
#include "engine/render/painter.h"
#include "engine/render/shape_stack.h"
#include "engine/render/sprite_pieces.h"
#include "engine/text/text_layout.h"

namespace kelp {

// Turns what graphics draw into the polygons of one picture.
class BatchPainter final : public Painter {
public:
    // `screen` is the target in pixels, and `view` the part of the world that fills it. Oversampling draws small
    // sprites more sharply, and on software GL takes about half as long again.
    BatchPainter(ShapeStack& shapes, TextureCache& textures, const Rect& screen, const Rect& view, bool mayOversample);

    void paint(const PlacedVisual& placed);
    // What follows is drawn in screen pixels, in this colour.
    void useScreenSpace(Color color);

    void drawSprite(const Sprite& sprite, const Rect& area, const Transform& local = {}, Color color = {}) override;
    void drawTiled(const Sprite& sprite, const Rect& area, const Transform& local) override;
    void drawText(const TextBlock& text) override;
    float pixelsPerUnit() const override;

private:
    // How the graphic in hand is drawn.
    struct Brush {
        Transform toPixels;
        Rect clip;
        Color tint;
        Color color;
        Material material = Material::Normal;
        // In the graphic's units: what a gauge or a tiling leaves of it.
        std::optional<Rect> crop;
        bool isMasked = false;
    };
    struct Mask {
        const SpriteMask* source = nullptr;
        Transform fromPixels;
        Rect pixelBounds;
        SpritePieces shape;
    };

    void prepareMask(const SpriteMask& source);
    void drawGlyphs(const TextBlock& text, bool isOutline);
    const Texels& glyphTexels(const TextLayout::Glyph& glyph, const GlyphLook& look);
    gl::Batch::State stateFor(unsigned texture) const;
    bool isInView(const Rect& pixels) const { return pixels.overlaps(brush_.clip); }
    void emit(Polygon polygon, gl::Batch::Paint paint, bool isOpaque = false);

    ShapeStack& shapes_;
    TextureCache& textures_;
    Rect screen_;
    Transform worldToPixels_;
    Brush brush_;
    Mask mask_;
    SpritePieces sprite_;
};

} // namespace kelp
