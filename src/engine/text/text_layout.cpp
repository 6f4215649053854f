/*
 * Turns styled text into placed glyphs with Pango, and single glyphs into pictures with Cairo.
 * fitted() builds one Typesetter and asks it for ever smaller sizes until the lines fit; the fonts
 * stay at the reference size and only coordinates are scaled. A glyph names its font by an id from
 * Fonts, by which drawGlyph() later finds the face. The font table and the layout counter are
 * plain state shared by the whole process, which calls for one thread at a time.
 */
#include "engine/text/text_layout.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <span>
#include <unordered_map>

namespace kelp {
namespace {

// Pango takes milliseconds to load a font at each new size, so all text is set at this one and then scaled.
constexpr float referenceSize = 128;
// Quicksand's own proportions, kept for every line so that Japanese does not move the baseline.
constexpr float ascent = 0.98f, lineHeight = 1.25f;

// Takes over the caller's reference to a C object and releases it with `Free`. The deleter is a
// type without state, so the pointer stays as small as a bare one.
template <auto Free, class T>
auto owned(T* object) {
    return std::unique_ptr<T, decltype([](T* old) { Free(old); })>(object);
}

using Canvas = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

Canvas makeCanvas(int width, int height) {
    const auto surface = owned<cairo_surface_destroy>(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
    // The context takes its own reference to the surface, which therefore outlives the local
    // owner.
    return {cairo_create(surface.get()), cairo_destroy};
}

// The fonts serve every game that the process runs, and are never unloaded.
class Fonts {
public:
    struct Face {
        std::uint32_t id;
        float size;
    };

    static Fonts& instance() {
        static Fonts& fonts = *new Fonts;
        return fonts;
    }

    PangoContext* context() const { return pangoContext; }
    cairo_font_face_t* face(std::uint32_t id) const { return faces.at(id); }

    // Gives a font its id, an index into `faces`, and remembers it, so that later glyphs of that
    // font cost one lookup.
    Face faceOf(PangoFont* font) {
        if (const auto found = known.find(font); found != known.end())
            return found->second;
        // The extra reference is never given back. It keeps the font's address from being reused,
        // on which the keys of `known` rely, and keeps alive the face that is stored below without
        // a reference of its own.
        cairo_scaled_font_t* scaled = pango_cairo_font_get_scaled_font(PANGO_CAIRO_FONT(g_object_ref(font)));
        cairo_matrix_t matrix;
        cairo_scaled_font_get_font_matrix(scaled, &matrix);
        faces.push_back(cairo_scaled_font_get_font_face(scaled));
        // The matrix holds the size at which the font was loaded, so a letter with a size tag
        // reports its own size rather than the reference size.
        return known[font] = {std::uint32_t(faces.size() - 1), float(matrix.yy)};
    }

    const cairo_font_options_t* options() const { return pango_cairo_context_get_font_options(pangoContext); }

private:
    Fonts() : pangoContext(pango_font_map_create_context(pango_cairo_font_map_get_default())) {
        // Hinting and rounding would fit shapes and advances to whole pixels at the reference
        // size, and those errors would be scaled along with the text.
        const auto unhinted = owned<cairo_font_options_destroy>(cairo_font_options_create());
        cairo_font_options_set_hint_style(unhinted.get(), CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(unhinted.get(), CAIRO_HINT_METRICS_OFF);
        pango_cairo_context_set_font_options(pangoContext, unhinted.get());
        pango_context_set_round_glyph_positions(pangoContext, false);
        pango_context_set_language(pangoContext, pango_language_from_string("en"));

        const auto font =
            owned<pango_font_description_free>(pango_font_description_from_string("Quicksand,MotoyaLMaru Bold"));
        pango_font_description_set_absolute_size(font.get(), referenceSize * PANGO_SCALE);
        pango_context_set_font_description(pangoContext, font.get());
    }

    PangoContext* pangoContext;
    std::vector<cairo_font_face_t*> faces;
    std::unordered_map<PangoFont*, Face> known;
};

// Goes up once per Typesetter, however many sizes it then tries.
std::uint64_t layoutCount = 0;

int toPango(float referenceUnits) {
    // Clamped first, because converting a float outside the range of int is undefined. The bounds
    // fit in 32 bits.
    return int(std::clamp(referenceUnits * PANGO_SCALE, -1e9f, 1e9f));
}

// Expresses spacing and tagged sizes relative to the format's size, so that they hold at whatever
// scale the text is later set. A spacing of 3 at size 24 becomes 3 * 128 / 24 = 16 reference
// units.
auto attributesOf(const StyledText& text, const TextLayout::Format& format) {
    auto list = owned<pango_attr_list_unref>(pango_attr_list_new());
    // A ligature would be typed two letters at a time.
    pango_attr_list_insert(list.get(), pango_attr_font_features_new("liga=0"));
    // A break inside a word adds no hyphen, which would be a glyph without a character in the
    // text.
    pango_attr_list_insert(list.get(), pango_attr_insert_hyphens_new(false));
    if (format.letterSpacing != 0)
        pango_attr_list_insert(
            list.get(), pango_attr_letter_spacing_new(toPango(format.letterSpacing * referenceSize / format.size)));
    for (std::size_t i = 0; i < text.characters.size(); ++i) {
        if (const std::optional<float> size = text.characters[i].size) {
            // A tag of 48 in a text of size 24 gives 256 reference units. The ratio is capped at
            // 16 to bound the size of font that is loaded.
            PangoAttribute* attribute =
                pango_attr_size_new_absolute(toPango(referenceSize * std::min(*size / format.size, 16.0f)));
            attribute->start_index = text.characters[i].offset;
            // For the last character the end stays at its default, the end of the text.
            if (i + 1 < text.characters.size())
                attribute->end_index = text.characters[i + 1].offset;
            // Takes ownership of the attribute and merges it with an equal neighbour, so a tagged
            // word is one stretch and not one per letter.
            pango_attr_list_change(list.get(), attribute);
        }
    }
    return list;
}

// Shapes a text once and breaks it into lines at any scale.
class Typesetter {
public:
    Typesetter(const StyledText& text, const TextLayout::Format& format)
        : text(text), format(format), layout(pango_layout_new(Fonts::instance().context()), g_object_unref) {
        ++layoutCount;
        pango_layout_set_text(layout.get(), text.plain.data(), int(text.plain.size()));
        pango_layout_set_attributes(layout.get(), attributesOf(text, format).get());
    }

    // Only the wrapping changes between calls. The width is converted into reference units: at
    // size 64 the scale is 0.5, so a wrap width of 100 becomes 200. A width of -1 turns wrapping
    // off.
    TextLayout set(float size, PangoWrapMode wrap) {
        const float scale = size / referenceSize;
        pango_layout_set_wrap(layout.get(), wrap);
        pango_layout_set_width(layout.get(), format.wrapWidth > 0 ? toPango(format.wrapWidth / scale) : -1);

        TextLayout result;
        float top = 0;
        for (const GSList* line = pango_layout_get_lines_readonly(layout.get()); line; line = line->next) {
            const std::size_t first = result.glyphs.size();
            const float width = addGlyphs(*static_cast<PangoLayoutLine*>(line->data), scale, result.glyphs);
            const std::span glyphs = std::span(result.glyphs).subspan(first);
            // A line without glyphs still takes the height of the untagged size.
            const float tallest = glyphs.empty() ? size : std::ranges::max(glyphs, {}, &TextLayout::Glyph::size).size;
            for (TextLayout::Glyph& glyph : glyphs) {
                // Alignment takes two steps, since the widest line is known only after the loop.
                // With centred lines of 100 and 60, the shorter first starts at -30 and then moves
                // by 50 to 20.
                glyph.x -= width * format.alignment;
                glyph.y += top + tallest * ascent;
            }
            result.width = std::max(result.width, width);
            // Line spacing counts between lines but not below the last. Two lines of size 20 with
            // a spacing of 2 have tops at 0 and 50 and a height of 75.
            result.height = top + tallest * lineHeight;
            top += tallest * lineHeight * format.lineSpacing;
        }
        for (TextLayout::Glyph& glyph : result.glyphs)
            glyph.x += result.width * format.alignment;
        return result;
    }

private:
    // Returns the line's width.
    float addGlyphs(const PangoLayoutLine& line, float scale, std::vector<TextLayout::Glyph>& glyphs) const {
        const float unit = scale / PANGO_SCALE;
        float pen = 0;
        for (const GSList* link = line.runs; link; link = link->next) {
            const PangoItem* item = static_cast<PangoGlyphItem*>(link->data)->item;
            const PangoGlyphString* shaped = static_cast<PangoGlyphItem*>(link->data)->glyphs;
            for (int i = 0; i < shaped->num_glyphs; ++i) {
                const PangoGlyphInfo& info = shaped->glyphs[i];
                // Glyphs that are empty or missing from the fonts are not stored, but the pen
                // still moves past them.
                if (item->analysis.font && info.glyph != PANGO_GLYPH_EMPTY &&
                    !(info.glyph & PANGO_GLYPH_UNKNOWN_FLAG)) {
                    const Fonts::Face face = Fonts::instance().faceOf(item->analysis.font);
                    // Both the item's offset and the cluster are byte positions in `plain`, in
                    // which the characters are sorted by offset. Glyphs of one cluster share its
                    // first character and thus its colour.
                    const auto character = std::ranges::lower_bound(
                        text.characters, item->offset + shaped->log_clusters[i], {}, &StyledText::Character::offset);
                    glyphs.push_back({.face = face.id,
                                      .index = info.glyph,
                                      .x = pen + float(info.geometry.x_offset) * unit,
                                      .y = float(info.geometry.y_offset) * unit,
                                      .size = face.size * scale,
                                      .character = int(character - text.characters.begin()),
                                      .color = character->color});
                }
                pen += float(info.geometry.width) * unit;
            }
        }
        return pen;
    }

    // Both are references, so the text and the format must outlive the Typesetter.
    const StyledText& text;
    const TextLayout::Format& format;
    std::unique_ptr<PangoLayout, void (*)(gpointer)> layout;
};

} // namespace

TextLayout TextLayout::fitted(const StyledText& text, const Format& format, float width, float height,
                              float smallestSize) {
    // Written so that NaN is refused along with zero and negative sizes; the size is a divisor
    // further on.
    if (!(format.size > 0))
        return {};
    Typesetter typesetter(text, format);
    // If the format's size is already below the smallest size, the two become equal, the loop is
    // skipped and the text is not enlarged.
    smallestSize = std::min(std::max(smallestSize, 1.0f), format.size);
    // Whole steps, so that labels share the pictures of their glyphs.
    for (float size = format.size; size > smallestSize; size -= std::ceil(size / 40)) {
        TextLayout layout = typesetter.set(size, PANGO_WRAP_WORD);
        // The room above the first line and below the last is mostly empty, and may stick out.
        const float neededHeight = layout.height - size * (lineHeight - 1);
        // A word longer than the wrap width sticks out in this mode, makes the layout too wide and
        // so leads to the next smaller size. The small allowance absorbs rounding.
        if (layout.width <= width + 0.01f && neededHeight <= height + 0.01f)
            return layout;
    }
    // The last resort may break words, and is returned whether or not it fits.
    return typesetter.set(smallestSize, PANGO_WRAP_WORD_CHAR);
}

std::uint64_t TextLayout::count() {
    return layoutCount;
}

GlyphPicture drawGlyph(const TextLayout::Glyph& glyph, const GlyphLook& look) {
    // Every size is drawn from the outlines of one scaled font: Cairo would cache a font for each size.
    cairo_matrix_t reference, identity;
    cairo_matrix_init_scale(&reference, referenceSize, referenceSize);
    cairo_matrix_init_identity(&identity);
    const auto font = owned<cairo_scaled_font_destroy>(cairo_scaled_font_create(
        Fonts::instance().face(glyph.face), &reference, &identity, Fonts::instance().options()));
    // Path commands need a context but no pixels, so the smallest canvas will do.
    const Canvas scratch = makeCanvas(1, 1);
    const cairo_glyph_t placed{glyph.index, 0, 0};
    cairo_set_scaled_font(scratch.get(), font.get());
    cairo_glyph_path(scratch.get(), &placed, 1);
    const auto path = owned<cairo_path_destroy>(cairo_copy_path(scratch.get()));
    double inkLeft, inkTop, inkRight, inkBottom;
    cairo_path_extents(scratch.get(), &inkLeft, &inkTop, &inkRight, &inkBottom);
    // A glyph without ink, such as a space, ends here, before a canvas is sized from its extents.
    if (inkLeft >= inkRight || inkTop >= inkBottom)
        return {};

    // The half pixel leaves room for smoothed edges. At size 32 the scale is 0.25, so ink from 10
    // to 70 without outline or shift covers 2.5 to 17.5, and the picture runs from 2 to 18.
    const double scale = look.size / referenceSize, margin = look.outline + 0.5;
    const int left = int(std::floor(inkLeft * scale + look.shift - margin));
    const int top = int(std::floor(inkTop * scale - margin));
    const int width = int(std::ceil(inkRight * scale + look.shift + margin)) - left;
    const int height = int(std::ceil(inkBottom * scale + margin)) - top;
    const Canvas canvas = makeCanvas(width, height);
    cairo_t* const cr = canvas.get();
    cairo_translate(cr, look.shift - float(left), -top);
    cairo_scale(cr, scale, scale);
    // The path is in reference units and has to be added after the scaling, which then applies to
    // it.
    cairo_append_path(cr, path.get());
    cairo_set_source_rgb(cr, 1, 1, 1);
    if (look.outline > 0) {
        // A stroke is centred on the edge, so half its width lies outside. An outline of 3 pixels
        // at scale 0.25 needs a width of 24 units, which is 6 pixels.
        cairo_set_line_width(cr, 2 * look.outline / scale);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        // Keeps the path for the fill below.
        cairo_stroke_preserve(cr);
    }
    // Clearing the inside also removes the inner half of the stroke, which leaves a ring.
    cairo_set_operator(cr, look.isHollow ? CAIRO_OPERATOR_CLEAR : CAIRO_OPERATOR_OVER);
    cairo_fill(cr);
    // Cairo requires a flush before the pixels are read directly.
    cairo_surface_flush(cairo_get_target(cr));
    return {Bitmap::fromCairo(cairo_image_surface_get_data(cairo_get_target(cr)), width, height), left, top};
}

} // namespace kelp
