/*
 * Draws the scene tree's graphics, and for the screen the overlay above them, into the bound
 * framebuffer. The graphics are collected in order and painted into a stack of shapes, which then
 * moves into the batch as a whole, and the batch issues its draw calls at the end. Captures take
 * the same path into a texture and read it back, so they also replace the counts of the last
 * picture. Each drawing entry point makes the device's context current first.
 */
#include "engine/render/renderer.h"

#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/render/batch_painter.h"
#include "engine/render/camera.h"
#include "engine/render/overlay.h"
#include "engine/scene/scene_tree.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <stdexcept>

namespace kelp {
namespace {

// With this many graphics in view, speed comes before the last bit of sharpness. The gap keeps it from flickering.
constexpr int crowdStart = 500, crowdEnd = 420;

// One picture to be drawn.
struct Shot {
    Rect view;
    int width, height;
    Color background;
    // Only screenShot turns this on.
    bool hasOverlay = false;
};

Shot screenShot() {
    const Camera* camera = Camera::main();
    const Vec2 size = engine().screenSize();
    return {screenView(), int(size.x), int(size.y), camera ? camera->background.withAlpha(1) : Color::black(), true};
}

void makeDeviceCurrent() {
    GraphicsDevice* device = engine().findService<GraphicsDevice>();
    if (!device)
        throw std::logic_error("this game was started without a graphics device");
    device->makeCurrent();
}

void drawOverlayItem(const Overlay::Item& item, float screenHeight, BatchPainter& painter) {
    using Kind = Overlay::Item::Kind;
    constexpr float textSize = 16, smallestTextSize = 9, padding = 3;

    // Flips y: on a screen 720 high, an item at 10 that is 30 high gets its lower edge at 720 - 40
    // = 680.
    const Rect area{item.area.x, screenHeight - item.area.top(), item.area.width, item.area.height};
    painter.useScreenSpace(item.tint);
    if (item.kind != Kind::Label)
        painter.drawSprite({}, area, {}, Color::grey(item.kind == Kind::Button ? 0.35f : 0.0f).withAlpha(0.7f));

    const float alignment = item.kind == Kind::Label ? 0.0f : 0.5f;
    const TextLayout layout =
        TextLayout::fitted(StyledText(item.text), {.size = textSize, .wrapWidth = area.width, .alignment = alignment},
                           area.width, area.height, smallestTextSize);
    const float drop = item.kind == Kind::Button ? (area.height - layout.height) / 2 : padding;
    painter.drawText({.layout = layout,
                      .topLeft = {area.x + (area.width - layout.width) * alignment, area.top() - drop},
                      .characters = int(item.text.size()),
                      .outlineWidth = 1});
}

Picture readFramebuffer(int width, int height) {
    // RGBA rows are whole multiples of four bytes, so GL's default alignment adds no padding.
    return Picture::fromPremultiplied(width, height, [&](std::uint8_t* bytes) {
        glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bytes);
    });
}

} // namespace

class Renderer::Backend {
public:
    void draw(const Shot& shot) {
        const std::span<const PlacedVisual> graphics = order.collect(sceneTree().root(), Visual::Kind::Graphic);
        const auto inView = std::ranges::count_if(
            graphics, [&](const PlacedVisual& placed) { return shot.view.contains(placed.world.origin); });
        // With 450 graphics in view, the answer stays what it was for the last picture.
        isCrowded = inView > (isCrowded ? crowdEnd : crowdStart);

        BatchPainter painter(shapes, textures, {0, 0, float(shot.width), float(shot.height)}, shot.view, !isCrowded);
        for (const PlacedVisual& placed : graphics) {
            // Caught for each graphic, so that one that throws is reported and the rest are still
            // drawn.
            try {
                painter.paint(placed);
            } catch (...) {
                detail::reportCurrentException(describe(placed.visual));
            }
        }
        if (shot.hasOverlay)
            for (const Overlay::Item& item : engine().overlay().items())
                drawOverlayItem(item, float(shot.height), painter);
        // begin empties the batch, so it must come before the shapes move in.
        batch.begin(shot.width, shot.height);
        shapes.moveInto(batch);
        batch.draw(shot.background);
        textures.endFrame();
    }

    Picture capture(const Shot& shot) {
        if (shot.width <= 0 || shot.height <= 0)
            return {};
        const gl::Object target = gl::makeTexture(shot.width, shot.height);
        const gl::Object framebuffer = gl::makeFramebuffer(target);
        draw(shot);
        // The pixels are read before the framebuffer, and then its texture, are deleted.
        return readFramebuffer(shot.width, shot.height);
    }

    DrawOrder order;
    TextureCache textures;
    ShapeStack shapes;
    gl::Batch batch;
    bool isCrowded = false;
};

Renderer::Renderer() {
    // The batch creates a GL buffer as it is constructed, so the context must be current by then.
    makeDeviceCurrent();
    backend_ = std::make_unique<Backend>();
}

// Defined here, where Backend is complete, as unique_ptr needs in order to delete it.
Renderer::~Renderer() = default;

// Deleting a capture's framebuffer has bound the window's again.
void Renderer::drawScreen() {
    makeDeviceCurrent();
    backend_->draw(screenShot());
}

Picture Renderer::captureScreen() {
    makeDeviceCurrent();
    return backend_->capture(screenShot());
}

Picture Renderer::capture(const Rect& view, int width, int height, Color background) {
    makeDeviceCurrent();
    return backend_->capture({view, width, height, background});
}

void Renderer::finish() {
    glFinish();
}

int Renderer::drawCalls() const {
    return backend_->batch.callCount();
}

int Renderer::texturedPixels() const {
    return backend_->batch.texturedPixels();
}

std::size_t Renderer::textureBytes() const {
    return backend_->textures.bytes();
}

} // namespace kelp
