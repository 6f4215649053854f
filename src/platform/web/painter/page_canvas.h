/*
 * Ties litehtml to Pango, Cairo and a fetch function for the painting of one page. The callbacks
 * share the fonts, known by number, the pictures, known by address, and a stack of clips that the
 * library pushes and pops around its drawing. Sprites gather during the drawing and are taken out
 * by the caller afterwards. The canvas must outlive the document made with it, which calls back
 * into it.
 */
#pragma once

#include "platform/web/painter/paint_page.h"

#include <litehtml/litehtml.h>
#include <pango/pangocairo.h>

#include <map>

namespace kelp {

// The deleter is a type without state, so the pointer is no larger than a plain one. Null is never
// passed to `Free`.
template <auto Free, class T>
using Owned = std::unique_ptr<T, decltype([](T* old) { Free(old); })>;

// What the layout library measures and paints with: Pango and Cairo. It knows solid borders, PNG pictures and the
// game's own typeface, whatever the page asks for.
class PageCanvas final : public litehtml::document_container {
public:
    PageCanvas(std::string address, Vec2 viewport, Fetch fetch);

    // Filled by the painting.
    std::vector<HtmlPage::Area> sprites;

    litehtml::uint_ptr create_font(const char* face, int size, int weight, litehtml::font_style style,
                                   unsigned int decoration, litehtml::font_metrics* metrics) override;
    // Fonts stay until the canvas goes: taking one out would shift the numbers of those behind it.
    void delete_font(litehtml::uint_ptr) override {}
    int text_width(const char* text, litehtml::uint_ptr font) override;
    void draw_text(litehtml::uint_ptr target, const char* text, litehtml::uint_ptr font, litehtml::web_color color,
                   const litehtml::position& at) override;
    // A point is 1/72 inch and a pixel 1/96, so 12 points make 16 pixels and 10 make 13.
    int pt_to_px(int points) const override { return litehtml::round_d(points * 4.0 / 3); }
    int get_default_font_size() const override { return 20; }
    // Does not choose the typeface, since create_font() ignores the face it is given.
    const char* get_default_font_name() const override { return "Quicksand"; }
    void transform_text(std::string& text, litehtml::text_transform transform) override;

    void draw_list_marker(litehtml::uint_ptr target, const litehtml::list_marker& marker) override;
    void draw_background(litehtml::uint_ptr target, const litehtml::background_paint& background) override;
    void draw_borders(litehtml::uint_ptr target, const litehtml::borders& borders, const litehtml::position& box,
                      bool isRoot) override;
    // Only remembered here. brush() applies the whole stack anew for each drawing call.
    void set_clip(const litehtml::position& box, const litehtml::border_radiuses& radii, bool, bool) override {
        clips.emplace_back(box, radii);
    }
    // Undoes the latest set_clip(), and needs one to undo.
    void del_clip() override { clips.pop_back(); }

    void load_image(const char* source, const char* base, bool) override;
    void get_image_size(const char* source, const char* base, litehtml::size& size) override;
    void import_css(std::string& text, const std::string& source, std::string& base) override;

    void get_client_rect(litehtml::position& client) const override { client = viewport; }
    void get_media_features(litehtml::media_features& media) const override;
    void get_language(std::string& language, std::string&) const override { language = "en"; }

    void set_caption(const char*) override {}
    void set_base_url(const char*) override {}
    void set_cursor(const char*) override {}
    void link(const litehtml::document::ptr&, const litehtml::element::ptr&) override {}
    // Taps do not pass through the library. paintPage() collects the boxes of the links instead.
    void on_anchor_click(const char*, const litehtml::element::ptr&) override {}
    litehtml::element::ptr create_element(const char*, const litehtml::string_map&,
                                          const litehtml::document::ptr&) override {
        // Null lets the library make its own element for the tag.
        return nullptr;
    }

private:
    using Surface = Owned<cairo_surface_destroy, cairo_surface_t>;
    // Restores the target's state when it goes.
    using Brush = Owned<cairo_restore, cairo_t>;

    PangoLayout* layOut(const char* text, litehtml::uint_ptr font);
    Brush brush(litehtml::uint_ptr target, litehtml::web_color color) const;
    std::string resolve(const std::string& source, const char* base) const;
    std::optional<std::string> spriteNameOf(std::string_view source) const;
    cairo_surface_t* pictureAt(const std::string& source, const char* base) const;

    // Stands in as the base wherever the library gives none.
    std::string address;
    litehtml::position viewport;
    Fetch fetch;
    // Must stay above the context, which is made from it: members are initialised in the order of
    // their declaration.
    Owned<g_object_unref, PangoFontMap> fontMap;
    Owned<g_object_unref, PangoContext> context;
    // One layout for each font; the library knows a font by its place here, from 1.
    std::vector<Owned<g_object_unref, PangoLayout>> fonts;
    // By whole address. A null entry marks a picture that could not be had, and keeps it from
    // being fetched twice.
    std::map<std::string, Surface> pictures;
    // The innermost clip is last.
    std::vector<std::pair<litehtml::position, litehtml::border_radiuses>> clips;
};

} // namespace kelp
