/*
 * Answers whether a tap would land, and shifts, finds and turns nodes. The shifts go through the
 * node's world transform and the turn through its ancestors' angles, so both take account of the
 * nodes above.
 */
#include "frame/node_utilities.h"

#include "engine/core/log.h"
#include "engine/input/hit_area.h"
#include "engine/render/camera.h"
#include "frame/main_engine.h"

namespace kelp {

namespace {

void moveAlongOwnAxes(Node& node, Vec2 offset) {
    const Transform world = node.worldTransform();
    const Vec2 along = world.applyToOffset(offset);
    node.setWorldPosition(world.origin + along);
}

void collectNamed(Node& node, std::string_view name, std::vector<Handle<Node>>& found, bool includeHidden) {
    // This drops the whole subtree, not just the hidden node.
    if (!includeHidden && !node.isVisible())
        return;
    if (node.name() == name)
        found.emplace_back(node);
    for (Node* child : node.children())
        collectNamed(*child, name, found, includeHidden);
}

} // namespace

bool MyUtil::IsButtonClickable(const Node& item) {
    if (!item.findAbove<Canvas>()) {
        logDebug("ターゲットのキャンバスがない");
        return false;
    }
    const auto hits = raycast(item.worldPosition());
    const bool isReached = !hits.empty() && hits.front()->name() == item.name();
    if (hits.empty())
        logDebug("なにもありません");
    else if (isReached)
        logDebug("タップできる");
    else
        logDebug("{}が邪魔しています", hits.front()->name());
    return isReached;
}

void MyUtil::dispAdjustX(Node& target, float power) {
    // A display 800 units wide with power 1 gives (640 - 800) * 0.5 = -80 along the node's x axis.
    moveAlongOwnAxes(target, {(MainEngine::stageWidth - MainEngine::Instance().displayWidth) * 0.5f * power, 0.0f});
}

void MyUtil::dispAdjustY(Node& target, float power) {
    moveAlongOwnAxes(target, {0.0f, (MainEngine::stageHeight - MainEngine::Instance().displayHeight) * 0.5f * power});
}

void ComponentExtensions::FindDeep(const Component& self, std::string_view name, std::vector<Handle<Node>>& addList,
                                   bool includeInactive) {
    collectNamed(self.node(), name, addList, includeInactive);
}

void TransformExtension::SetEulerAnglesZ(Node& node, float z) {
    // Takes the ancestors' angles off to get the local one: a world angle of 90 below parents
    // turned by 30 and 10 leaves 50.
    for (const Node* above = node.parent(); above; above = above->parent())
        z -= above->rotation();
    node.setRotation(z);
}

} // namespace kelp
