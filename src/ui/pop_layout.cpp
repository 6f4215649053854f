/*
 * Builds the nodes of pops and stores them in the pop's handles, through which the pop classes
 * animate and bind them. buildPopShell() comes first, since windows and message boxes go into its
 * PopItems. addWindow() comes before addCornerClose(), which looks the window up by name.
 */
#include "ui/pop_layout.h"

#include "ui/arrow_message_pop.h"
#include "ui/share_pop_base.h"

#include <algorithm>

namespace kelp::ui {

void buildPopShell(PopWindow& pop, Color backdrop) {
    Node& root = pop.node();
    root.makeSortingGroup();
    pop.Pop = root;
    // Added before PopItems, so that the body lies on top of it.
    pop.BG = cover(root, "BG", backdrop);
    pop.PopItems = root.addChild("PopItems");
}

Node& addWindow(PopWindow& pop, std::string title, Vec2 size, Vec2 at) {
    Node& body = *pop.PopItems;
    panel(body, "Window", "ui_window", at, size);
    // The pill is 150 narrower than the window, up to 380: a width of 500 gives 350.
    if (!title.empty())
        titlePill(body, std::move(title), at + Vec2{0.0f, size.y / 2}, std::min(size.x - 150.0f, 380.0f));
    return body;
}

void addCornerClose(PopWindow& pop) {
    const Node& window = pop.PopItems->at("Window");
    pop.CloseButton = closeButton(*pop.PopItems, window.position() + window.size() / 2 - Vec2{18.0f, 4.0f});
}

Node& addMessageBox(MessagePop& pop, Vec2 at) {
    Node& box = panel(*pop.PopItems, "MessageBox", "ui_window", at, {600, 200}).node();
    picture(box, "Guide", "ui_guide", {-228, 0});
    pop.MessageText = label(box, "MessageText", "", {56, 4}, {432, 156}, Font(25).left().wrapped());
    pop.TapMark = picture(box, "TapMark", "ui_tap_mark", {262, -76}).node();
    // A child of Pop, so it keeps its size while PopItems scales.
    pop.TapArea = touchArea(*pop.Pop, "TapArea");
    return box;
}

void addArrow(ArrowMessagePop& pop, Node& parent, Vec2 at) {
    pop.Arrow = parent.addChild("Arrow", at);
    pop.Arrow->hide();
    pop.ArrowImage = picture(*pop.Arrow, "ArrowImage", "ui_pointer").node();
}

void addShareWindow(SharePopBase& pop, Vec2 previewBox) {
    // A preview 380 high gives a window of 640 and a bottom of -320. The preview then spans -118
    // to 262, the phrase -199 to -129 and the buttons -289 to -215.
    const float height = previewBox.y + 260.0f;
    const float bottom = -height / 2;
    Node& body = addWindow(pop, "Share", {580, height});
    pop.previewBox = previewBox;
    pop.ShareImage = picture(body, "ShareImage", "", {0, bottom + 202 + previewBox.y / 2});
    pop.ShareText = label(body, "ShareText", "", {0, bottom + 156}, {520, 70}, Font(26).wrapped());
    pop.CloseButton = button(body, "CloseButton", "Close", {-132, bottom + 68}, {240, 74}, ButtonColor::Cream);
    pop.ShareButton =
        iconButton(body, "ShareButton", "icon_share", "Share", {132, bottom + 68}, {240, 74}, ButtonColor::Yellow);
}

Node& pointer(Node& parent, std::string name, Vec2 at, float degrees) {
    Node& node = parent.addChild(std::move(name), at);
    node.setRotation(degrees);
    keepBobbing(picture(node, "Arrow", "ui_pointer").node(), {0.0f, 14.0f}, 0.8f);
    return node;
}

} // namespace kelp::ui
