/*
 * Measures and paints what litehtml asks for while it lays out and draws a page, with Pango for
 * text and Cairo for the rest. Fonts, style sheets and pictures come in first, then the drawing
 * calls use them. Each drawing call takes a brush on the target, which carries the clips in force
 * and the colour, and gives the target's state back at the end. Loading, measuring and painting a
 * picture must resolve its source alike, because pictures are kept by whole address. Sprites are
 * not painted, only noted for the caller.
 */
#include "platform/web/painter/page_canvas.h"

#include "platform/web/web_address.h"

#include <png.h>

#include <algorithm>
#include <array>

namespace kelp {

namespace {

constexpr int largestFont = 200;
// Holds for both sides, so at four bytes a pixel the largest picture takes 2048 * 2048 * 4 bytes,
// or 16 MiB.
constexpr unsigned longestPictureSide = 2048;

// Adds a closed path to the target. Cairo's angles run clockwise from the right because y points
// down, so quarter 0 is the bottom right corner, and the radii are listed in that order. The
// straight sides are the lines that cairo_arc() draws from one arc to the next.
void traceRounded(cairo_t* cr, const litehtml::position& box, const litehtml::border_radiuses& radii,
                  double inset = 0) {
    const double left = box.x + inset, top = box.y + inset;
    const double right = left + box.width - 2 * inset, bottom = top + box.height - 2 * inset;
    // A radius may take half of the shorter side: a box of 100 by 20 allows 10. The outer max()
    // keeps the limit from going below zero when the inset eats up the box, since clamp() needs an
    // upper bound no lower than its lower one.
    const double largest = std::max(std::min(right - left, bottom - top) / 2, 0.0);
    const std::array corners{radii.bottom_right_x, radii.bottom_left_x, radii.top_left_x, radii.top_right_x};
    // Without it, the first arc would be joined by a line to wherever the path stood before.
    cairo_new_sub_path(cr);
    for (int i = 0; i < 4; ++i) {
        const double radius = std::clamp(corners[i] - inset, 0.0, largest);
        cairo_arc(cr, i == 0 || i == 3 ? right - radius : left + radius, i < 2 ? bottom - radius : top + radius, radius,
                  i * pi / 2, (i + 1) * pi / 2);
    }
    cairo_close_path(cr);
}

// The header is looked at first, because a few bytes can ask for gigabytes.
cairo_surface_t* decodePng(std::string_view bytes) {
    png_image header{.version = PNG_IMAGE_VERSION};
    const bool isPng = png_image_begin_read_from_memory(&header, bytes.data(), bytes.size());
    // Frees only the reader's state. Width and height stay in the header for the check below.
    png_image_free(&header);
    if (!isPng || std::max(header.width, header.height) > longestPictureSide)
        return nullptr;
    // Cairo asks for the file piece by piece, and each piece is cut off the front of `bytes`. A
    // file that ends too early gives a surface in an error state, not null, which pictureAt()
    // sifts out.
    const auto read = [](void* source, unsigned char* out, unsigned length) {
        auto& rest = *static_cast<std::string_view*>(source);
        if (length > rest.size())
            return CAIRO_STATUS_READ_ERROR;
        rest.remove_prefix(rest.copy(reinterpret_cast<char*>(out), length));
        return CAIRO_STATUS_SUCCESS;
    };
    return cairo_image_surface_create_from_png_stream(read, &bytes);
}

} // namespace

PageCanvas::PageCanvas(std::string pageAddress, Vec2 size, Fetch fetchFile)
    : address(std::move(pageAddress)), viewport(0, 0, static_cast<int>(size.x), static_cast<int>(size.y)),
      fetch(std::move(fetchFile)), fontMap(pango_cairo_font_map_new()),
      context(pango_font_map_create_context(fontMap.get())) {
    // Text is measured here at page size, but paintPage() draws it enlarged. Without hinting and
    // rounding, widths grow evenly with the scale, so a word fills the room that text_width() gave
    // it.
    const Owned<cairo_font_options_destroy, cairo_font_options_t> unhinted(cairo_font_options_create());
    cairo_font_options_set_hint_style(unhinted.get(), CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(unhinted.get(), CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_antialias(unhinted.get(), CAIRO_ANTIALIAS_GRAY);
    pango_cairo_context_set_font_options(context.get(), unhinted.get());
    pango_context_set_round_glyph_positions(context.get(), false);
}

void PageCanvas::get_media_features(litehtml::media_features& media) const {
    media.type = litehtml::media_type_screen;
    // The screen counts as large as the view, so queries for either width get the same answer.
    media.width = media.device_width = viewport.width;
    media.height = media.device_height = viewport.height;
    media.color = 8;
    media.resolution = 96;
}

// ---- Text

litehtml::uint_ptr PageCanvas::create_font(const char*, int size, int weight, litehtml::font_style style,
                                           unsigned int decoration, litehtml::font_metrics* metrics) {
    // Bounds the size before anything is derived from it, so that a size of 0 still makes a font.
    size = std::clamp(size, 1, largestFont);
    const Owned<pango_font_description_free, PangoFontDescription> font(
        pango_font_description_from_string("Quicksand,MotoyaLMaru"));
    // An absolute size is in pixels, not points: 20 becomes 20 * 1024 Pango units.
    pango_font_description_set_absolute_size(font.get(), size * PANGO_SCALE);
    pango_font_description_set_weight(font.get(), weight >= 600 ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_MEDIUM);
    if (style == litehtml::fontStyleItalic)
        pango_font_description_set_style(font.get(), PANGO_STYLE_ITALIC);

    // The attributes have no range of their own, so they cover whatever text the layout is given
    // later. The list takes them over, and the layout holds its own reference to the list.
    const Owned<pango_attr_list_unref, PangoAttrList> lines(pango_attr_list_new());
    if (decoration & litehtml::font_decoration_underline)
        pango_attr_list_insert(lines.get(), pango_attr_underline_new(PANGO_UNDERLINE_SINGLE));
    if (decoration & litehtml::font_decoration_linethrough)
        pango_attr_list_insert(lines.get(), pango_attr_strikethrough_new(true));

    PangoLayout* layout = fonts.emplace_back(pango_layout_new(context.get())).get();
    pango_layout_set_font_description(layout, font.get());
    pango_layout_set_attributes(layout, lines.get());
    // The layout must be in `fonts` by now, because layOut() finds it there by number. One letter
    // is enough, as the line's height comes from the font.
    pango_layout_get_pixel_size(layOut("x", fonts.size()), nullptr, &metrics->height);
    metrics->ascent = PANGO_PIXELS(pango_layout_get_baseline(layout));
    // Taken as the remainder, so that both parts add up to the height despite rounding: 25 with an
    // ascent of 20 leaves 5.
    metrics->descent = metrics->height - metrics->ascent;
    metrics->x_height = size / 2;
    // An underline has to run on through the gaps between words.
    metrics->draw_spaces = decoration != 0;
    return fonts.size();
}

// The font's only layout is used again for every text, so the result holds just until the next
// call with the same font. A font of 0 or past the end makes at() throw.
PangoLayout* PageCanvas::layOut(const char* text, litehtml::uint_ptr font) {
    PangoLayout* layout = fonts.at(font - 1).get();
    pango_layout_set_text(layout, text, -1);
    return layout;
}

int PageCanvas::text_width(const char* text, litehtml::uint_ptr font) {
    int width = 0;
    pango_layout_get_size(layOut(text, font), &width, nullptr);
    // Rounds to the nearest pixel: 10752 units are 10.5 pixels and give 11.
    return PANGO_PIXELS(width);
}

void PageCanvas::draw_text(litehtml::uint_ptr target, const char* text, litehtml::uint_ptr font,
                           litehtml::web_color color, const litehtml::position& at) {
    // The brush comes first, because it clears the path and with it the current point. The layout
    // then hangs from that point by its top left corner, not by its baseline.
    const Brush cr = brush(target, color);
    cairo_move_to(cr.get(), at.x, at.y);
    pango_cairo_show_layout(cr.get(), layOut(text, font));
}

// Changes ASCII letters only. The bytes of longer UTF-8 characters pass unchanged, so none is
// broken.
void PageCanvas::transform_text(std::string& text, litehtml::text_transform transform) {
    if (transform == litehtml::text_transform_uppercase)
        std::ranges::transform(text, text.begin(), g_ascii_toupper);
    else if (transform == litehtml::text_transform_lowercase)
        std::ranges::transform(text, text.begin(), g_ascii_tolower);
    else if (transform == litehtml::text_transform_capitalize && !text.empty())
        text.front() = g_ascii_toupper(text.front());
}

// ---- Boxes

PageCanvas::Brush PageCanvas::brush(litehtml::uint_ptr target, litehtml::web_color color) const {
    // NOLINTNEXTLINE(performance-no-int-to-ptr): the page hands back as an integer the context that paintPage gave it.
    auto* cr = reinterpret_cast<cairo_t*>(target);
    cairo_save(cr);
    // Cairo does not save the path with the rest of the state, so a leftover one would get into
    // the first clip.
    cairo_new_path(cr);
    // Each clip narrows the one before: spans of 0 to 100 and 50 to 150 leave 50 to 100.
    for (const auto& [box, radii] : clips) {
        traceRounded(cr, box, radii);
        cairo_clip(cr);
    }
    cairo_set_source_rgba(cr, color.red / 255.0, color.green / 255.0, color.blue / 255.0, color.alpha / 255.0);
    return Brush(cr);
}

void PageCanvas::draw_list_marker(litehtml::uint_ptr target, const litehtml::list_marker& marker) {
    const Brush cr = brush(target, marker.color);
    const double radius = marker.pos.width / 2.0;
    cairo_arc(cr.get(), marker.pos.x + radius, marker.pos.y + radius, radius, 0, 2 * pi);
    cairo_fill(cr.get());
}

void PageCanvas::draw_background(litehtml::uint_ptr target, const litehtml::background_paint& background) {
    const Brush cr = brush(target, background.color);
    // The root's background fills everything within the clips, beyond its own box.
    if (!background.is_root) {
        traceRounded(cr.get(), background.border_box, background.border_radius);
        cairo_clip(cr.get());
    }
    if (background.color.alpha > 0)
        cairo_paint(cr.get());

    const Rect area{static_cast<float>(background.position_x), static_cast<float>(background.position_y),
                    static_cast<float>(background.image_size.width), static_cast<float>(background.image_size.height)};
    // An empty area would mean a scale of zero, which puts a Cairo context into a lasting error
    // state.
    if (background.image.empty() || area.isEmpty())
        return;
    if (auto name = spriteNameOf(background.image)) {
        sprites.push_back({std::move(*name), area});
    } else if (cairo_surface_t* picture = pictureAt(background.image, background.baseurl.c_str())) {
        const bool repeats = background.repeat != litehtml::background_repeat_no_repeat;
        if (!repeats) {
            // Cut out while the coordinates are still the page's. The padding chosen below would
            // otherwise smear the picture's edge over the rest of the box.
            cairo_rectangle(cr.get(), area.x, area.y, area.width, area.height);
            cairo_clip(cr.get());
        }
        cairo_translate(cr.get(), area.x, area.y);
        // A picture 100 pixels wide in an area of 50 is drawn at 0.5. The source must be set after
        // this, since a pattern keeps to the coordinates in force when it is set.
        cairo_scale(cr.get(), area.width / static_cast<float>(cairo_image_surface_get_width(picture)),
                    area.height / static_cast<float>(cairo_image_surface_get_height(picture)));
        cairo_set_source_surface(cr.get(), picture, 0, 0);
        cairo_pattern_set_extend(cairo_get_source(cr.get()), repeats ? CAIRO_EXTEND_REPEAT : CAIRO_EXTEND_PAD);
        cairo_paint(cr.get());
    }
}

// A rounded box takes its whole border from the upper side.
void PageCanvas::draw_borders(litehtml::uint_ptr target, const litehtml::borders& borders,
                              const litehtml::position& box, bool) {
    // The library lists "none" and "hidden" before the visible styles.
    const auto isDrawn = [](const litehtml::border& side) {
        return side.width > 0 && side.style > litehtml::border_style_hidden;
    };
    if (borders.radius.top_left_x > 0 && isDrawn(borders.top)) {
        const Brush cr = brush(target, borders.top.color);
        // A stroke lies half on each side of its path, so a border of 4 is traced 2 further in and
        // stays within the box.
        traceRounded(cr.get(), box, borders.radius, borders.top.width / 2.0);
        cairo_set_line_width(cr.get(), borders.top.width);
        return cairo_stroke(cr.get());
    }
    const auto fill = [&](const litehtml::border& side, double x, double y, double width, double height) {
        if (!isDrawn(side))
            return;
        const Brush cr = brush(target, side.color);
        cairo_rectangle(cr.get(), box.x + x, box.y + y, width, height);
        cairo_fill(cr.get());
    };
    fill(borders.top, 0, 0, box.width, borders.top.width);
    // The far sides start at the edge and grow inwards: a bottom border of 2 on a box 50 high
    // covers 48 to 50.
    fill(borders.bottom, 0, box.height, box.width, -borders.bottom.width);
    fill(borders.left, 0, 0, borders.left.width, box.height);
    fill(borders.right, box.width, 0, -borders.right.width, box.height);
}

// ---- The page's other files

std::string PageCanvas::resolve(const std::string& source, const char* base) const {
    return resolveAddress(base && *base ? base : address, source);
}

std::optional<std::string> PageCanvas::spriteNameOf(std::string_view source) const {
    constexpr std::string_view scheme = "sprite:";
    // Only a packaged page can name sprites. On any other page the same text is treated as the
    // address of a picture.
    if (!source.starts_with(scheme) || !packagedFileOf(address))
        return std::nullopt;
    return std::string(source.substr(scheme.size()));
}

// Null for a picture that was not loaded or could not be read. The surface still belongs to
// `pictures`.
cairo_surface_t* PageCanvas::pictureAt(const std::string& source, const char* base) const {
    const auto found = pictures.find(resolve(source, base));
    cairo_surface_t* picture = found == pictures.end() ? nullptr : found->second.get();
    return picture && cairo_surface_status(picture) == CAIRO_STATUS_SUCCESS ? picture : nullptr;
}

void PageCanvas::load_image(const char* source, const char* base, bool) {
    // A failure is stored as well, so the same address is not fetched again.
    if (const std::string whole = resolve(source, base); !spriteNameOf(source) && !pictures.contains(whole))
        pictures[whole].reset(decodePng(fetch(whole)));
}

void PageCanvas::get_image_size(const char* source, const char* base, litehtml::size& size) {
    // Stays 0 by 0 for a missing picture and for a sprite, whose area must come from the page's
    // styles.
    size = {};
    if (cairo_surface_t* picture = pictureAt(source, base)) {
        size.width = cairo_image_surface_get_width(picture);
        size.height = cairo_image_surface_get_height(picture);
    }
}

void PageCanvas::import_css(std::string& text, const std::string& source, std::string& base) {
    // Handed back to the caller, so that addresses within the sheet are taken from the sheet's
    // place and not the page's.
    base = resolve(source, base.c_str());
    text = fetch(base);
}

} // namespace kelp
