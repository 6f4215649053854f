#include "platform/window.h"

#include "engine/assets/picture.h"
#include "platform/fatal_error.h"

#include <SDL.h>
#include <algorithm>
#include <cerrno>
#include <dlfcn.h>
#include <fmt/core.h>
#include <link.h>
#include <new>
#include <sys/mman.h>
#include <vector>

namespace kelp {
namespace {

constexpr Window::Size stage{640, 1120};

Window::Size sizeForScreen() {
    SDL_Rect screen{};
    if (SDL_GetDisplayUsableBounds(0, &screen) != 0)
        return stage;
    // The rest is for the title bar. Whole sevenths keep the stage's shape exact.
    const int height = std::max(screen.h * 92 / 100 / 7, 40) * 7;
    return {height * stage.width / stage.height, height};
}

// Mesa's drivers are slow to load again, and what they keep for the process looks leaked once they are unloaded.
void keepLibrariesLoaded() {
    std::vector<std::string> names;
    dl_iterate_phdr(
        [](dl_phdr_info* library, std::size_t, void* list) {
            static_cast<std::vector<std::string>*>(list)->emplace_back(library->dlpi_name);
            return 0;
        },
        &names);
    for (const auto& name : names)
        dlopen(name.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
}

// A GL driver that cannot be loaded for want of memory looks like no driver at all. Mesa's software one takes about
// 160 MB of addresses with its compiler, so a process that has not that much left has run out.
bool hasRoomForDriver() {
    constexpr std::size_t driverBytes = 256 << 20;
    void* block = mmap(nullptr, driverBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (block == MAP_FAILED)
        return errno != ENOMEM;
    munmap(block, driverBytes);
    return true;
}

} // namespace

Window::Video::Video(bool headless) {
    if (headless) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHintWithPriority(SDL_HINT_NO_SIGNAL_HANDLERS, "1", SDL_HINT_OVERRIDE);
    } else {
        // Left to itself, SDL would fall back to a driver that shows nothing.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11,wayland", SDL_HINT_DEFAULT);
    }
    SDL_SetHint(SDL_HINT_APP_NAME, "Kelpwick");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw FatalError(fmt::format("Kelpwick cannot find a display to open its window on ({}).", SDL_GetError()));
    SDL_StopTextInput();
}

Window::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    SDL_ClearHints();
}

Window Window::onDesktop() {
    return {false, {}};
}

Window Window::headless(Size size) {
    return {true, size};
}

Window::Window(bool headless, Size size)
    : video(headless), window(nullptr, SDL_DestroyWindow), context(nullptr, SDL_GL_DeleteContext) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    // Without depth and stencil buffers, software GL skips whatever an opaque picture covers.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    if (!headless)
        size = sizeForScreen();
    window.reset(SDL_CreateWindow("Kelpwick", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height,
                                  SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (window)
        context.reset(SDL_GL_CreateContext(window.get()));
    keepLibrariesLoaded();
    if (!context && !hasRoomForDriver())
        throw std::bad_alloc();
    if (!context)
        throw FatalError(fmt::format("Kelpwick needs OpenGL ES 2, which is not available ({}).", SDL_GetError()));
    if (!headless)
        SDL_GL_SetSwapInterval(1);
}

Window::Size Window::pixelSize() const {
    Size size;
    SDL_GL_GetDrawableSize(window.get(), &size.width, &size.height);
    return size;
}

float Window::pixelsPerPoint() const {
    int width = 0;
    SDL_GetWindowSize(window.get(), &width, nullptr);
    return width > 0 ? float(pixelSize().width) / float(width) : 1;
}

void Window::setIcon(const Picture& icon) {
    std::vector<Pixel> topRowFirst;
    for (int y = icon.height() - 1; y >= 0; --y)
        std::ranges::copy(icon.pixels().subspan(y * icon.width(), icon.width()), std::back_inserter(topRowFirst));
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(topRowFirst.data(), icon.width(), icon.height(), 32,
                                                              icon.width() * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(window.get(), surface);
    SDL_FreeSurface(surface);
}

void Window::present() {
    SDL_GL_SwapWindow(window.get());
}

} // namespace kelp
