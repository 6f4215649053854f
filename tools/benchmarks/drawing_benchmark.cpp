/*
 * Times whole frames of the engine on a headless device, with 600 moving sprites under 40 labels.
 * drawFrames builds the scene, runs one frame to warm up, and then averages 100 more. The two
 * scenarios differ only in how many labels get new text in each frame: none, which also checks
 * that no needless layouts happen, or all of them.
 */
#include "benchmarks/scenario.h"
#include "engine/assets/assets.h"
#include "engine/assets/atlas_file.h"
#include "engine/engine.h"
#include "engine/render/image.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_tree.h"
#include "engine/text/text.h"
#include "engine/text/text_layout.h"
#include "platform/folders.h"
#include "platform/headless_graphics.h"

#include <fmt/core.h>

namespace kelp {
namespace {

constexpr int spriteCount = 600, labelCount = 40;

// Circles the stage, leaning as it goes.
class Swimmer : public Component {
public:
    // Spreads the swimmers along the path, as they would otherwise move as one pile.
    explicit Swimmer(int index) : phase_(float(index) * 1.7f) {}

private:
    void onStep() override {
        phase_ += 0.01f;
        // The two sines run at different rates, so the path is no simple loop. The centre stays
        // within 290 and 530 of the middle, inside the 640 x 1120 backdrop.
        node().setPosition({290 * std::sin(phase_), 530 * std::sin(phase_ * 0.37f)});
        node().setRotation(15 * std::sin(phase_ * 3));
    }

    float phase_;
};

Sprite water() {
    Picture picture(640, 1120);
    // Green runs from 120 in row 0 to 120 + 1119 / 10 = 231 in the last, so it fits the byte.
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.at(x, y) = {43, std::uint8_t(120 + y / 10), 222, 255};
    return Sprite::fromPicture(std::move(picture));
}

// A frame of the game's own animals over a backdrop, under outlined labels.
void drawFrames(const std::string& name, int changingLabels) {
    Engine game({.assetFolder = assetFolder()});
    // The device and the pack have to be in place before the sprites below are made from them.
    game.provide<GraphicsDevice>(std::make_shared<HeadlessGraphics>());
    assets().openPack("resources");

    Node& root = game.tree().root();
    root.addChild("water").add<Image>(water());
    const AtlasFile animals(assets().pathOf("packs/resources/animals_1.atlas"));
    for (int i = 0; i < spriteCount; ++i) {
        Node& node = root.addChild("animal");
        // The entries are used in turn and start again at the end, so the atlas must have at least
        // one.
        node.add<Image>(Sprite::named(animals.entries()[i % animals.entries().size()].name));
        node.add<Swimmer>(i);
    }
    std::vector<Text*> labels;
    labels.reserve(labelCount);
    for (int i = 0; i < labelCount; ++i) {
        // Four columns and ten rows: label 39 falls in column 3 and row 9, at (233, 490).
        const int column = i % 4;
        const int row = i / 4;
        labels.push_back(&root.addChild("label", {float(column * 155 - 232), float(row * 110 - 500)}, {150, 40})
                              .add<Text>("123.45<color=#FCEE21>K</color>/s", TextStyle{.outlineWidth = 3}));
    }

    Renderer& renderer = game.service<Renderer>();
    const auto frame = [&] {
        // The text changes before the step and the drawing, so its cost falls in the frame being
        // timed. Adding i keeps the labels of one frame different from each other.
        for (int i = 0; i < changingLabels; ++i)
            labels[i]->setText(fmt::format("{}<color=#FCEE21>K</color>/s", game.frame() * 7 + i));
        game.step();
        renderer.drawScreen();
        renderer.finish();
    };
    // Left out of the figures, as the first frame also pays for work that is done once, such as
    // the first layout of each label.
    frame();
    const std::uint64_t layoutsBefore = TextLayout::count();
    constexpr int frames = 100;
    const double cpuBefore = cpuMilliseconds();
    const double mean = millisecondsEach(frames, frame);
    report(name, budget::frame, mean,
           fmt::format("CPU {:.1f} ms; {} calls", (cpuMilliseconds() - cpuBefore) / frames, renderer.drawCalls()));
    // This is the total over the 100 frames, not a mean, so a single stray layout shows up.
    if (changingLabels == 0)
        report(name, budget::layouts, double(TextLayout::count() - layoutsBefore));
}

const Scenario scenarios[] = {
    {"engine: 600 sprites, 40 labels", [](const std::string& name) { drawFrames(name, 0); }},
    {"engine: the labels changing", [](const std::string& name) { drawFrames(name, labelCount); }},
};

} // namespace
} // namespace kelp
