#include "platform/headless_graphics.h"

#include "engine/engine.h"

namespace kelp {

void HeadlessGraphics::makeCurrent() {
    const Vec2 size = engine().screenSize();
    if (!window)
        window.reset(new Window(Window::headless({int(size.x), int(size.y)})));
}

} // namespace kelp
