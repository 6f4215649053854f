/*
 * Builds the badges that call for attention: two with one fixed icon each, and one that holds both
 * icons. Each badge is a node with the common AttentionMark and a second component of its own
 * kind, which the builder returns.
 */
#include "floor/attention_marks.h"

#include "ui/widgets.h"

namespace kelp {

namespace {

constexpr float iconScale = 0.52f;

Node& addBadge(Node& parent, std::string name, Vec2 at) {
    Node& badge = parent.addChild(std::move(name), at);
    // Added here so that all three badges share the same scale; the callers add only the component
    // that tells them apart.
    badge.add<AttentionMark>().scale = 1.15f;
    return badge;
}

Node& addSingleBadge(Node& parent, std::string name, Vec2 at, std::string_view icon) {
    Node& badge = addBadge(parent, std::move(name), at);
    ui::picture(badge, "Base", "hud_mark_one");
    ui::picture(badge, "Mark", icon, {}, iconScale);
    return badge;
}

} // namespace

AttentionMarkM& AttentionMarkM::build(Node& parent, Vec2 at) {
    return addSingleBadge(parent, "SouvenirMark", at, "icon_coin").add<AttentionMarkM>();
}

AttentionMarkS& AttentionMarkS::build(Node& parent, Vec2 at) {
    return addSingleBadge(parent, "TrainingMark", at, "icon_heart").add<AttentionMarkS>();
}

AttentionMarkMS& AttentionMarkMS::build(Node& parent, Vec2 at) {
    Node& badge = addBadge(parent, "attMarks", at);
    auto& marks = badge.add<AttentionMarkMS>();
    // Both bases and both icons are made at the badge's centre. Unlike the parts of a single badge
    // they are linked, so that the component can handle each by itself.
    marks.Base1 = ui::picture(badge, "Base1", "hud_mark_one").node();
    marks.Base2 = ui::picture(badge, "Base2", "hud_mark_two").node();
    marks.MarkS = ui::picture(badge, "MarkS", "icon_heart", {}, iconScale).node();
    marks.MarkM = ui::picture(badge, "MarkM", "icon_coin", {}, iconScale).node();
    return marks;
}

} // namespace kelp
