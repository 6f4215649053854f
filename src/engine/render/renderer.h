#pragma once

#include "engine/assets/picture.h"
#include "engine/core/color.h"
#include "engine/core/math.h"

#include <functional>
#include <memory>

namespace kelp {

// How the renderer gets at OpenGL ES 2. The platform provides one as a service; a game that never draws never asks.
class GraphicsDevice {
public:
    virtual ~GraphicsDevice() = default;
    // Makes a context current, creating it if need be. Throws FatalError when there is no usable GL.
    virtual void makeCurrent() = 0;
};

// Draws the scene tree. A service: `engine().service<Renderer>()`.
class Renderer {
public:
    Renderer();
    ~Renderer();

    // Draws the screen's view and the overlay into the window's framebuffer.
    void drawScreen();
    // The same picture, drawn off screen and read back.
    Picture captureScreen();
    // Draws `view` of the world, without the overlay, off screen and reads it back.
    Picture capture(const Rect& view, int width, int height, Color background);
    // Waits until the device has drawn everything, for timing.
    void finish();
    // Of the last picture.
    int drawCalls() const;
    // Of the last picture, counting every layer. On software GL the time of a frame follows this.
    int texturedPixels() const;
    // What the cached sprites and glyphs take.
    std::size_t textureBytes() const;

private:
    class Backend;
    std::unique_ptr<Backend> backend_;
};

} // namespace kelp
