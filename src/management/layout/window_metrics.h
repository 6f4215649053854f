#pragma once

#include "ui/lists.h"

// Where the management window leaves room for its tabs, on a screen of the stage's height.
namespace kelp::window_metrics {

// The large tab's faces have their origin on the upper edge of the teal band.
inline constexpr float bandTop = 388.0f;
inline constexpr float bandY = 347.0f;
inline constexpr float bodyTop = 302.0f;
inline constexpr float bodyBottom = -432.0f;
inline constexpr float listWidth = 608.0f;
// Of a card that fills a row.
inline constexpr float rowWidth = 596.0f;

// A list from `top` to the footer. The window makes it grow on a tall screen.
inline Scroll2& addTabList(Node& parent, std::string name, float rowHeight, Template row, float top = bodyTop) {
    return ui::list(parent, std::move(name), {0, (top + bodyBottom) / 2}, {listWidth, top - bodyBottom}, rowHeight,
                    std::move(row));
}

} // namespace kelp::window_metrics
