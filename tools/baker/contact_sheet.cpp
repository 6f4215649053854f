/*
 * Lays sprites out in rows over one or more pages and writes each page as a PNG. layOut() settles
 * the positions first, from the sprites' boxes alone; writePage() then rasterises a page's
 * pictures in parallel and paints them one after the other with their labels. The cells carry the
 * result from one step to the other and point into the caller's list of sprites, which must
 * outlive them.
 */
#include "baker/contact_sheet.h"

#include "baker/parallel.h"

#include <fmt/format.h>
#include <pango/pangocairo.h>

#include <cmath>
#include <span>
#include <stdexcept>

namespace kelp::baker {
namespace {

constexpr int pageWidth = 1600, pageHeight = 1600, gap = 12, labelHeight = 34, narrowestCell = 104;

// The cell may be wider than its picture, which is then centred, to leave room for the label.
struct Cell {
    const SpritePlan* sprite;
    int pictureWidth, pictureHeight;
    int width;
    int x = 0, baseline = 0; // pictures stand on the baseline and labels hang from it
};
using Page = std::vector<Cell>;

Cell cellFor(const SpritePlan& sprite, float scale) {
    // A sprite too large for a page is shrunk to fit: one 3152 units wide at scale 1 gets 1576 /
    // 3152 = 0.5. A row then ends at 12 + 1542 + 34 = 1588 at the most, so it fits an empty page.
    scale = std::min(
        {scale, (pageWidth - 2 * gap) / sprite.box.width, (pageHeight - 2 * gap - labelHeight) / sprite.box.height});
    const int width = std::max(1, int(std::lround(sprite.box.width * scale)));
    const int height = std::max(1, int(std::lround(sprite.box.height * scale)));
    return {&sprite, width, height, std::max(width, narrowestCell)};
}

std::vector<Page> layOut(const std::vector<SpritePlan>& sprites, float scale) {
    std::vector<Page> pages(1);
    int top = gap;
    for (std::size_t next = 0; next < sprites.size();) {
        std::vector<Cell> row;
        int height = 0;
        for (int x = gap; next < sprites.size(); ++next) {
            Cell cell = cellFor(sprites[next], scale);
            // The first cell of a row is taken without this check, so every round moves on.
            if (!row.empty() && x + cell.width + gap > pageWidth)
                break;
            cell.x = x;
            x += cell.width + gap;
            height = std::max(height, cell.pictureHeight);
            row.push_back(cell);
        }
        // The row's height is known only once the row is complete, so it is placed here as a
        // whole, on this page or the next.
        if (!pages.back().empty() && top + height + labelHeight > pageHeight) {
            pages.emplace_back();
            top = gap;
        }
        for (Cell& cell : row) {
            cell.baseline = top + height;
            pages.back().push_back(cell);
        }
        top += height + labelHeight + gap / 2;
    }
    return pages;
}

void drawLabel(cairo_t* canvas, const Cell& cell) {
    PangoLayout* layout = pango_cairo_create_layout(canvas);
    PangoFontDescription* font = pango_font_description_from_string("Quicksand,MotoyaLMaru Bold 12px");
    pango_layout_set_font_description(layout, font);
    pango_font_description_free(font);
    pango_layout_set_text(layout, cell.sprite->name.c_str(), -1);
    // The label may reach three pixels past the cell on either side, which leaves six of the gap
    // between neighbouring labels.
    pango_layout_set_width(layout, (cell.width + gap / 2) * PANGO_SCALE);
    pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
    pango_layout_set_alignment(layout, PANGO_ALIGN_CENTER);
    cairo_set_source_rgb(canvas, 0.06, 0.13, 0.29);
    cairo_move_to(canvas, cell.x - gap / 4.0, cell.baseline + 3);
    pango_cairo_show_layout(canvas, layout);
    g_object_unref(layout);
}

void writePage(const std::filesystem::path& file, const Page& page) {
    std::vector<std::optional<Surface>> pictures(page.size());
    inParallel(page.size(), [&](std::size_t i) {
        pictures[i] = rasterise(*page[i].sprite, page[i].pictureWidth, page[i].pictureHeight);
    });

    int width = 0;
    for (const Cell& cell : page)
        width = std::max(width, cell.x + cell.width + gap);
    // The last cell is in the lowest row and shares its baseline with that row, so it gives the
    // height of the page.
    const Surface sheet = makeSurface(width, page.back().baseline + labelHeight);
    const Canvas canvas(cairo_create(sheet.get()), cairo_destroy);
    cairo_set_source_rgb(canvas.get(), 0.74, 0.89, 0.96);
    cairo_paint(canvas.get());
    for (std::size_t i = 0; i < page.size(); ++i) {
        const Cell& cell = page[i];
        const int left = cell.x + (cell.width - cell.pictureWidth) / 2;
        cairo_set_source_surface(canvas.get(), pictures[i]->get(), left, cell.baseline - cell.pictureHeight);
        cairo_paint(canvas.get());
        drawLabel(canvas.get(), cell);
    }
    if (cairo_surface_write_to_png(sheet.get(), file.c_str()) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error(fmt::format("{}: cannot be written", file.string()));
}

} // namespace

std::vector<std::filesystem::path> writeContactSheet(const std::filesystem::path& out,
                                                     const std::vector<SpritePlan>& sprites, float scale) {
    if (sprites.empty())
        throw std::runtime_error("there are no sprites to show");
    std::vector<std::filesystem::path> files;
    for (const Page& page : layOut(sprites, scale)) {
        std::filesystem::path file = out;
        // The first page keeps the given name; after sheet.png comes sheet-2.png.
        if (!files.empty())
            file.replace_filename(fmt::format("{}-{}.png", out.stem().string(), files.size() + 1));
        writePage(file, page);
        files.push_back(file);
    }
    return files;
}

} // namespace kelp::baker
