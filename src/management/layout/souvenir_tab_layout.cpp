/*
 * Builds the souvenirs tab: a scrolling list whose rows hold three cards each, and a header with
 * two hint lines. The list keeps a template that builds the cards of a row through
 * OmiyageItem::build, which in turn gets its picture from SouvenirView::build.
 * OmiyageTabObj::build finally stores the tab and its header in the window.
 */
#include "management/souvenir_tab.h"

#include "floor/stage1.h"
#include "management/layout/window_metrics.h"
#include "management/management_window.h"
#include "ui/price_tag.h"
#include "ui/widgets.h"

namespace kelp {

using namespace window_metrics;
using ui::Font;

// Adds the shadow before the picture so that it lies beneath. The shadow gets no size here, and
// box is only passed on in the view, not applied to the picture.
SouvenirView SouvenirView::build(Node& parent, Vec2 at, Vec2 box) {
    Node& base = parent.addChild("CharaImageBase", at);
    Node& shadow = ui::panel(base, "Shadow", "ui_circle", {}, {}, palette::navy.withAlpha(0.16f)).node();
    return {base, ui::picture(base, "CharaImage", ""), shadow, box};
}

OmiyageItem& OmiyageItem::build(Node& parent, Vec2 at, Handle<stage1> st1) {
    // The child count keeps names apart: in a row without children the cards become Card0, Card1
    // and Card2.
    Node& card = parent.addChild(fmt::format("Card{}", parent.childCount()), at);
    auto& item = card.add<OmiyageItem>();
    item.st1 = std::move(st1);
    item.Base = ui::picture(card, "Base", "souvenir_card").node();
    item.Base2 = ui::picture(card, "Base2", "souvenir_card_plan").node();
    item.TitleText = ui::label(card, "TitleText", "", {0, 111}, {176, 50}, Font(19));
    item.view = SouvenirView::build(card, {}, {124, 84});

    item.AbiObj = ui::plate(card, "AbiObj", {0, -42}, {140, 30}, palette::deepBlue).node();
    item.AbiText = ui::label(*item.AbiObj, "AbiText", "", {}, {126, 26}, Font(18, palette::lemon));

    // The lock, the develop button and the texts of RelObj share the foot of the card, at about y
    // -100, so they are meant to be shown in turn.
    item.LockObj = card.addChild("LockObj", {0, -101});
    ui::picture(*item.LockObj, "Lock", "icon_lock", {-62, 0}, 0.85f);
    ui::label(*item.LockObj, "Hint", "Meet a new\nanimal first", {22, 0}, {120, 48}, Font(17, palette::slate));

    Node& button = ui::button(card, "DevButton", "", {0, -100}, {174, 70});
    ui::label(button, "Caption", "Develop", {0, 18}, {140, 24}, Font(17));
    ui::picture(button, "Coin", "icon_coin", {-60, -8}, 0.6f);
    // The price tag sits on the button's own node and writes to the label passed in, so DevButton
    // serves both as button and as price.
    item.DevButton = button.add<PriceTag>(ui::label(button, "DevCostText", "", {16, -8}, {116, 30}, Font(23)));

    item.RelObj = card.addChild("RelObj");
    item.ExpText = ui::label(*item.RelObj, "ExpText", "", {0, -99}, {172, 72}, Font(16, palette::slate).wrapped());
    item.FavButton = ui::pictureButton(*item.RelObj, "FavButton", "souvenir_favourite_off", {69, 63});
    // Lies on the unlit star as its child, so showing or hiding this one node switches the look.
    item.FabButton_OnImg = ui::picture(*item.FavButton, "On", "souvenir_favourite_on").node();
    return item;
}

OmiyageTabObj& OmiyageTabObj::build(Node& parent, UpGradeWindowMng& window, stage1& st1) {
    Node& root = parent.addChild("SouvenirsTab");
    auto& tab = root.add<OmiyageTabObj>();
    // The handle is captured by value because the st1 reference ends with this call, while the
    // list keeps the template. The list is 302 + 432 = 734 high at first, room for about two and a
    // half rows.
    tab.iScroll = addTabList(root, "Souvenirs", 296, [scene = Handle<stage1>(st1)](Node& row) {
        // Braces are evaluated from left to right, so the cards are created, and numbered, in the
        // order in which they stand.
        row.add<OmiyageLineItem>().items = {OmiyageItem::build(row, {-201, 0}, scene),
                                            OmiyageItem::build(row, {0, 0}, scene),
                                            OmiyageItem::build(row, {201, 0}, scene)};
    });
    tab.iScroll->instantateItemCount = 6;

    Node& header = root.addChild("Header", {0, bandY});
    Node& plate = ui::plate(header, "Hint", {0, 1}, {rowWidth, 62}, palette::navy).node();
    ui::picture(plate, "Gift", "管理画面_タブ_お土産", {-260, 0}, 0.9f);
    ui::label(plate, "First", "Every souvenir raises your sales for good.", {26, 12}, {520, 28},
              Font(21, palette::white));
    ui::label(plate, "Second", "Star up to four to show them by the entrance.", {26, -14}, {520, 24},
              Font(17, palette::sky));

    // The header is a child of the tab's root and still goes with it when the root is hidden.
    window.omiyageTab_Header = header;
    window.omiyageTab = tab;
    return tab;
}

} // namespace kelp
