#pragma once

#include <memory>

struct SDL_Window;

namespace kelp {

class Picture;

// A surface to draw on, with a current OpenGL ES 2 context. It must outlive whatever draws.
class Window {
public:
    struct Size {
        int width = 0;
        int height = 0;
        bool operator==(const Size&) const = default;
    };

    // A resizable window on the desktop, as tall as suits the screen. Throws FatalError without a display or GL.
    static Window onDesktop();
    // Needs no display, and gives the same pixels. Throws FatalError without GL.
    static Window headless(Size size);

    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    Size pixelSize() const;
    // Mouse positions come in the desktop's own units, which may be larger than pixels.
    float pixelsPerPoint() const;
    void setIcon(const Picture& icon);
    void present();

private:
    struct Video {
        explicit Video(bool headless);
        ~Video();
    };

    Window(bool headless, Size size);

    Video video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
    std::unique_ptr<void, void (*)(void*)> context;
};

} // namespace kelp
