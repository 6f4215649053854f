/*
 * Builds the settings window with its music player, its mute row and its link buttons, together
 * with three of the pops that belong to it. Handles to the controls go into the pop, which gives
 * them their behaviour elsewhere. The pop for money units comes from the caller, so it has to
 * exist before this one is built.
 */
#include "presentation/settings_pop.h"

#include "frame/main_engine.h"
#include "presentation/follow_pop.h"
#include "presentation/share_pops.h"
#include "presentation/unit_tutorial_pop.h"
#include "ui/pop_layout.h"

namespace kelp {

namespace {

using ui::ButtonColor;

void addSoundControls(SettingPop& pop, Node& body) {
    Node& player = ui::plate(body, "Music", {0, 170}, {520, 270}, palette::foam).node();
    pop.BGMSPs = {Sprite::named("tune_light"), Sprite::named("tune_calm"), Sprite::named("tune_fun")};
    // The picture and the tune's name start empty, so both have to be filled before the player
    // shows a tune.
    pop.BGMIMg = ui::picture(player, "BGMIMg", "", {0, 28});
    ui::label(player, "Caption", "Music:", {-66, -100}, {120, 40}, ui::Font(26, palette::slate).right());
    pop.BGMNameText = ui::label(player, "BGMNameText", "", {66, -100}, {120, 40}, ui::Font(28).left());
    pop.BGMLeftButton =
        ui::iconButton(player, "BGMLeftButton", "icon_left", "", {-208, 26}, {68, 84}, ButtonColor::Yellow);
    pop.BGMRightButton =
        ui::iconButton(player, "BGMRightButton", "icon_right", "", {208, 26}, {68, 84}, ButtonColor::Yellow);

    Node& mute = ui::plate(body, "MuteButton", {0, -16}, {520, 76}, palette::foam).node();
    ui::picture(mute, "Icon", "settings_speaker", {-212, 0});
    ui::label(mute, "Label", "Sound off", {-22, 0}, {300, 40}, ui::Font(26).left());
    Node& box = ui::card(mute, "Box", {208, 0}, {52, 52}).node();
    // The tick is a node of its own on top of the box, so it can be hidden while the box stays.
    pop.MuteCheck = ui::picture(box, "MuteCheck", "settings_tick", {4, 4}).node();
    // The whole row is stored as the button, not just the small box at its right end.
    pop.MuteButton = mute;
}

} // namespace

SettingPop& SettingPop::build(Node& parent, UnitTutorialPop& unitPop) {
    auto& pop = ui::addPop<SettingPop>(parent, "SettingPop");
    Node& body = ui::addWindow(pop, "Settings", {580, 710}, {0, 8});
    ui::addCornerClose(pop);
    addSoundControls(pop, body);

    // Both rows of buttons line up with the 520 wide plates above: two buttons reach 133 + 254 / 2
    // = 260 from the middle, and three reach 177 + 166 / 2 = 260. Change a width and its x
    // together.
    pop.HowToButton =
        ui::iconButton(body, "HowToButton", "hud_book", "How to play", {-133, -118}, {254, 76}, ButtonColor::Teal);
    pop.UnitButton =
        ui::iconButton(body, "UnitButton", "icon_coin", "Money units", {133, -118}, {254, 76}, ButtonColor::Teal);
    pop.LineButton = ui::iconButton(body, "LineButton", "icon_heart", "Follow", {-177, -214}, {166, 70});
    pop.ReviewButton = ui::iconButton(body, "ReviewButton", "icon_star", "Rate", {0, -214}, {166, 70});
    pop.ShareButton = ui::iconButton(body, "ShareButton", "icon_share", "Share", {177, -214}, {166, 70});
    ui::label(body, "Version", fmt::format("{} {}", MainEngine::appName, MainEngine::version), {0, -294}, {400, 30},
              ui::Font(18, palette::slate));

    pop.unitPop = unitPop;
    pop.howToPop = HowToPop::build(parent);
    pop.linePop = LinePop::build(parent);
    pop.sharePop = SettingSharePop::build(parent);
    return pop;
}

} // namespace kelp
