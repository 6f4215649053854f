#include "platform/headless_graphics.h"

#include "engine/engine.h"

namespace kelp {

void HeadlessGraphics::makeCurrent() {
    const Vec2 size = engine().screenSize();
    if (!window)
        // NOLINTNEXTLINE(modernize-make-unique): a Window cannot be moved, and only a plain new takes it as made.
        window.reset(new Window(Window::headless({int(size.x), int(size.y)})));
}

} // namespace kelp
