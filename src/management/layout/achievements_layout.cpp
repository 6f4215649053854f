/*
 * Builds the achievements popup and the smaller popup that shows a collected reward.
 * AchievementPop::build lays out the window, a notice for when every goal is done and a list, and
 * hands the list a callback that furnishes a row through fillRow. Each row gets an AchievementItem
 * whose links point at the nodes just made, plus a handle back to the popup. Texts and pictures
 * that depend on a goal are created empty here. The reward popup comes last and is linked from the
 * main one.
 */
#include "management/achievements.h"

#include "engine/render/masks.h"
#include "ui/lists.h"
#include "ui/pop_layout.h"

namespace kelp {

namespace {

constexpr Vec2 rowSize{556, 140};
constexpr Vec2 medalPlace{-222, 12};

// The name does double duty: it names the card's node and is also the text printed on the tag
// under the medal, so renaming the node changes what the player reads.
Node& addLook(Node& row, const std::string& name, Color paper, std::string_view medal, Color tagColor) {
    Node& card = ui::card(row, name, {}, rowSize, paper).node();
    ui::picture(card, "Medal", medal, medalPlace);
    Node& tag = ui::plate(card, "Tag", {medalPlace.x, -46}, {78, 26}, tagColor).node();
    ui::label(tag, "Label", name, {}, {70, 26}, ui::Font(17, palette::white));
    return card;
}

void fillRow(Node& row, const Handle<AchievementPop>& owner) {
    auto& item = row.add<AchievementItem>();
    item.parentPop = owner;
    // Both looks fill the whole row at the same place, so Total covers Daily while both are shown.
    // Everything the two have in common is added to the row after them and therefore lies in front
    // of either.
    item.Daily = addLook(row, "Daily", palette::white, "goal_medal_daily", palette::slate);
    item.Total = addLook(row, "Total", Color::hex(0xFFF6D8), "goal_medal_total", palette::pink);
    item.Mark = ui::picture(row, "Mark", "", medalPlace, 1.15f);
    item.TitleText = ui::label(row, "TitleText", "", {-16, 40}, {300, 34}, ui::Font(25).left());
    item.DetailText = ui::label(row, "DetailText", "", {-16, 6}, {300, 28}, ui::Font(18, palette::slate).left());

    // The length comes from AchievementItem, so the drawn gauge and the item agree on it. The
    // track is 6 larger each way, which leaves a rim of 3 around the slot.
    constexpr Vec2 bar{AchievementItem::gaugeLength, 16};
    Node& track = ui::plate(row, "Track", {-84, -36}, bar + Vec2{6, 6}, palette::navy).node();
    Node& slot = track.addChild("Slot", {}, bar);
    // The fill is as large as its slot, and whatever part of it is moved outside the slot is
    // clipped away.
    slot.add<Clip>();
    item.ClearGuage = ui::plate(slot, "ClearGuage", {}, bar, palette::teal).node();
    item.CounterText = ui::label(row, "CounterText", "", {70, -36}, {124, 30}, ui::Font(21).left());

    // A reached goal's reward lies on the button that collects it.
    Node& reward = ui::plate(row, "Reward", {206, 0}, {120, 118}, palette::foam).node();
    // ClearedItem holds the button, its inset and the "GET!" tag, so the three show and hide
    // together, while the reward's picture and text are its siblings and stay.
    item.ClearedItem = reward.addChild("ClearedItem");
    item.GetButton = ui::button(*item.ClearedItem, "GetButton", "", {}, {124, 124});
    ui::plate(*item.GetButton, "Inset", {0, 14}, {96, 64}, palette::cream);
    item.RewardImg = ui::picture(reward, "RewardImg", "", {0, 14});
    item.RewardText = ui::label(reward, "RewardText", "", {0, -34}, {106, 28}, ui::Font(21));
    Node& call = ui::plate(*item.ClearedItem, "Call", {0, 60}, {70, 26}, palette::pink).node();
    ui::label(call, "Label", "GET!", {}, {62, 26}, ui::Font(19, palette::white));
    ui::keepPulsing(call, 1.12f, 0.9f);
}

AchievementGetPop& addRewardPop(Node& parent) {
    auto& pop = ui::addPop<AchievementGetPop>(parent, "AchievementGetPop");
    Node& body = ui::addWindow(pop, "Well done!", {500, 520});
    Node& water = ui::showcase(body, "Prize", {0, 76}, {440, 260});
    ui::picture(water, "Laurels", "goal_laurels");
    Node& holder = water.addChild("Holder");
    pop.ItemImage = ui::picture(holder, "ItemImage", "");
    // The bobbing moves the holder, which leaves ItemImage's own position and scale free.
    ui::keepBobbing(holder, {0, 8}, 2.0f);
    pop.CountText = ui::label(body, "CountText", "", {0, -98}, {420, 60}, ui::Font(46));
    pop.CloseButton = ui::button(body, "CloseButton", "OK", {0, -188}, {240, 74});
    return pop;
}

} // namespace

AchievementPop& AchievementPop::build(Node& parent) {
    auto& pop = ui::addPop<AchievementPop>(parent, "AchievementPop");
    Node& body = ui::addWindow(pop, "Achievements", {604, 940}, {0, -14});
    ui::addCornerClose(pop);
    ui::picture(body, "Trophy", "hud_trophy", {-244, 466}, 1.9f).node().setRotation(12);

    Node& well = ui::plate(body, "Well", {0, -32}, {576, 872}, palette::foam).node();
    pop.AllDoneItem = ui::picture(well, "AllDoneItem", "guide_trophy", {0, -80}).node();
    ui::label(*pop.AllDoneItem, "Label", "Every goal is done.\nNew ones come tomorrow!", {0, -70}, {500, 90},
              ui::Font(28).wrapped());
    // The callback captures a handle by value, so it can still run for new rows after build has
    // returned.
    pop.iScroll = ui::list(well, "Goals", {}, {576, 860}, 152,
                           [self = Handle<AchievementPop>(pop)](Node& row) { fillRow(row, self); });
    pop.getPop = addRewardPop(parent);
    return pop;
}

} // namespace kelp
