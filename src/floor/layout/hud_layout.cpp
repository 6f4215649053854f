/*
 * Builds the HUD over the floor: an upper part with money, counters and round buttons, and a lower
 * part with the upgrade strip and the larger buttons. What belongs to the normal view hangs under
 * ShowOffObj and what belongs to a show under ShowOnObj, so that either can be switched whole.
 * Many handles are stored both in BaseUIManager and in stage1, and both then refer to the same
 * node. Within a parent, later children lie over earlier ones, so the order of the calls decides
 * what covers what and which node receives a tap.
 */
#include "floor/hud.h"

#include "engine/render/masks.h"
#include "floor/attention_marks.h"
#include "floor/fever_label.h"
#include "floor/stage1.h"
#include "frame/main_engine.h"
#include "management/levelling_strip.h"
#include "ui/widgets.h"

namespace kelp {

namespace {

using ui::Font;

// The round buttons stand in the side aisles, clear of the widest tank.
constexpr float aisleX = 280.0f;
constexpr Vec2 markPlace{23, 25};
// The centre of the upper row: its counters stand 21 above and below this height.
constexpr float upperRowY = 511.0f;
constexpr float lowerRowY = -452.0f;

// A navy band from a wavy edge to beyond the window's top (`side` 1) or bottom (-1). It stops touches.
void addBand(Node& parent, float edgeY, float side) {
    constexpr float depth = 800.0f;
    const float width = ui::wholeScreen.x;
    // Centred 8 short of the edge and 20 high, the wave overlaps the band by 2, which leaves no
    // seam. With the edge at 468 it runs from 450 to 470. Scaling by the side turns the crest
    // towards the floor at either end.
    Image& wave = ui::panel(parent, "Wave", "hud_wave", {0, edgeY - side * 8}, {3200, 20});
    wave.mode = Image::Mode::Tile;
    wave.node().setScaleY(side);
    Node& band = ui::cover(parent, "Band", palette::navy);
    // Half the depth beyond the edge, so the band begins exactly there: for 468 the centre is 868
    // and the band reaches from 468 to 1268. For -397 with side -1 it runs down to -1197.
    band.setPosition({0, edgeY + side * depth / 2});
    band.setSize({width, depth});
}

Node& roundButton(Node& parent, std::string name, std::string_view icon, std::string caption, Vec2 at) {
    Node& button = ui::pictureButton(parent, std::move(name), "hud_disc", at);
    ui::picture(button, "Icon", icon, {0, 5});
    // addCapsuleButton looks this node up by the name "Tag", so the two must be renamed together.
    Node& tag = ui::plate(button, "Tag", {0, -31}, {76, 24}, palette::navy).node();
    ui::label(tag, "Label", std::move(caption), {0, 1}, {68, 24}, Font(16, palette::white));
    return button;
}

Node& bigButton(Node& parent, std::string name, std::string_view icon, std::string caption, Vec2 at,
                ui::ButtonColor color) {
    // The button gets an empty caption of its own because the label is drawn lower down, leaving
    // room for the icon.
    Node& button = ui::button(parent, std::move(name), "", at, {146, 96}, color);
    ui::picture(button, "Icon", icon, {0, 14}, 0.86f);
    ui::label(button, "Label", std::move(caption), {0, -22}, {126, 32}, Font::outlined(23));
    return button;
}

Node& hiddenBadge(Node& parent, std::string name, Vec2 at) {
    Node& badge = ui::badge(parent, std::move(name), at);
    badge.setScale(0.85f);
    badge.hide();
    return badge;
}

Text& counter(Node& parent, std::string name, std::string_view icon, Vec2 at, float width) {
    Node& pill = ui::plate(parent, std::move(name), at, {width, 36}, palette::deepBlue).node();
    // The icon's centre keeps 20 from the left end, whatever the width. The text takes the rest
    // and ends 9 short of the right end: a pill of 174 has 128 for its text, one of 84 has 38.
    // Widths up to 100 get the smaller font.
    ui::fitPicture(ui::picture(pill, "Icon", "", {-width / 2 + 20, 0}), Sprite::named(icon), {30, 30});
    return ui::label(pill, "MoneyText", "", {14, 0}, {width - 46, 30},
                     Font(width > 100 ? 22 : 19, palette::white).right());
}

// The coins of coin_arrival.anim land on this panel's coin.
void addMoneyPanel(BaseUIManager& hud, stage1& st1) {
    // A child of UpperUI itself, so the money stays in view when ShowOffObj is hidden.
    Node& panel = ui::plate(*hud.UpperUI, "MainMoneyObj", {16, upperRowY}, {292, 78}, palette::deepBlue).node();
    // The coin's centre is at x 16 - 108 = -92 and y 511. Moving the panel or the coin means
    // changing the animation's end point as well.
    ui::picture(panel, "Coin", "icon_coin", {-108, 0}, 1.15f);
    st1.MainMoneyDisplay_MoneyText =
        ui::label(panel, "MoneyText", "", {32, 14}, {204, 44}, Font(36, palette::white).left());
    ui::label(panel, "Caption", "per sec", {-34, -22}, {72, 26}, Font(17, palette::mist).left());
    st1.MainMoneyDisplay_PerSText =
        ui::label(panel, "PerSText", "", {68, -21}, {132, 26}, Font(20, palette::sky).left());
    hud.MainMoneyObj = panel;
}

void addUpperButtons(BaseUIManager& hud, stage1& st1) {
    Node& layer = hud.UpperUI->addChild("ShowOffObj");
    hud.ShowOffObj = layer;
    addBand(layer, 468, 1);
    // The three pills form a block: the wide one spans x -312 to -138, and the two of 84 below it
    // span -312 to -228 and -222 to -138, with a gap of 6 between them.
    st1.SubMoneyDisplay_MoneyText = counter(layer, "SubMoneyDisplay", "icon_heart", {-225, upperRowY + 21}, 174);
    st1.ChicketDisplay_MoneyText = counter(layer, "ChicketDisplay", "icon_ticket", {-270, upperRowY - 21}, 84);
    st1.DiaDisplay_MoneyText = counter(layer, "DiaDisplay", "icon_gem", {-180, upperRowY - 21}, 84);

    st1.AchievementButton = hud.AchievementButton =
        ui::iconButton(layer, "AchievementButton", "hud_trophy", "", {206, upperRowY - 2}, {66, 68});
    st1.SettingButton = hud.SettingButton =
        ui::iconButton(layer, "SettingButton", "hud_gear", "", {279, upperRowY - 2}, {66, 68});
    hud.AchButton_Amark = hiddenBadge(*hud.AchievementButton, "AchButton_Amark", {24, 29});

    st1.shareButton = hud.CameraButton = roundButton(layer, "shareButton", "hud_camera", "Photo", {aisleX, 412});
    st1.JishaButton = hud.JishaButton = roundButton(layer, "JishaButton", "hud_signpost", "More", {aisleX, 324});
    st1.AcceButton = hud.AcceButton = roundButton(layer, "AcceButton", "hud_coral", "Decor", {-aisleX, 412});
    hud.AcceAMark = hiddenBadge(*hud.AcceButton, "AcceAMark", markPlace);
    // The badge is a child of the button, so it stays unseen while the button is hidden, even if
    // it is switched on itself.
    hud.AcceButton->hide();
}

void addShowLayer(BaseUIManager& hud, stage1& st1) {
    hud.ShowOnObj = hud.UpperUI->addChild("ShowOnObj");
    hud.ShowOnObj->hide();
    // Below the tank, where no heart comes.
    st1.ShowListButton = roundButton(*hud.ShowOnObj, "ManageInShow", "hud_clipboard", "Manage", {aisleX, -504});
    Node& root = hud.ShowOnObj->addChild("FiverAnime", {240, upperRowY - 8});
    // Hidden apart from ShowOnObj, so the fever label appears only when both nodes are shown.
    root.hide();
    auto& fever = root.add<FiverAnime>();
    fever.AnimeObj2 = ui::picture(root, "Plate", "hud_fever").node();
    ui::label(*fever.AnimeObj2, "Caption", "FEVER", {0, 18}, {90, 22}, Font::outlined(16, palette::lemon));
    fever.PerText = ui::label(*fever.AnimeObj2, "PerText", "", {0, -8}, {96, 40}, Font::outlined(32));
    fever.AnimeObj = root.addChild("Rise");
    ui::label(*fever.AnimeObj, "Label", "UP!", {-112, -22}, {64, 34}, Font::outlined(26, palette::lemon));
    hud.fiverAnime = fever;
}

// A shade as tall as its bar's travel, which sinks out of the button while the mini machine refills.
void addCapsuleButton(BaseUIManager& hud, stage1& st1) {
    Node& button = roundButton(*hud.LowerUI, "GachaButton", "hud_capsule", "Capsule", {aisleX, -326});
    Node& gauge = button.addChild("GachaGuage", {}, {77, 77});
    // Lengths inside the gauge shrink by 62/77: the mask becomes 62 wide, and the bar's 79 becomes
    // about 63.6. The bar is thus slightly taller than the circle and leaves no sliver at the rim
    // when it fills it.
    gauge.setScale(62.0f / 77);
    gauge.add<SpriteMask>(Sprite::named("ui_circle"));
    gauge.hide();
    st1.GachaGuage_Bar = ui::rectangle(gauge, "Bar", {}, {77, 79}, palette::navy.withAlpha(0.65f)).node();
    // The gauge was added after the caption tag and would shade it. The badge and the ticket come
    // later still and lie over both.
    button.at("Tag").moveToFront();
    hud.GachaButton_Mini = hiddenBadge(button, "GachaButton_Mini", {22, 25});
    hud.GachaButton_DX = ui::picture(button, "GachaButton_DX", "icon_ticket", {-22, 27}, 0.66f).node();
    hud.GachaButton_DX->setRotation(14);
    ui::keepPulsing(*hud.GachaButton_DX, 1.15f, 1.4f);
    st1.GachaButton = button;
    st1.GachaGuage = gauge;
}

// The cover lies beside the button, not in it, so that it swallows the tap.
void addBusButton(BaseUIManager& hud, stage1& st1) {
    const Vec2 at{-aisleX, -326};
    st1.BusButton = roundButton(*hud.LowerUI, "BusButton", "hud_bus", "Bus", at);
    // Has the same centre as the button and is added after it, so it takes the tap first. The two
    // must move together.
    Node& cover = ui::touchArea(*hud.LowerUI, "Bus_WaitItem", at, {72, 72});
    ui::picture(cover, "Shade", "hud_disc_shade");
    hud.BusTimeText = ui::label(cover, "BusTimeText", "", {0, 2}, {60, 26}, Font::outlined(18));
    hud.Bus_WaitItem = cover;
}

// Weed along the window's bottom edge, which in a tall window lies well below the buttons.
class Seabed : public Component {
public:
    static void build(Node& parent) {
        Image& image = ui::panel(parent, "Seabed", "hud_seabed", {}, {3200, height});
        image.mode = Image::Mode::Tile;
        image.node().add<Seabed>();
    }

protected:
    // Centres the strip so that its lower edge lies 1 below the window's. At a display height of
    // 1200 this gives (96 - 1200) / 2 - 1 = -553, so the strip runs from -601 to -505. Setting it
    // on each step makes it follow a change in the window's height, and a position set elsewhere
    // would be overwritten.
    void onStep() override { node().setWorldPosition({0, (height - MainEngine::Instance().displayHeight) / 2 - 1}); }

private:
    static constexpr float height = 96.0f;
};

void addLowerBand(BaseUIManager& hud, stage1& st1) {
    Node& lower = *hud.LowerUI;
    addBand(lower, -397, -1);
    // Built straight after the band, so the weed lies over the navy but behind the buttons.
    Seabed::build(lower);

    Node& fishing =
        bigButton(lower, "FishingButton", "hud_fishing", "Fishing", {-233, lowerRowY}, ui::ButtonColor::Teal);
    st1.FishingButton = fishing;
    hud.FB_Info = ui::card(fishing, "FB_Info", {21, 61}, {188, 28}, palette::foam).node();
    ui::label(*hud.FB_Info, "Caption", "Next spot", {-45, 1}, {80, 22}, Font(16, palette::slate));
    hud.FB_Info_MoneyText = ui::label(*hud.FB_Info, "MoneyText", "", {43, 1}, {84, 24}, Font(18));
    hud.FishingButton_Amark = hiddenBadge(fishing, "FishingButton_Amark", {62, 28});

    hud.StripPlace = lower.addChild("StripPlace", {0, lowerRowY}, {296, 96});
    hud.upGradeUI = UpGradeUI::build(*hud.StripPlace);
    // Lies over the upgrade strip at the same place and width, and is shown in its stead once
    // nothing is left to upgrade.
    hud.UGMaxCover = ui::plate(lower, "UGMaxCover", {0, lowerRowY}, {296, 92}, palette::deepBlue).node();
    ui::picture(*hud.UGMaxCover, "Star", "icon_star", {-104, 0}, 1.15f);
    ui::label(*hud.UGMaxCover, "Label", "Every animal is\nat its top level!", {32, 0}, {200, 70},
              Font(22, palette::white));
    hud.UGMaxCover->hide();

    // The place is lowered by listButtonY and the button raised by it again, so the button rests
    // at lowerRowY whatever that constant is. With 40, for instance, the place would be at -492
    // and the button back at -452. Code that moves the button can then use listButtonY as its
    // resting height within this parent.
    Node& listPlace = lower.addChild("ListPlace", {233, lowerRowY - BaseUIManager::listButtonY});
    st1.ListButton = hud.ListButton = bigButton(listPlace, "ListButton", "hud_clipboard", "Manage",
                                                {0, BaseUIManager::listButtonY}, ui::ButtonColor::Coral);
    AttentionMarkMS::build(*hud.ListButton, {54, 36});

    addBusButton(hud, st1);
    addCapsuleButton(hud, st1);
    st1.CollectionButton = roundButton(lower, "CollectionButton", "hud_book", "Book", {aisleX, -234});
    st1.CleanButton = addCollectorButton(lower, "CleanButton", {-aisleX, -234});
    st1.CleanButton->hide();
}

} // namespace

// Kept out of the unnamed namespace because the collector tutorial draws its likeness of the
// button with it.
Node& addCollectorButton(Node& parent, std::string name, Vec2 at) {
    return roundButton(parent, std::move(name), "hud_collector", "Collect", at);
}

BaseUIManager& BaseUIManager::build(Node& parent, stage1& st1) {
    Node& root = parent.addChild("BaseUI");
    auto& hud = root.add<BaseUIManager>();
    // Manager, UpperUI and LowerUI must be set before the helpers run, since these dereference
    // them.
    st1.uiMng = hud;
    st1.UpperUI = hud.UpperUI = root.addChild("UpperUI");
    st1.LowerUI = hud.LowerUI = root.addChild("LowerUI");
    addUpperButtons(hud, st1);
    addMoneyPanel(hud, st1);
    addShowLayer(hud, st1);
    addLowerBand(hud, st1);
    // Added last, so when shown it lies over the whole HUD, buttons of the show included.
    hud.TouchCover = ui::touchArea(root, "ShowTouchCover");
    hud.TouchCover->hide();
    return hud;
}

} // namespace kelp
