/*
 * Builds clipped lists that recycle a few row nodes, and the scroll bar that can steer one. Both
 * kinds of list go through addList() and differ only in the component added. The number of row
 * nodes follows from the view and row heights, so growList() works it out again. depthMeter()
 * hands the nodes it builds to the list through the list's handles.
 */
#include "ui/lists.h"

#include "engine/input/button.h"
#include "engine/render/masks.h"
#include "ui/widgets.h"

namespace kelp::ui {

namespace {

constexpr float meterWidth = 56.0f;
constexpr Vec2 barSize{30.0f, 60.0f};

// A row node moves down only once two rows have left the view.
int rowNodesFor(float viewHeight, float rowHeight) {
    // A view of 650 with rows of 100 gets 7 + 2 = 9 nodes.
    return static_cast<int>(std::ceil(viewHeight / rowHeight)) + 2;
}

template <class List>
List& addList(Node& parent, std::string name, Vec2 at, Vec2 size, float rowHeight, Template row) {
    Node& view = touchArea(parent, std::move(name), at, size);
    view.add<Clip>();
    Node& content = view.addChild("Content");
    // Pivot and anchor at the top edge keep the content's top on the view's top, whatever its
    // height.
    content.setPivot({0.5f, 1.0f});
    content.setAnchor({0.5f, 1.0f});
    content.setAnchoredPosition({});

    List& added = view.add<List>();
    added.targetObj = content;
    added.NodeTemplate = std::move(row);
    added.itemScale = rowHeight;
    added.instantateItemCount = rowNodesFor(size.y, rowHeight);
    added.ResetRange(0, false);
    return added;
}

Node& arrowButton(Node& parent, std::string name, std::string_view icon, Vec2 at) {
    Node& added = iconButton(parent, std::move(name), icon, "", at, {meterWidth, meterWidth});
    // A quarter turn clockwise makes the left icon point up and the right one down.
    added.at("Icon").setRotation(-90.0f);
    return added;
}

} // namespace

Scroll2& list(Node& parent, std::string name, Vec2 at, Vec2 size, float rowHeight, Template row) {
    return addList<Scroll2>(parent, std::move(name), at, size, rowHeight, std::move(row));
}

MyInfiniteScroll& meteredList(Node& parent, std::string name, Vec2 at, Vec2 size, float rowHeight, Template row) {
    return addList<MyInfiniteScroll>(parent, std::move(name), at, size, rowHeight, std::move(row));
}

void growList(RecycledList& list, float height) {
    list.node().setSize(list.node().size() + Vec2{0.0f, height});
    list.instantateItemCount = rowNodesFor(list.node().size().y, list.itemScale);
    list.SetSize();
}

Node& depthMeter(Node& parent, MyInfiniteScroll& list, Vec2 at, float height) {
    Node& meter = parent.addChild("DepthMeter", {at.x, 0.0f});
    const float buttonY = (height - meterWidth) / 2;
    // For a height of 600 the groove is 476, which leaves 6 units to each button, and the track is
    // 416.
    const float grooveHeight = height - 2 * meterWidth - 12.0f;
    // The bar's centre runs the length of the track, so the groove is longer by one bar.
    const float trackHeight = grooveHeight - barSize.y;

    plate(meter, "Groove", {0.0f, at.y}, {14.0f, grooveHeight}, palette::mist);
    Node& track = meter.addChild("depthMeterEventArea", {0.0f, at.y}, {meterWidth, trackHeight});
    // The half of the bar that overhangs an end of the track must take the finger too.
    Node& grip = touchArea(track, "Grip", {}, {meterWidth, grooveHeight});
    track.add<Button>().target = grip;
    list.depthMeterEventArea = track;

    // Starts at the top: with a track of 416 the centre is 208 up, and the bar's upper edge meets
    // the groove's at 238.
    Node& bar = plate(meter, "Bar", {0.0f, at.y + trackHeight / 2}, barSize, palette::navy).node();
    plate(bar, "Face", {}, barSize - Vec2{4.0f, 4.0f}, palette::teal);
    list.depthMeterCurrentPosition = bar;

    list.depthMeterUpButton = arrowButton(meter, "depthMeterUpButton", "icon_left", {0.0f, at.y + buttonY});
    list.depthMeterDownButton = arrowButton(meter, "depthMeterDownButton", "icon_right", {0.0f, at.y - buttonY});
    return meter;
}

} // namespace kelp::ui
