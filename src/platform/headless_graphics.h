#pragma once

#include "engine/render/renderer.h"
#include "platform/window.h"

namespace kelp {

// Lets the running game draw without a display. GL is slow to start, so it does so only for the first picture.
//
//     engine.provide<GraphicsDevice>(std::make_shared<HeadlessGraphics>());
class HeadlessGraphics : public GraphicsDevice {
public:
    void makeCurrent() override;

private:
    std::unique_ptr<Window> window;
};

} // namespace kelp
