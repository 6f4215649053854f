/*
 * Lays out the completion window: a clipped tank with two rows for the animals, the letter with
 * its six text lines, and the buttons. The texts start empty and the rows bare; CompPop fills both
 * at run time.
 */
#include "presentation/completion_pop.h"

#include "engine/render/masks.h"
#include "presentation/fish_image.h"
#include "presentation/share_pops.h"
#include "ui/pop_layout.h"

namespace kelp {

FishImage& CompPop::addMarcher(Node& row) {
    Node& node = row.addChild("Marcher");
    Image& image = ui::picture(node, "Image", "", {}, 1.35f);
    // The bobbing acts on the child picture, while the parade moves and mirrors the parent, so
    // neither overwrites the other's position. The random value keeps the animals from bobbing in
    // step.
    ui::keepBobbing(image.node(), {0, 10}, randomFloat(1.8f, 2.6f));
    auto& fish = node.add<FishImage>();
    fish.image = image;
    return fish;
}

CompPop& CompPop::build(Node& parent) {
    auto& pop = ui::addPop<CompPop>(parent, "CompPop", palette::navy);
    Node& body = *pop.PopItems;
    // The tank reaches 430 to either side, and the parade wraps at 600, so an animal jumps across
    // 170 beyond the visible edge.
    Node& tank = body.addChild("Tank", {}, {860, 1500});
    tank.add<Clip>();
    ui::picture(tank, "Sea", "completion_sea");
    pop.FishArea1 = tank.addChild("FishArea1", {0, 246});
    pop.FishArea2 = tank.addChild("FishArea2", {0, -300});

    Node& ribbon = ui::picture(body, "Ribbon", "completion_ribbon", {0, 420}).node();
    ui::label(ribbon, "Label", "Collection complete!", {0, -22}, {400, 56}, ui::Font::outlined(38));
    for (const Vec2 at : {Vec2{-250, 490}, Vec2{-130, 510}, Vec2{150, 516}, Vec2{262, 476}})
        ui::keepPulsing(ui::picture(body, "Sparkle", "ui_sparkle", at, 0.7f).node(), 1.7f, 1.5f + at.x / 900);

    ui::panel(body, "Letter", "ui_window", {0, -28}, {596, 380});
    for (std::size_t i = 0; i + 1 < lineCount; ++i) {
        // The thanks stand at 114, 70, 26 and -18; the first line of farewell drops to -86 to set
        // it apart. The last line is made below, in a larger font.
        const float y = i < 4 ? 114 - 44 * static_cast<float>(i) : -86;
        pop.AnimeTexts[i] = ui::label(body, "AnimeText", "", {0, y}, {550, 42}, ui::Font(26));
    }
    pop.AnimeTexts.back() =
        ui::label(body, "AnimeText", "", {0, -148}, {400, 74}, ui::Font::outlined(54, palette::teal));
    ui::picture(body, "Guide", "ui_guide", {-226, -148}, 0.85f);
    ui::picture(body, "Trophy", "hud_trophy", {226, -148}, 1.9f);

    pop.UIs = body.addChild("UIs", {0, -446});
    pop.CloseButton = ui::button(*pop.UIs, "CloseButton", "Close", {-136, 0}, {240, 80}, ui::ButtonColor::Cream);
    pop.ShareButton =
        ui::iconButton(*pop.UIs, "ShareButton", "icon_share", "Share", {136, 0}, {240, 80}, ui::ButtonColor::Yellow);

    pop.sharePop = SharePop::build(parent);
    pop.sharePop->LowerUI = pop.UIs;
    return pop;
}

} // namespace kelp
