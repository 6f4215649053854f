/*
 * Turns the text of a page into a picture and the places of its links and sprites. The page is
 * parsed and laid out first, which gives the height of the paper, then drawn, and at last searched
 * for links, whose boxes are known only after the layout. All boxes are in page units, while the
 * picture has HtmlPage::pixelsPerUnit pixels for each.
 */
#include "platform/web/painter/paint_page.h"

#include "engine/assets/bitmap.h"
#include "platform/web/painter/page_canvas.h"
#include "platform/web/web_address.h"

#include <algorithm>
#include <stdexcept>

namespace kelp {

namespace {

// Counts every "<", so an element with a closing tag counts twice. A page with exactly 3000 still
// passes.
constexpr int mostTags = 3000;

// The library knows nothing of what the tags mean.
constexpr const char* defaultStyles = R"(
html, body, div, p, h1, h2, h3, h4, h5, h6, ul, ol, dl, dt, dd, hr, br, pre, blockquote, center, figure, figcaption,
main, header, footer, section, article, aside, nav, form, address { display: block }
head, title, meta, link, style, script, template { display: none }
html { width: 100%; height: 100% }
body { margin: 8px }
p, ul, ol, dl, pre, blockquote { margin-top: 1em; margin-bottom: 1em }
h1, h2, h3, h4, h5, h6 { margin-top: 0.8em; margin-bottom: 0.5em }
h1, h2, h3, h4, h5, h6, b, strong, th { font-weight: bold }
h1 { font-size: 2em }
h2 { font-size: 1.5em }
h3 { font-size: 1.2em }
i, em { font-style: italic }
small { font-size: 0.8em }
pre { white-space: pre }
center, th { text-align: center }
hr { border-top: 1px solid gray }
a[href] { color: #1560D0; text-decoration: underline }
img { display: inline-block }
ul, ol, dd, blockquote { padding-left: 2em }
ol { list-style-type: decimal }
li { display: list-item }
table { display: table; border-spacing: 2px }
thead, tbody, tfoot { display: table-row-group }
tr { display: table-row }
td, th { display: table-cell; padding: 1px; vertical-align: middle }
)";

// An inline element has no box of its own, so a link is the boxes of everything within it.
void collectLinks(const litehtml::element::ptr& element, const std::string& address, std::string link,
                  std::vector<HtmlPage::Area>& links) {
    // Leaves out everything within a hidden element too.
    if (!element->is_visible())
        return;
    // `link` is this call's own copy, so it reaches the children but not the siblings. A link
    // within a link replaces the outer one.
    if (const char* target = element->get_attr("href"); target && element->get_tagName() == std::string_view("a"))
        link = resolveAddress(address, target);
    if (!link.empty() && element->get_display() != litehtml::display_inline) {
        litehtml::position box = element->get_placement();
        // The placement is the content alone. With a padding of 4, a box at 10 that is 50 wide
        // becomes one at 6 that is 58 wide, so the padding can be tapped as well.
        box += element->get_paddings();
        links.push_back({link,
                         {static_cast<float>(box.x), static_cast<float>(box.y), static_cast<float>(box.width),
                          static_cast<float>(box.height)}});
    }
    for (int i = 0; i < static_cast<int>(element->get_children_count()); ++i)
        collectLinks(element->get_child(i), address, link, links);
}

} // namespace

HtmlPage paintPage(const std::string& html, const std::string& address, Vec2 viewport, Fetch fetch) {
    if (std::ranges::count(html, '<') > mostTags)
        throw std::length_error("The page is too complex");
    // Made before the document, and so destroyed after it, because the document calls the canvas
    // until its end.
    PageCanvas canvas(address, viewport, std::move(fetch));
    litehtml::context context;
    context.load_master_stylesheet(defaultStyles);
    const auto document = litehtml::document::createFromUTF8(html.c_str(), &canvas, &context);
    litehtml::position area;
    canvas.get_client_rect(area);
    document->render(area.width);
    // A short page still fills the view: 300 in a view of 800 gives 800. The greatest height wins
    // over both, and what lies below it is cut off.
    area.height = std::min(std::max(document->height(), area.height), HtmlPage::greatestHeight);

    constexpr int scale = static_cast<int>(HtmlPage::pixelsPerUnit);
    const int width = area.width * scale;
    const int height = area.height * scale;
    const Owned<cairo_surface_destroy, cairo_surface_t> surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
    const Owned<cairo_destroy, cairo_t> cr(cairo_create(surface.get()));
    // From here on the drawing is in page units.
    cairo_scale(cr.get(), scale, scale);
    // A new surface is transparent, so the paper has to be painted.
    cairo_set_source_rgb(cr.get(), 1, 1, 1);
    cairo_paint(cr.get());
    document->draw(reinterpret_cast<litehtml::uint_ptr>(cr.get()), 0, 0, &area);
    // Cairo may hold drawing back, so it must finish before the pixels are read directly.
    cairo_surface_flush(surface.get());

    HtmlPage page{Picture(Bitmap::fromCairo(cairo_image_surface_get_data(surface.get()), width, height)),
                  std::move(canvas.sprites)};
    collectLinks(document->root(), address, "", page.links);
    return page;
}

} // namespace kelp
