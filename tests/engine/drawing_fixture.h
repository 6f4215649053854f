#pragma once

#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_tree.h"
#include "platform/headless_graphics.h"
#include "support/temporary_home.h"

#include <gmock/gmock.h>

namespace kelp {

inline void PrintTo(const Pixel& pixel, std::ostream* out) {
    *out << fmt::format("({}, {}, {}, {})", pixel.r, pixel.g, pixel.b, pixel.a);
}

// A game with a stage of 200 x 200 units on as many pixels, and nothing on it.
class DrawingFixture : public testing::Test {
protected:
    static constexpr Pixel black{0, 0, 0, 255}, white{255, 255, 255, 255};
    static constexpr Pixel red{255, 0, 0, 255}, green{0, 255, 0, 255}, blue{0, 0, 255, 255};

    DrawingFixture() { game.provide<GraphicsDevice>(std::make_shared<HeadlessGraphics>()); }
    ~DrawingFixture() override { EXPECT_THAT(takeFailures(), testing::IsEmpty()); }

    Node& root() { return game.tree().root(); }
    Renderer& renderer() { return game.service<Renderer>(); }
    void draw() { screen = renderer().captureScreen(); }
    // The pixel above and to the right of a point on the stage.
    Pixel at(int x, int y) const { return screen.at(x + screen.width() / 2, y + screen.height() / 2); }

    TemporaryHome home;
    Engine game{{.assetFolder = home.path(), .stageSize = {200, 200}, .screenSize = {200, 200}}};
    Picture screen;
};

} // namespace kelp
