#pragma once

namespace kelp {
class Node;
}

namespace kelp::legacy {

// What the escape game's machinery tells the component on the scene controller's `Stage`. Only the scene "Stage1"
// hears it.
class StageListener {
public:
    virtual ~StageListener() = default;

    // The script has reached that row of its table.
    virtual void readPos(int /*row*/) {}
    // The block of this node begins.
    virtual void ObjectEvent(Node& /*obj*/) {}
    virtual void ObjectDestoryEvent(Node& /*obj*/) {}
    virtual void ItemuseEvent(Node& /*item*/) {}
    virtual void RoomMoveEvent(Node& /*background*/) {}
    virtual void ZoomEvent(Node& /*obj*/) {}
    virtual void ItemWindowCloseEvent() {}

    // Removes the callbacks of the node's PointerTrigger, if it has one.
    static void triggerClear(const Node& obj);
};

// The floor's answers, left from the time when "Stage1" was the first room of that game.
class FloorListener : public StageListener {
public:
    void ObjectEvent(Node& obj) override;
    void RoomMoveEvent(Node& background) override;
};

void logObjectEvent(const Node& obj);

} // namespace kelp::legacy
