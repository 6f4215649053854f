/*
 * Records a button to be drawn later and answers at once whether the finger was lifted over it.
 */
#include "engine/render/overlay.h"

#include "engine/engine.h"
#include "engine/input/input.h"

namespace kelp {

bool Overlay::button(Rect area, std::string caption) {
    items_.push_back({Item::Kind::Button, area, std::move(caption), tint});
    const Vec2 pointer = input().pointer();
    // The pointer counts from the lower edge, the area from the upper one.
    return input().wasReleased() && area.contains({pointer.x, engine().screenSize().y - pointer.y});
}

} // namespace kelp
