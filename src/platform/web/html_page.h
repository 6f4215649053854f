#pragma once

#include "engine/assets/picture.h"
#include "engine/core/math.h"

#include <functional>
#include <memory>
#include <string>

namespace kelp {

// A page of HTML, laid out and painted whole by its constructor, on any thread. It runs no script. A CSS pixel is a
// stage unit, and places count from the upper-left corner, y downward.
class HtmlPage {
public:
    static constexpr float pixelsPerUnit = 2.0f;
    // A longer page is cut off.
    static constexpr int greatestHeight = 4000;

    // Answers with the bytes of a style sheet or a picture, by its whole address; empty if it cannot be had.
    using Fetch = std::function<std::string(const std::string& address)>;

    // A packaged page may show the game's own art: <img src="sprite:logo" width="270" height="110">. The view draws it
    // over the picture, fitted into that box.
    struct PlacedSprite {
        std::string name;
        Rect box;
    };

    // Throws for a page with so many tags that their nesting could exhaust the stack.
    HtmlPage(const std::string& html, std::string address, Vec2 viewport, Fetch fetch);
    ~HtmlPage();

    // The whole address of the link at that place; empty if there is none.
    std::string linkAt(Vec2 place) const;

    Picture picture;
    std::vector<PlacedSprite> sprites;

private:
    struct Layout;

    std::string address_;
    std::unique_ptr<Layout> layout_;
};

} // namespace kelp
