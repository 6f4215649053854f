/*
 * Finds links by position and carries a PageResult between processes as a stream. write() and
 * read() must handle the same fields in the same order, so a change to one needs the same change
 * in the other.
 */
#include "platform/web/html_page.h"

#include <algorithm>
#include <iomanip>
#include <istream>

namespace kelp {

namespace {

// 4000 units at 2 pixels each: 8000 pixels, the limit for width and height alike.
constexpr int longestSide = HtmlPage::greatestHeight * static_cast<int>(HtmlPage::pixelsPerUnit);

void writeAreas(std::ostream& out, const std::vector<HtmlPage::Area>& areas) {
    out << areas.size() << ' ';
    for (const auto& [name, box] : areas)
        out << std::quoted(name) << box.x << ' ' << box.y << ' ' << box.width << ' ' << box.height << ' ';
}

std::vector<HtmlPage::Area> readAreas(std::istream& in) {
    std::vector<HtmlPage::Area> areas;
    std::size_t count = 0;
    // The count is not used to reserve memory. The loop also ends when the stream fails, so a list
    // that breaks off does not run on to a huge count.
    for (in >> count; in && areas.size() < count;) {
        auto& [name, box] = areas.emplace_back();
        in >> std::quoted(name) >> box.x >> box.y >> box.width >> box.height;
    }
    return areas;
}

} // namespace

std::string HtmlPage::linkAt(Vec2 place) const {
    // Where boxes overlap, the first link in the list wins.
    const auto link = std::ranges::find_if(links, [&](const Area& each) { return each.box.contains(place); });
    return link == links.end() ? "" : link->name;
}

// One line of text, and then the pixels as they are.
void PageResult::write(std::ostream& out) const {
    const HtmlPage none;
    const auto& [picture, sprites, links] = page ? *page : none;
    out << status << ' ' << std::quoted(address) << std::quoted(error);
    writeAreas(out, sprites);
    writeAreas(out, links);
    out << picture.width() << ' ' << picture.height() << '\n';
    const auto bytes = std::as_bytes(picture.pixels());
    out.write(reinterpret_cast<const char*>(bytes.data()), std::ssize(bytes));
}

PageResult PageResult::read(std::istream& in) {
    PageResult result;
    in >> result.status >> std::quoted(result.address) >> std::quoted(result.error);
    // Braced initializers run in order, so the sprites are read before the links, as written.
    HtmlPage page{.sprites = readAreas(in), .links = readAreas(in)};
    // ignore() drops the one line end after the height; otherwise the pixels would be read a byte
    // out of place.
    int width = 0, height = 0;
    (in >> width >> height).ignore();
    // Checked before memory is taken for the pixels. A size outside the range leaves the result
    // without a page.
    if (in && std::min(width, height) > 0 && std::max(width, height) <= longestSide) {
        page.picture = Picture(width, height);
        const auto bytes = std::as_writable_bytes(page.picture.pixels());
        in.read(reinterpret_cast<char*>(bytes.data()), std::ssize(bytes));
        result.page = std::move(page);
    }
    // A short read of the pixels fails the stream too, and then the status and address are dropped
    // along with the page.
    return in ? std::move(result) : PageResult{.error = "The page could not be drawn"};
}

} // namespace kelp
