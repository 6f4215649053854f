#pragma once

#include "frame/infinite_scroll.h"

// The scrolling lists of the widget kit.
namespace kelp::ui {

// A clipped list with no rows until ResetRange() gives it some. `row` fills in one row node, which has the list's width
// and its origin at its centre, and adds the INode to it. A row's buttons are bound with Bubbles::Yes, so that the list
// can be dragged by them.
Scroll2& list(Node& parent, std::string name, Vec2 at, Vec2 size, float rowHeight, Template row);
// The same, for a list that is to have a depth meter.
MyInfiniteScroll& meteredList(Node& parent, std::string name, Vec2 at, Vec2 size, float rowHeight, Template row);
// Makes a list taller about its centre, or shorter.
void growList(RecycledList& list, float height);

// A scroll bar, 56 wide and `height` tall with its two buttons, in a child "DepthMeter". The origin of `parent` must
// lie at the stage's mid-height, as that of a pop's body does.
Node& depthMeter(Node& parent, MyInfiniteScroll& list, Vec2 at, float height);

} // namespace kelp::ui
