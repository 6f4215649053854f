/*
 * Builds the node trees of two pops, one for a new animal and one for the golden boot's find, each
 * with a share pop of its own. The helpers each add one block or page and store its nodes in the
 * pop's handles, through which the pop's code later animates and fills them. Nodes that move or
 * fade as one are grouped under a parent, so regrouping them changes the animations too.
 */
#include "fishing/found_object_pop.h"
#include "fishing/new_catch_pop.h"
#include "fishing/share_pops.h"
#include "ui/confetti.h"
#include "ui/pop_layout.h"

namespace kelp {

namespace {

using ui::Font;

constexpr Vec2 sharePreview{480, 320};

// The animal appears twice, in separate branches: as ink under Gyotaku and in its own colours
// under the table. Each can then be moved or hidden without the other.
void addSheet(NewGetPop& pop, Node& body) {
    Node& set = body.addChild("ItemSet");
    pop.ItemSet = set;
    Image& rays = ui::picture(set, "Shuchusen", "ui_rays", {}, 4.6f);
    rays.setColor(palette::teal);
    pop.Shuchusen = rays.node();
    pop.Gyotaku = ui::picture(set, "Gyotaku", "print_sheet").node();

    // Enlarged, so that the animal's hop takes it right off the screen.
    Node& table = set.addChild("Table");
    table.setScale(1.5f);
    Node& ink = pop.Gyotaku->addChild("Ink");
    // Copies the table's 1.5, so that the print and the animal are enlarged alike. It has to
    // follow the table's setScale.
    ink.setScale(table.scale());
    pop.NewItem_B = ui::picture(ink, "NewItem_B", "");
    pop.NewItem_B->material = Material::Grey;
    // The colour is NewSharePop's own constant, so changing it there changes this print as well.
    pop.NewItem_B->setColor(NewSharePop::printInk);
    // Specks in the paper's colour, where the ink did not take.
    ui::picture(*pop.Gyotaku, "Grain", "print_grain");
    pop.Hamon = ui::picture(table, "Hamon", "print_ripple").node();
    pop.NewItem = table.addChild("NewItem", {}, {240, 146});
    // An extra level between the node and its picture: a movement of NewItem and one of
    // NewItem_Sub add up instead of overwriting each other.
    pop.NewItem_Sub = pop.NewItem->addChild("NewItem_Sub");
    pop.NewItem_Img = ui::picture(*pop.NewItem_Sub, "NewItem_Img", "");
}

void addDetails(NewGetPop& pop, Node& body) {
    // Reaches down to -92 - 186 = -278. The row of buttons below is centred at -338 and 74 high,
    // so it starts at -301 and leaves a gap of 23.
    Node& details = ui::panel(body, "Details", "ui_window", {0, -92}, {596, 372}).node();
    pop.Details = details;
    pop.RankMark = ui::picture(details, "RankMark", "", {-214, 112}, 1.15f);
    pop.Details_NameText = ui::label(details, "NameText", "", {62, 130}, {412, 52}, Font(38));
    pop.EngNameText = ui::label(details, "EngNameText", "", {62, 88}, {412, 32}, Font(22, palette::slate));
    pop.DetailText = ui::label(details, "DetailText", "", {0, -12}, {540, 120}, Font(25).wrapped());
    Node& income = ui::plate(details, "Income", {0, -124}, {528, 66}, palette::foam).node();
    ui::label(income, "Caption", "Sales", {-164, 0}, {150, 40}, Font(26, palette::slate).left());
    ui::picture(income, "Coin", "icon_coin", {10, 0});
    // Right-aligned in a box from 38 to 242, so a longer amount grows left towards the coin at 10,
    // while its end stays 22 inside the plate.
    pop.Details_PerSText = ui::label(income, "PerSText", "", {140, 0}, {204, 46}, Font(34).right());
}

void addFind(ObjeGetPop& pop, Node& parent, Vec2 at) {
    Image& image = ui::picture(parent, "Picture", "", at);
    // SetObjeIndex reads this size to fit the sprite, so it must be set before the find is chosen.
    // Being listed in ObjeImages is what gets the picture filled at all.
    image.node().setSize({300, 180});
    pop.ObjeImages.emplace_back(image);
}

void addBootPage(ObjeGetPop& pop) {
    Node& page = pop.PopItems->addChild("Items1");
    pop.Items1 = page;
    pop.ObjeImage1 = page.addChild("ObjeImage1");
    addFind(pop, *pop.ObjeImage1, {0, 60});
    // Glow and picture hang under one node, so shakeBoot squashes, shifts and fades them together.
    pop.Boots = page.addChild("Boots");
    ui::picture(*pop.Boots, "Glow", "ui_glow", {}, 2.0f).setColor(palette::teal.withAlpha(0.7f));
    ui::picture(*pop.Boots, "Picture", "golden_boot_large", {}, 1.2f);
}

void addFindPage(ObjeGetPop& pop) {
    Node& page = pop.PopItems->addChild("Items2");
    pop.Items2 = page;
    ui::panel(page, "Window", "ui_window", {0, 14}, {580, 740});
    // Gets no height here, and neither does ObjePos below: presentFind sets both at every showing.
    pop.BootsIllust = page.addChild("BootsIllust");
    ui::keepSpinning(ui::picture(*pop.BootsIllust, "Rays", "ui_rays", {}, 0.9f).node(), 16);
    ui::picture(*pop.BootsIllust, "Picture", "golden_boot_large", {}, 0.56f);
    // The three text sets are separate nodes because presentFind fades them in at different times:
    // 4.20, 4.80 and 6.83.
    pop.TextSet1 = ui::label(page, "TextSet1", "You raised the Golden Boot!", {0, 292}, {520, 46}, Font(32)).node();
    pop.TextSet2 =
        ui::label(page, "TextSet2", "And look what was inside...", {0, 250}, {520, 36}, Font(24, palette::slate))
            .node();
    pop.BGBase = ui::showcase(page, "BGBase", {0, 90}, {520, 260});
    pop.ObjePos = page.addChild("ObjePos");
    // presentFind lets ObjePos come to rest at y 40; with this offset of 50 the find ends at 90,
    // the centre of the showcase.
    addFind(pop, *pop.ObjePos, {0, 50});

    pop.TextSet3 = page.addChild("TextSet3");
    pop.NameText1 = ui::label(*pop.TextSet3, "NameText1", "", {0, -86}, {520, 50}, Font(36));
    pop.ExpText = ui::label(*pop.TextSet3, "ExpText", "", {0, -166}, {520, 96}, Font(25, palette::slate).wrapped());
    // Holds both buttons, so hiding this one node keeps them both away until presentFind shows it.
    pop.UIs = page.addChild("UIs", {0, -284});
    pop.ShareButton = ui::iconButton(*pop.UIs, "ShareButton", "icon_share", "Share", {-134, 0}, {240, 74});
    pop.CloseButton1 = ui::button(*pop.UIs, "CloseButton1", "Next", {134, 0}, {240, 74});
}

void addPlacedPage(ObjeGetPop& pop) {
    Node& page = pop.PopItems->addChild("Items3");
    pop.Items3 = page;
    ui::panel(page, "Window", "ui_window", {}, {580, 580});
    ui::titlePill(page, "A new exhibit!", {0, 290});
    addFind(pop, ui::picture(page, "Hall", "find_in_the_hall", {0, 98}).node(), {0, 4});
    pop.NameText2 = ui::label(page, "NameText2", "", {0, -82}, {520, 44}, Font(30));
    // Second half of a sentence that NameText2 begins, such as "The Anchor has". Rewording one
    // means rewording the other.
    ui::label(page, "Placed", "been put on show in your aquarium!", {0, -124}, {520, 40}, Font(26));
    pop.CloseButton2 = ui::button(page, "CloseButton2", "OK", {0, -214}, {260, 74});
}

} // namespace

NewGetPop& NewGetPop::build(Node& parent) {
    auto& pop = ui::addPop<NewGetPop>(parent, "NewGetPop", Color::hex(0x17408F));
    Node& body = *pop.PopItems;
    addSheet(pop, body);
    pop.confetti = Confetti::build(body, {0, 300});
    pop.Title = ui::titleRibbon(body, "New animal!", {0, 484});
    addDetails(pop, body);

    Node& stamp = ui::picture(body, "Hanko", "new_stamp", {212, 180}).node();
    ui::label(stamp, "Label", "NEW", {0, -2}, {92, 46}, Font(36, palette::white));
    // Turns the label too, as it is a child of the stamp.
    stamp.setRotation(14);
    pop.Hanko = stamp;

    Node& buttons = body.addChild("SubUI", {0, -338});
    pop.SubUI = buttons;
    pop.GyotakuButton = ui::iconButton(buttons, "GyotakuButton", "icon_print", "Fish print", {-152, 0}, {290, 74});
    pop.ShareButton = ui::iconButton(buttons, "ShareButton", "icon_share", "Share", {152, 0}, {290, 74});
    // Placed relative to SubUI: -338 - 98 puts it at -436 in the body.
    pop.CloseButton = ui::button(buttons, "CloseButton", "OK", {0, -98}, {340, 88});

    // Built under `parent` and not inside the pop, so fading or scaling the pop's own nodes leaves
    // it alone.
    pop.sharePop = ui::addSharePop<NewSharePop>(parent, "NewSharePop", sharePreview);
    return pop;
}

ObjeGetPop& ObjeGetPop::build(Node& parent) {
    auto& pop = ui::addPop<ObjeGetPop>(parent, "ObjeGetPop", palette::navy.withAlpha(0.9f));
    // The order of these three calls is the order of ObjeImages; OnShareButton takes the first,
    // which is the boot page's.
    addBootPage(pop);
    addFindPage(pop);
    addPlacedPage(pop);
    pop.sharePop = ui::addSharePop<ObjeSharePop>(parent, "ObjeSharePop", sharePreview);
    return pop;
}

} // namespace kelp
