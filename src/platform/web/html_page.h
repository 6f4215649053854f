#pragma once

#include "engine/assets/picture.h"
#include "engine/core/math.h"

#include <iosfwd>
#include <string>

namespace kelp {

// A page of HTML, laid out and painted whole. A CSS pixel is a stage unit, and places count from the upper-left corner,
// y downward.
struct HtmlPage {
    static constexpr float pixelsPerUnit = 2.0f;
    // A longer page is cut off.
    static constexpr int greatestHeight = 4000;

    struct Area {
        std::string name;
        Rect box;
    };

    // The whole address of the link at that place; empty if there is none.
    std::string linkAt(Vec2 place) const;

    Picture picture;
    // A packaged page may show the game's own art: <img src="sprite:logo" width="270" height="110">. The view draws it
    // over the picture, fitted into that box.
    std::vector<Area> sprites;
    // Each is named by its whole address.
    std::vector<Area> links;
};

// How the loading of a page ended: what the painter tells the game.
struct PageResult {
    // A report that breaks off, as that of a painter that has died, reads as an error.
    static PageResult read(std::istream& in);
    void write(std::ostream& out) const;

    // None if it failed, or was stopped before it had arrived.
    std::optional<HtmlPage> page;
    int status = 0;
    // After redirections.
    std::string address;
    std::string error;
};

} // namespace kelp
