/*
 * Lays out the show's windows: results, encore, the question before stopping, and the tutorial.
 * Small helpers draw what several of them share, such as the stage picture, a performer or a row
 * with an amount. The build functions place the parts and store handles to those that change
 * later. Texts that depend on the show are created empty, and the pops' own code has to fill them.
 */
#include "engine/animation/animation_player.h"
#include "main_tank/show/recovery_pop.h"
#include "main_tank/show/result_pop.h"
#include "main_tank/show/share_pop.h"
#include "main_tank/show/stop_pop.h"
#include "main_tank/show/tutorial_pop.h"
#include "management/management_window.h"
#include "ui/pop_layout.h"

namespace kelp {

namespace {

using ui::ButtonColor;
using ui::Font;

// The picture at the head of these pops, 520 x 320: a curtained stage with its audience.
Node& addStage(Node& parent, Vec2 at) {
    return ui::picture(parent, "Stage", "show_stage", at).node();
}

Node& addAnimation(Node& parent, std::string_view animation, Vec2 at, float scale) {
    Node& node = parent.addChild("Animation", at);
    node.setScale(scale);
    // Plays from the moment it is built, so callers only choose the place and the size.
    node.add<AnimationPlayer>(animation).play();
    return node;
}

void addPerformer(Node& stage, Vec2 at) {
    addAnimation(stage, "iruka:swim", at, 0.9f).setRotation(-14);
}

// `item` receives the inner counter without its plate, so heart and number can be moved or hidden
// while the plate stays. The returned text is empty until a count is set.
Text& addHeartCounter(Node& body, Handle<Node>& item, std::string_view heart, float x) {
    Node& well = ui::plate(body, "Hearts", {x, 36}, {252, 68}, palette::foam).node();
    item = well.addChild("Counter");
    ui::picture(*item, "Heart", heart, {-50, 0}, 0.56f);
    return ui::label(*item, "Count", "", {46, 0}, {110, 50}, Font(36).left());
}

// The caption is also the node's name. The coin's scale follows the amount's font: size 28 gives
// 0.7 and size 44 gives 1.1.
Text& addAmountRow(Node& parent, const char* caption, Vec2 at, const Font& captionFont, const Font& amountFont) {
    Node& row = parent.addChild(caption, at);
    ui::label(row, "Caption", caption, {-135, 0}, {200, 40}, captionFont.left());
    ui::picture(row, "Coin", "icon_coin", {0, 0}, amountFont.style.size / 40);
    return ui::label(row, "Amount", "", {132, 0}, {206, 56}, amountFont.right());
}

void addCrowdPage(Node& page) {
    addPerformer(page, {0, 42});
    float period = 1.1f;
    // The period is raised before each use, so the coins bob at 1.27, 1.44, 1.61 and 1.78 and
    // drift out of step.
    for (const Vec2 at : {Vec2{-150, -52}, {-58, -70}, {50, -58}, {146, -44}})
        ui::keepBobbing(ui::picture(page, "Coin", "icon_coin", at, 0.95f).node(), {0, 14}, period += 0.17f);
}

void addHeartsPage(Node& page) {
    addAnimation(page, "show_heart:normal", {-90, 14}, 0.9f);
    addAnimation(page, "show_heart:rainbow", {84, 14}, 1.2f);
    // These two texts repeat normalPoint and spPoint of ShowBubbleController by hand, so a change
    // of the points has to be made here too.
    ui::label(page, "Points", "+100", {-90, -66}, {140, 44}, Font::outlined(30));
    ui::label(page, "Points", "+2,500", {84, -66}, {160, 44}, Font::outlined(32, palette::lemon));
    ui::pointer(page, "Pointer", {-90, 52});
}

void addGaugePage(Node& page) {
    Node& gauge = ui::picture(page, "Gauge", "show_gauge_track", {0, 74}).node();
    ui::picture(gauge, "Bar", "show_gauge_rainbow");
    // Nearly the place of the last star on the real gauge, which stands at 136.5.
    ui::picture(gauge, "Star", "icon_star", {136, 0}, 1.1f);
    // Fixed texts: neither this multiplier nor the highest one below is read from the game's
    // values.
    ui::label(page, "Lowest", "×20", {-126, -22}, {90, 46}, Font::outlined(34));
    ui::pointer(page, "Arrow", {0, -22}, 90).setScale(0.8f);
    Node& fever = ui::picture(page, "Fever", "hud_fever", {92, -22}, 1.2f).node();
    ui::label(fever, "Highest", "×180", {}, {100, 44}, Font::outlined(34));
    ui::keepPulsing(fever, 1.1f, 0.9f);
}

} // namespace

ShowResultPop& ShowResultPop::build(Node& parent) {
    auto& pop = ui::addPop<ShowResultPop>(parent, "ShowResultPop");
    // The close button stands below the window until it takes the video button's place.
    Node& body = ui::addWindow(pop, "Show results", {580, 744}, {0, 82});
    Node& stage = addStage(body, {0, 244});
    pop.ResultImage = stage.addChild("ResultImage", {0, -4});
    // The pictures lie on top of each other in the order of ResultSprites, so an index means the
    // same grade here and in the share pop. That table needs at least as many entries as this
    // array.
    for (std::size_t grade = 0; grade < pop.ResultImages.size(); ++grade)
        pop.ResultImages[grade] = ui::picture(*pop.ResultImage, "Grade", ShowSharePop::ResultSprites[grade]).node();

    // Each plate is 252 wide, so centres at -134 and 134 leave a gap of 16 between them.
    pop.Bubble1Cnt = addHeartCounter(body, pop.BubbleItem1, "show_heart", -134);
    pop.Bubble2Cnt = addHeartCounter(body, pop.BubbleItem2, "show_heart_rainbow", 134);
    pop.BaseMoneyText = addAmountRow(body, "Show sales", {0, -28}, Font(24, palette::slate), Font(28));
    pop.AddMoneyText = addAmountRow(body, "Heart bonus", {0, -70}, Font(24, palette::slate), Font(28));
    Node& total = ui::plate(body, "TotalPlate", {0, -138}, {520, 76}, palette::navy).node();
    // The row is a child of the plate and sits at its middle, so the total moves with the plate.
    pop.TotalMoneyText = addAmountRow(total, "Total", {}, Font(30, palette::white), Font(44, palette::white));

    pop.AdButton = ui::videoButton(body, "AdButton", "Double it!", {0, -233.2f}, {300, 78});
    pop.ShareButton = ui::iconButton(body, "ShareButton", "icon_share", "", {218, -233.2f}, {84, 78});
    pop.CloseButton = ui::button(body, "CloseButton", "Close", {}, {230, 74}, ButtonColor::Cream);
    // Built beside the results under the same parent, not inside them, and with the size of the
    // stage picture.
    pop.sharePop = ui::addSharePop<ShowSharePop>(parent, "ShowSharePop", {520, 320});
    return pop;
}

ShowADPop& ShowADPop::build(Node& parent) {
    auto& pop = ui::addPop<ShowADPop>(parent, "ShowADPop");
    Node& body = ui::addWindow(pop, "Encore!", {596, 600});
    Node& stage = addStage(body, {0, 88});
    addPerformer(stage, {0, 14});
    addAnimation(stage, "show_heart:normal", {-140, -30}, 0.5f);
    addAnimation(stage, "show_heart:rainbow", {128, 56}, 0.6f);
    pop.Text1 = ui::label(body, "Text1", "", {0, -128}, {536, 76}, Font(27));
    pop.ADButton = ui::videoButton(body, "ADButton", "Watch video", {-118, -228}, {300, 74});
    pop.CloseButton = ui::button(body, "CloseButton", "Cancel", {0, -228}, {214, 74}, ButtonColor::Cream);
    // Kept apart from the button so that its wording can change without the button being rebuilt.
    pop.CloseButtonText = ui::captionOf(*pop.CloseButton);
    // Once the video has been watched, the button starts the show: the main action.
    pop.StartFace = ui::panel(*pop.CloseButton, "StartFace", "ui_button_yellow", {}, pop.CloseButton->size()).node();
    // The face covers the whole button, including its caption, so it needs a label of its own.
    ui::label(*pop.StartFace, "Label", "Start", {0, ui::buttonFaceY}, {190, 62}, Font(26));
    return pop;
}

ShowStopPop& ShowStopPop::build(Node& parent, UpGradeWindowMng& window) {
    auto& pop = ui::addPop<ShowStopPop>(parent, "ShowStopPop");
    // The pop keeps a handle to the window that it was built for.
    pop.ugMng = window;
    Node& body = ui::addWindow(pop, "Stop the show?", {580, 600});
    addPerformer(addStage(body, {0, 88}), {0, 14});
    // The line break is fixed in the text, as this label is not set to wrap.
    ui::label(body, "Message", "Changing the main tank now\nwill end the performance.", {0, -128}, {520, 76}, Font(27));
    // Two buttons 240 wide, centred at -132 and 132, leave 24 between them.
    pop.YesButton = ui::button(body, "YesButton", "Yes", {-132, -228}, {240, 74}, ButtonColor::Coral);
    pop.NoButton = ui::button(body, "NoButton", "No", {132, -228}, {240, 74}, ButtonColor::Cream);
    return pop;
}

ShowTutorialPop& ShowTutorialPop::build(Node& parent) {
    auto& pop = ui::addPop<ShowTutorialPop>(parent, "ShowTutorialPop");
    Node& body = ui::addWindow(pop, "Showtime!", {580, 630});
    pop.ImageCG = addStage(body, {0, 102}).addChild("Pictures");
    std::size_t index = 0;
    // The order of these functions is the order of the pages: Images[0] shows the crowd, Images[1]
    // the hearts and Images[2] the gauge. A new page needs a place in that array, and maxPageNo
    // has to agree, since the counter's total comes from there.
    for (const auto fill : {addCrowdPage, addHeartsPage, addGaugePage}) {
        Node& page = pop.ImageCG->addChild("Page");
        fill(page);
        pop.Images[index++] = page;
    }
    // Wraps by itself, so the message of a page needs no line breaks.
    pop.MessageText = ui::label(body, "MessageText", "", {0, -128}, {510, 110}, Font(26).wrapped());

    constexpr float rowY = -242.0f;
    pop.LeftButton = ui::iconButton(body, "LeftButton", "icon_left", "", {-204, rowY}, {110, 74});
    pop.RightButton =
        ui::iconButton(body, "RightButton", "icon_right", "", {204, rowY}, {110, 74}, ButtonColor::Yellow);
    pop.CloseButton = ui::button(body, "CloseButton", "Start!", {0, rowY}, {230, 74});
    // The counter and the close button have the same centre, so one has to be hidden while the
    // other is shown.
    Node& counter = ui::plate(body, "PageItem", {0, rowY}, {130, 50}, palette::foam).node();
    // Pages are counted from 1 for the player, while Images starts at 0.
    pop.PageNoText = ui::label(counter, "PageNoText", "1", {-22, 0}, {30, 40}, Font(28));
    ui::label(counter, "PageCount", fmt::format("/ {}", maxPageNo), {16, 0}, {50, 40}, Font(24, palette::slate));
    pop.PageItem = counter;
    return pop;
}

} // namespace kelp
