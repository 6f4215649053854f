/*
 * Turns sprites, tilings and texts into polygons in target pixels and adds them to the shape
 * stack. paint() or useScreenSpace() has to fill the brush first, because the draw calls read
 * their transform, clip, colours and material from it. Tilings become sprites, sprites become
 * pieces and texts become one quad per glyph; all of them end in emit(), which cuts them to the
 * clip, the crop and the mask. The prepared mask is kept from one graphic to the next until
 * another mask is needed.
 */
#include "engine/render/batch_painter.h"

#include "engine/render/masks.h"

#include <algorithm>

namespace kelp {
namespace {

// Half a step of an 8-bit channel: anything fainter rounds to nothing.
constexpr float faintestAlpha = 0.5f / 255;
// Drawing without the texture may cost a call of its own, which pays from about this many pixels.
constexpr float smallestPlainArea = 2500;
// A glyph is kept at this many positions between one pixel and the next.
constexpr int glyphPhases = 3;
// Glyph sizes and outlines are kept to this fraction of a pixel. Larger glyphs than the largest are scaled up.
constexpr float glyphSizeSteps = 8, largestGlyph = 384;

// Maps `from` onto `to`.
Transform mapping(const Rect& from, const Rect& to) {
    // `from` must have a width and a height. From x 10, width 20 to x 0, width 40, the scale is 2
    // and the origin -20, so 15 lands on 10.
    const Vec2 scale{to.width / from.width, to.height / from.height};
    return {.xAxis = {scale.x, 0}, .yAxis = {0, scale.y}, .origin = Vec2{to.x, to.y} - Vec2{from.x, from.y} * scale};
}

// The low byte is the alpha: 0x336699FF becomes the colour 0x336699 at alpha 1.
Color toColor(std::uint32_t rgba) {
    return Color::hex(int(rgba >> 8)).withAlpha(float(rgba & 0xFF) / 255);
}

float areaOf(const Rect& rect) {
    return rect.width * rect.height;
}

} // namespace

BatchPainter::BatchPainter(ShapeStack& shapes, TextureCache& textures, const Rect& screen, const Rect& view,
                           bool mayOversample)
    : shapes_(shapes), textures_(textures), screen_(screen), worldToPixels_(mapping(view, screen)),
      sprite_{.mayOversample = mayOversample} {}

void BatchPainter::paint(const PlacedVisual& placed) {
    // The cast is unchecked, so callers may pass nothing but graphics.
    const auto& graphic = static_cast<const Graphic&>(*placed.visual);
    brush_ = {.toPixels = worldToPixels_ * placed.world,
              .clip = placed.clip ? worldToPixels_.bounds(*placed.clip).intersection(screen_) : screen_,
              .tint = placed.tint,
              .color = graphic.color(),
              .material = graphic.material,
              .isMasked = placed.mask && graphic.isMasked};
    // Later steps invert this transform, so a determinant that is zero, denormal, infinite or NaN
    // ends the work here.
    if (brush_.tint.a * brush_.color.a < faintestAlpha || !std::isnormal(brush_.toPixels.determinant()) ||
        brush_.clip.isEmpty())
        return;
    if (brush_.isMasked) {
        prepareMask(*placed.mask);
        // With the clip cut to the mask's bounds, isInView() already drops what lies wholly
        // outside the mask.
        brush_.clip = brush_.clip.intersection(mask_.pixelBounds);
    }
    if (graphic.material == Material::Gauge) {
        brush_.crop = graphic.bounds();
        // A fill of 0.25 on a width of 200 leaves the 50 units at the left. The crop is in the
        // graphic's units, so a turned gauge is cut along its own edges.
        brush_.crop->width *= clamp01(graphic.fill);
    }
    graphic.draw(*this);
}

void BatchPainter::useScreenSpace(Color color) {
    // A whole new brush, so no crop, mask or material of the last graphic carries over.
    brush_ = {.clip = screen_, .color = color};
}

void BatchPainter::prepareMask(const SpriteMask& source) {
    // Masks are told apart by address alone, so a mask must not move or change its shape while
    // this painter is at work.
    if (mask_.source == &source)
        return;
    const Transform toPixels = worldToPixels_ * source.node().worldTransform();
    const Rect area = source.node().rect().isEmpty() ? source.shape.rect() : source.node().rect();
    mask_.source = &source;
    mask_.fromPixels = toPixels.inverse();
    mask_.pixelBounds = toPixels.bounds(area);
    if (source.shape && mask_.pixelBounds.overlaps(screen_))
        mask_.shape.arrange(*source.shape.data(), area, toPixels, textures_);
    else
        mask_.shape = {.pieces = {{area}}};
}

float BatchPainter::pixelsPerUnit() const {
    // The longer axis decides, so that unevenly scaled content gets enough detail in both
    // directions.
    return std::max(brush_.toPixels.xAxis.length(), brush_.toPixels.yAxis.length());
}

void BatchPainter::drawSprite(const Sprite& sprite, const Rect& area, const Transform& local, Color color) {
    const Transform toPixels = brush_.toPixels * local;
    color = color * brush_.color * brush_.tint;
    if (area.isEmpty() || color.a < faintestAlpha || !isInView(toPixels.bounds(area)))
        return;
    if (sprite)
        sprite_.arrange(*sprite.data(), area, toPixels, textures_);
    else
        sprite_.pieces.assign(1, {.area = area, .isOpaque = true});

    const gl::Batch::State state = stateFor(sprite ? sprite_.texture : 0);
    const Transform fromPixels = toPixels.inverse();
    // The determinant tells how many pixels a square unit covers: a plain piece of 100 by 10 units
    // at scale 2 covers 4000 and is drawn flat, at scale 1 it covers 1000 and keeps the texture.
    // Grey and silhouette pieces stay textured, because their shading changes the colour.
    const auto isPlain = [&](const SpritePieces::Piece& piece) {
        return piece.plain && state.shading == gl::Shading::Textured &&
               areaOf(piece.area) * std::abs(toPixels.determinant()) >= smallestPlainArea;
    };
    // One kind after the other, or each piece would have to wait for its neighbour's call.
    for (const SpritePieces::Piece& piece : sprite_.pieces)
        if (isPlain(piece))
            emit(Polygon(piece.area, toPixels), {stateFor(0), color * *piece.plain}, piece.isOpaque);
    // The last part of the paint leads from pixels back to the sprite's units and on to the
    // texture, so emit() can cut the polygon without touching it.
    for (const SpritePieces::Piece& piece : sprite_.pieces)
        if (!isPlain(piece))
            emit(Polygon(piece.area, toPixels), {state, color, mapping(piece.area, piece.uv) * fromPixels},
                 piece.isOpaque);
}

void BatchPainter::drawTiled(const Sprite& sprite, const Rect& area, const Transform& local) {
    const Transform toPixels = brush_.toPixels * local;
    // The clip is brought into the tiling's units, so that the loops visit the tiles in view and
    // not the whole area.
    const Rect shown = area.intersection(toPixels.inverse().bounds(brush_.clip));
    const Vec2 tile = sprite.size();
    // Tiles smaller than a pixel would be countless, and show nothing.
    if (shown.isEmpty() || !(std::abs(toPixels.determinant()) * tile.x * tile.y >= 1))
        return;
    const std::optional<Rect> outerCrop = brush_.crop;
    // Whole tiles are drawn, and the crop trims those that stick out of the area. It is in the
    // graphic's units, hence `local`, and keeps within a gauge's crop.
    brush_.crop = local.bounds(area).intersection(outerCrop.value_or(local.bounds(area)));
    // The grid stays anchored to the area's corner: with the area at 0, tiles of 64 and the view
    // starting at 150, the first tile is at 128.
    const Vec2 first{area.x + std::floor((shown.x - area.x) / tile.x) * tile.x,
                     area.y + std::floor((shown.y - area.y) / tile.y) * tile.y};
    // Corners are multiplied out, not summed up, so neighbours share exactly the same edge and no
    // gap opens.
    const auto cornerOf = [&](int column, int row) { return first + tile * Vec2{float(column), float(row)}; };
    for (int row = 0; cornerOf(0, row).y < shown.top(); ++row) {
        for (int column = 0; cornerOf(column, 0).x < shown.right(); ++column) {
            const Vec2 from = cornerOf(column, row), to = cornerOf(column + 1, row + 1);
            drawSprite(sprite, Rect::fromEdges(from.x, from.y, to.x, to.y), local);
        }
    }
    brush_.crop = outerCrop;
}

void BatchPainter::drawText(const TextBlock& text) {
    const Vec2 size{text.layout.width, text.layout.height};
    // Accents and tails may reach a little past the lines.
    const float margin = text.outlineWidth + size.y / 4;
    const Rect reach = Rect::centered(text.topLeft + Vec2{size.x, -size.y} / 2, size + Vec2{margin, margin} * 2);
    if (!isInView(brush_.toPixels.bounds(reach)))
        return;
    // The outlines of all glyphs come first, or one would cover the letter beside it.
    if (text.outlineWidth > 0)
        drawGlyphs(text, true);
    drawGlyphs(text, false);
}

// Upright text at rest is drawn pixel for pixel, and moves by whole pixels. Any other is scaled from a slightly larger
// size out of a fixed series.
void BatchPainter::drawGlyphs(const TextBlock& text, bool isOutline) {
    const Transform& toPixels = brush_.toPixels;
    const float scale = pixelsPerUnit();
    const bool isPixelExact = !text.isZooming && toPixels.xAxis.y == 0 && toPixels.yAxis.x == 0 &&
                              toPixels.xAxis.x > 0 && std::abs(toPixels.xAxis.x - toPixels.yAxis.y) < scale * 1e-3f;
    // Sizes step by the square root of 2. Scales of 1 and 1.2 both give 1.41 and 1.3 gives 2, so a
    // zooming text keeps reusing cached glyphs.
    const float seriesScale = std::exp2(std::ceil(2 * std::log2(scale * 1.1f)) / 2);
    // A solid outline would show through letters that fade.
    const bool isFading = brush_.color.a * brush_.tint.a < 1;
    const Vec2 corner = toPixels.apply(text.topLeft);

    for (const TextLayout::Glyph& glyph : text.layout.glyphs) {
        // Hidden glyphs are skipped but stay in the layout, so those already shown do not shift.
        if (glyph.character >= text.characters)
            continue;
        // Picture pixels per text unit. A glyph of size 100 at scale 5 would need 500 pixels;
        // detail drops to 3.84, and the picture is scaled up on the ordinary path below.
        const float detail = std::min(isPixelExact ? scale : seriesScale, largestGlyph / glyph.size);
        Transform glyphToPixels =
            toPixels * Transform::from(text.topLeft + Vec2{glyph.x, -glyph.y}, 0, Vec2{1, 1} / detail);
        float shift = 0;
        if (isPixelExact && detail == scale) {
            // Half a phase is added because glyphTexels() rounds down. At 10.3 the sum is 10.47,
            // which gives pixel 10 and phase 1, or 10.33; at 10.9 it is 11.07, which gives pixel
            // 11 and phase 0.
            const float x = glyph.x * scale + 0.5f / glyphPhases;
            shift = x - std::floor(x);
            // The first baseline is what the eye compares with the surroundings; the other lines keep their distance.
            const float firstBaseline = text.layout.glyphs.front().y;
            glyphToPixels = {
                .origin = {std::round(corner.x) + std::floor(x), std::round(corner.y - firstBaseline * scale) -
                                                                     std::round((glyph.y - firstBaseline) * scale)}};
        }
        const Texels& texels = glyphTexels(glyph, {.size = glyph.size * detail,
                                                   .outline = isOutline ? text.outlineWidth * detail : 0,
                                                   .shift = shift,
                                                   .isHollow = isOutline && isFading});
        if (!texels.texture)
            continue;

        Color color = brush_.color;
        // An outline or a glyph with a colour of its own replaces the brush's colour but still
        // fades with its alpha. A silhouette keeps the one colour.
        if (brush_.material != Material::Silhouette && (isOutline || glyph.color))
            color = (isOutline ? text.outlineColor : toColor(*glyph.color)) * Color().withAlpha(color.a);
        // Glyphs are emitted as ordinary textured shapes, not through stateFor(), so the colour
        // itself has to turn grey.
        if (brush_.material == Material::Grey)
            color = Color::grey(0.299f * color.r + 0.587f * color.g + 0.114f * color.b).withAlpha(color.a);
        // offsetY counts downwards and areas grow upwards: a picture 12 high with offsetY -10
        // reaches from -2 to 10.
        const Rect area{float(texels.offsetX), float(-texels.offsetY - texels.height), float(texels.width),
                        float(texels.height)};
        emit(Polygon(area, glyphToPixels),
             {{.texture = texels.texture}, color * brush_.tint, mapping(area, uvOf(texels)) * glyphToPixels.inverse()});
    }
}

const Texels& BatchPainter::glyphTexels(const TextLayout::Glyph& glyph, const GlyphLook& look) {
    // Key and picture use the same rounded values, so equal keys mean equal pictures: size 20.3 is
    // stored as 162 and drawn at 20.25. The cap keeps the outline at 3072 or less, within its 16
    // bits of the key.
    const auto size = std::uint64_t(std::max(std::lround(look.size * glyphSizeSteps), 1L));
    const auto outline = std::uint64_t(std::lround(std::min(look.outline, largestGlyph) * glyphSizeSteps));
    const auto phase = std::uint64_t(look.shift * glyphPhases);
    // The top bit sets glyphs apart from sprites.
    const TextureCache::Key key{1ULL << 63 | std::uint64_t(glyph.face) << 32 | glyph.index,
                                size << 24 | outline << 8 | phase << 1 | std::uint64_t(look.isHollow)};
    if (const Texels* texels = textures_.find(key))
        return *texels;
    const GlyphPicture picture = drawGlyph(glyph, {float(size) / glyphSizeSteps, float(outline) / glyphSizeSteps,
                                                   float(phase) / glyphPhases, look.isHollow});
    Texels& texels = textures_.add(key, picture.pixels);
    texels.offsetX = picture.left;
    texels.offsetY = picture.top;
    return texels;
}

gl::Batch::State BatchPainter::stateFor(unsigned texture) const {
    if (!texture)
        return {.shading = gl::Shading::Flat};
    // A gauge falls under the default, because its effect is the crop.
    switch (brush_.material) {
    case Material::Grey: return {gl::Shading::Grey, texture};
    case Material::Silhouette: return {gl::Shading::Silhouette, texture};
    default: return {gl::Shading::Textured, texture};
    }
}

void BatchPainter::emit(Polygon polygon, gl::Batch::Paint paint, bool isOpaque) {
    isOpaque = isOpaque && paint.color.a >= 1;
    polygon.cutTo(brush_.clip);
    if (brush_.crop)
        polygon.cutTo(*brush_.crop, brush_.toPixels.inverse());
    if (!brush_.isMasked) {
        shapes_.add(polygon, paint, isOpaque);
        return;
    }
    // A masked polygon is added once per piece of the mask, cut to that piece. Under an opaque
    // piece no mask texture is needed, and the part may still count as opaque.
    for (const SpritePieces::Piece& piece : mask_.shape.pieces) {
        Polygon part = polygon;
        part.cutTo(piece.area, mask_.fromPixels);
        paint.state.maskTexture = piece.isOpaque ? 0 : mask_.shape.texture;
        paint.toMaskUv = mapping(piece.area, piece.uv) * mask_.fromPixels;
        shapes_.add(part, paint, isOpaque && !paint.state.maskTexture);
    }
}

} // namespace kelp
