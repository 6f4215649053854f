/*
 * Builds the gift shop: two racks, one at each side of the entrance, and a balloon arch that
 * starts hidden.
 */
#include "management/souvenir_rack.h"

#include "ui/widgets.h"

namespace kelp {

// Its origin is at its foot.
MiyageRack& MiyageRack::build(Node& parent, Vec2 at) {
    Node& stall = ui::picture(parent, "Rack", "souvenir_rack", at).node();
    auto& rack = stall.add<MiyageRack>();
    // Each pass adds one column, so the same index in both lists means the same x.
    for (const float x : {-54.0f, 0.0f, 54.0f}) {
        rack.Rack1Items.emplace_back(ui::picture(stall.addChild("Place", {x, 73}), "Item", ""));
        rack.Rack2Items.emplace_back(ui::picture(stall.addChild("Place", {x, 22}), "Item", ""));
    }
    return rack;
}

MiyageRackManager& MiyageRackManager::build(Node& entrance) {
    Node& root = entrance.addChild("GiftShop");
    auto& shop = root.add<MiyageRackManager>();
    shop.Racks = {MiyageRack::build(root, {-190, -300}), MiyageRack::build(root, {190, -300})};

    Image& arch = ui::picture(root, "BalloonArch", "オブジェ16");
    // Puts the sprite's lower edge at -330, whatever its height: a rect bottom of -50 gives a node
    // y of -280.
    arch.node().setY(-330 - arch.sprite().rect().bottom());
    // Visitors pass under it.
    arch.node().setSorting(layer::Coins, -1);
    arch.node().hide();
    shop.Objes = {arch.node()};
    return shop;
}

} // namespace kelp
