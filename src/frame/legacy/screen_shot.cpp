/*
 * Renders the camera at screen size once the frame has ended, writes the PNG, and then replaces
 * the sprite that GetScreenShot() hands out.
 */
#include "frame/legacy/screen_shot.h"

#include "engine/core/file_stream.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/render/camera.h"

namespace kelp::legacy {

namespace {
constexpr const char* fileName = "test.png";
}

Sprite ScreenShot::GetScreenShot() {
    start(RecordFrame());
    return texture_sprite;
}

Task ScreenShot::RecordFrame() {
    co_await endOfFrame();
    const Vec2 screen = engine().screenSize();
    Picture picture = ArCam->capture(static_cast<int>(screen.x), static_cast<int>(screen.y));

    const auto png = picture.toPng();
    OutputFile file(fileName);
    // A failed write ends the capture here, so texture_sprite keeps the earlier picture.
    if (!file.write(reinterpret_cast<const char*>(png.data()), std::ssize(png)).flush()) {
        logError("Cannot write {}.", fileName);
        co_return;
    }
    // This moves the picture away, so the PNG has to be encoded before it.
    texture_sprite = Sprite::fromPicture(std::move(picture), 1.0f, {0.0f, 0.0f});
    logDebug("texture_sprite{},{}", texture_sprite.width(), texture_sprite.height());
}

} // namespace kelp::legacy
