#pragma once

#include "ui/pop_window.h"
#include "ui/widgets.h"

namespace kelp {
class ArrowMessagePop;
class MessagePop;
class SharePopBase;
} // namespace kelp

// The parts that the layouts of all pops share.
namespace kelp::ui {

inline constexpr Color popBackdrop = palette::navy.withAlpha(0.75f);

// Builds `Pop` (this node, hidden), a `BG` that stops every touch, and an empty `PopItems`.
void buildPopShell(PopWindow& pop, Color backdrop);

// A hidden pop with an empty body. Pops that are added later lie on top of it.
template <class T>
T& addPop(Node& parent, std::string name, Color backdrop = popBackdrop) {
    Node& root = parent.addChild(std::move(name));
    root.hide();
    T& pop = root.add<T>();
    buildPopShell(pop, backdrop);
    return pop;
}

// Gives a pop's body the cream window, with a title pill on its upper edge unless `title` is empty. Answers with the
// body, `PopItems`, whose origin stays at the centre of the screen.
Node& addWindow(PopWindow& pop, std::string title, Vec2 size, Vec2 at = {});
// Makes `CloseButton` the cross on the corner of that window.
void addCornerClose(PopWindow& pop);

// The guide's message box, 600 x 200, with `MessageText` and `TapMark` in it and a `TapArea` over the whole screen.
// Answers with the box, for a pop that moves it.
Node& addMessageBox(MessagePop& pop, Vec2 at);

// The hidden `Arrow` of an arrow message pop at `at` on `parent`, pointing down, with the `ArrowImage` that bobs in it.
void addArrow(ArrowMessagePop& pop, Node& parent, Vec2 at);

// The window of the share pops: the preview, the phrase below it and the two buttons.
void addShareWindow(SharePopBase& pop, Vec2 previewBox);

template <class T>
T& addSharePop(Node& parent, std::string name, Vec2 previewBox = {520.0f, 380.0f}) {
    T& pop = addPop<T>(parent, std::move(name));
    addShareWindow(pop, previewBox);
    return pop;
}

// A big bobbing arrow with its tip at `at`; it points down until it is turned counter-clockwise by `degrees`.
Node& pointer(Node& parent, std::string name, Vec2 at, float degrees = 0.0f);

} // namespace kelp::ui
