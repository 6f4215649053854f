#pragma once

#include "engine/core/color.h"
#include "engine/core/math.h"

#include <string>
#include <vector>

namespace kelp {

// Immediate-mode debug panels, drawn over everything. Components describe them anew on every frame, in onOverlay().
// Areas are in screen pixels from the UPPER-left corner.
class Overlay {
public:
    struct Item {
        enum class Kind { Box, Label, Button };

        Kind kind;
        Rect area;
        std::string text;
        Color tint;
    };

    // For the items that follow on this frame.
    Color tint;

    void box(Rect area, std::string title) { items_.push_back({Item::Kind::Box, area, std::move(title), tint}); }
    void label(Rect area, std::string text) { items_.push_back({Item::Kind::Label, area, std::move(text), tint}); }
    // True on the frame on which a finger is lifted from it.
    bool button(Rect area, std::string caption);

    const std::vector<Item>& items() const { return items_; }
    void clear() { *this = {}; }

private:
    std::vector<Item> items_;
};

} // namespace kelp
