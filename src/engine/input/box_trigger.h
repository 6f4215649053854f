#pragma once

#include "engine/scene/node.h"

namespace kelp {

// A box in the world. When two begin to overlap, also because one was just enabled, the components on both nodes hear
// onTriggerEnter(). A box without width or height touches nothing. A turned box counts as its upright bounds.
class BoxTrigger : public Component {
public:
    explicit BoxTrigger(Rect localBox = {}) : box(localBox) {}

    // In the node's units.
    Rect box;

    Rect worldBox() const { return box.isEmpty() ? Rect{} : node().worldTransform().bounds(box); }

protected:
    void onEnable() override;
    void onDisable() override;
};

// The nodes of the boxes that contain a point, the latest enabled first.
std::vector<Handle<Node>> raycastBoxes(Vec2 world);

// The engine's record of the enabled boxes and of which of them touch.
class Triggers {
public:
    void reportNewContacts();

private:
    friend class BoxTrigger;
    friend std::vector<Handle<Node>> raycastBoxes(Vec2 world);

    using Contact = std::pair<BoxTrigger*, BoxTrigger*>;

    static void tell(BoxTrigger& box, BoxTrigger& other);

    std::vector<BoxTrigger*> boxes_;
    std::vector<Contact> contacts_;
};

} // namespace kelp
