/*
 * Builds the row of small debug buttons with the skip counter at its right end, and fills the
 * handles that TestUI's onWake binds to their actions.
 */
#include "presentation/balancing_overlay.h"

#include "floor/stage1.h"
#include "ui/widgets.h"

namespace kelp {

// On both sides of the banner, where it covers nothing of the game.
TestUI& TestUI::build(Node& parent, stage1& st1) {
    const Template row = [&](Node& root) {
        root.setY(-532);
        auto& overlay = root.add<TestUI>();
        // Keys are 49 wide and their neighbours sit 52 apart, which leaves a gap of 3. The space
        // between -188 and 188 is kept free for the banner.
        const auto button = [&](const char* name, const char* caption, float x) -> Node& {
            Node& key = ui::plate(root, name, {x, 0}, {49, 46}, palette::slate).node();
            ui::label(key, "Label", caption, {}, {45, 30}, ui::Font(16, palette::white));
            return key;
        };
        overlay.Houchi2HButton = button("Houchi2HButton", "+2h", -292);
        overlay.SmoneyButton = button("SmoneyButton", "Log", -240);
        overlay.RewardButton = button("RewardButton", "Drop", -188);
        overlay.InterButton = button("InterButton", "Ad", 188);
        overlay.TestFButton = button("TestFButton", "Fish", 240);
        overlay.TestCountText = ui::label(root, "TestCountText", "", {292, 0}, {50, 30}, ui::Font(16, palette::sky));
        overlay.st1Obj = st1;
    };
    return parent.instantiate("TestUI", row).get<TestUI>();
}

} // namespace kelp
