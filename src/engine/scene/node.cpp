/*
 * Holds the scene's tree: a node owns its children and components, and points back at its parent.
 * Visibility is cached per node; a change goes through refreshVisibility(), which updates the
 * subtree first and runs hooks afterwards. destroy() only marks a node and queues it with the
 * tree, so it stays in place for the moment while find() passes over it. Moving a node, showing it
 * or setting its world position needs a parent.
 */
#include "engine/scene/node.h"

#include "engine/engine.h"
#include "engine/render/masks.h"
#include "engine/scene/draw_order.h"
#include "engine/scene/scene_tree.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

namespace kelp {

Node::~Node() = default;

std::string Node::path() const {
    // The topmost name is left out unless that node itself is asked: b in a under the root is
    // "a/b".
    return parent_ && parent_->parent_ ? parent_->path() + "/" + name_ : name_;
}

Node& Node::addChild(std::string name, Vec2 position, Vec2 size) {
    Node& added = *children_.emplace_back(new Node);
    added.name_ = std::move(name);
    added.position_ = position;
    added.size_ = size;
    added.parent_ = this;
    added.isVisible_ = isVisible_;
    return added;
}

Node& Node::instantiate(std::string name, const Template& build) {
    Node& added = addChild(std::move(name));
    // Hidden while it is built, so no component wakes on a half-made node; refreshVisibility()
    // wakes them once the whole template stands.
    added.isBeingBuilt_ = true;
    added.isVisible_ = false;
    try {
        build(added);
    } catch (...) {
        added.destroy();
        throw;
    }
    added.isBeingBuilt_ = false;
    added.refreshVisibility();
    return added;
}

std::unique_ptr<Node> Node::detach() {
    auto& siblings = parent_->children_;
    const auto place = std::ranges::find(siblings, this, &std::unique_ptr<Node>::get);
    // parent_ still names the old parent. The caller must put the result into a list of children,
    // or the node dies with it.
    std::unique_ptr<Node> self = std::move(*place);
    siblings.erase(place);
    return self;
}

void Node::setParent(Node& parent) {
    // isInside() counts the node itself, so this refuses the node as well as what lies below it.
    if (parent.isInside(*this))
        throw std::logic_error(fmt::format("{} cannot become a child of its own {}", path(), parent.name_));
    parent.children_.push_back(detach());
    parent_ = &parent;
    isKept_ = false;
    refreshVisibility();
}

void Node::setParentKeepingPlace(Node& parent) {
    const Transform local = parent.worldTransform().inverse() * worldTransform();
    // A mirror cannot be told from a half turn with the other axis mirrored; it is taken to be along x.
    const float mirror = local.determinant() < 0.0f ? -1.0f : 1.0f;
    position_ = local.origin;
    scale_ = {local.xAxis.length() * mirror, local.yAxis.length()};
    // The y axis carries the angle, as the mirror is put on x: an axis of (-1, 0) gives atan2(1,
    // 0), a quarter turn.
    rotation_ = std::atan2(-local.yAxis.x, local.yAxis.y) / radians(1.0f);
    setParent(parent);
}

void Node::moveToFront() {
    parent_->children_.push_back(detach());
}

void Node::moveToBack() {
    std::unique_ptr<Node> self = detach();
    parent_->children_.insert(parent_->children_.begin(), std::move(self));
}

std::vector<Node*> Node::children() const {
    std::vector<Node*> snapshot;
    snapshot.reserve(children_.size());
    for (const auto& each : children_)
        snapshot.push_back(each.get());
    return snapshot;
}

Node* Node::find(std::string_view path) const {
    // Names need not be unique: for "a/b", a first a without a b is passed over and the next a is
    // tried.
    const std::size_t slash = path.find('/');
    for (const auto& each : children_) {
        if (each->isDoomed_ || each->name_ != path.substr(0, slash))
            continue;
        if (Node* match = slash == std::string_view::npos ? each.get() : each->find(path.substr(slash + 1)))
            return match;
    }
    return nullptr;
}

Node& Node::at(std::string_view path) const {
    Node* match = find(path);
    if (!match)
        throwMissing(path);
    return *match;
}

void Node::throwMissing(std::string_view what) const {
    throw std::logic_error(fmt::format("{} has no {}", path(), what));
}

bool Node::isInside(const Node& ancestor) const {
    return this == &ancestor || (parent_ && parent_->isInside(ancestor));
}

void Node::keepAcrossScenes() {
    Node& root = engine().tree().root();
    if (parent_ != &root)
        setParentKeepingPlace(root);
    // After the move, since setParent() clears it.
    isKept_ = true;
}

void Node::destroy() {
    if (!std::exchange(isDoomed_, true))
        engine().tree().doomedNodes_.emplace_back(this);
}

void Node::destroyChildren() {
    // destroy() changes no list of children, so the loop can run over this one directly.
    for (const auto& each : children_)
        each->destroy();
}

bool Node::isDoomed() const {
    return isDoomed_ || (parent_ && parent_->isDoomed());
}

void Node::attach(std::unique_ptr<Component> component) {
    Component& added = *components_.emplace_back(std::move(component));
    // The link and the index are ready before onWake() can use them.
    added.node_ = this;
    indexComponents();
    added.wakeIfVisible();
    added.refreshActive();
}

void Node::indexComponents() {
    visuals_.clear();
    for (const auto& component : components_)
        if (auto* visual = dynamic_cast<Visual*>(component.get()))
            visuals_.push_back(visual);
    clip_ = findComponent<Clip>();
    mask_ = findComponent<SpriteMask>();
}

void Node::setShown(bool isShown) {
    isShown_ = isShown;
    refreshVisibility();
}

// The flags of the whole subtree change before any hook runs, and each hook looks at them afresh, so a hook may show or
// hide anything, even this node.
void Node::refreshVisibility() {
    std::vector<Component*> affected;
    propagateVisibility(affected);
    // One pass wakes and the next enables, so each affected component has had its chance to wake
    // before the second pass runs the first onEnable() or onDisable().
    for (Component* component : affected) {
        if (!component->node_->isVisible_)
            component->stopTasks();
        component->wakeIfVisible();
    }
    for (Component* component : affected)
        component->refreshActive();
}

void Node::propagateVisibility(std::vector<Component*>& affected) {
    const bool isVisible = isShown_ && !isBeingBuilt_ && parent_->isVisible_;
    // The nodes below depend on this one only through isVisible_, so the walk can stop when that
    // stays the same. A child hidden by setShown(false) stops it there when its parent is shown.
    if (std::exchange(isVisible_, isVisible) == isVisible)
        return;
    for (const auto& component : components_)
        affected.push_back(component.get());
    for (const auto& each : children_)
        each->propagateVisibility(affected);
}

std::vector<Component*> Node::componentsBelow(bool includeHidden) const {
    std::vector<Component*> found;
    collectComponents(found, includeHidden);
    return found;
}

void Node::collectComponents(std::vector<Component*>& found, bool includeHidden) const {
    // A hidden node has no visible node below it.
    if (!includeHidden && !isVisible_)
        return;
    for (const auto& component : components_)
        found.push_back(component.get());
    for (const auto& each : children_)
        each->collectComponents(found, includeHidden);
}

void Node::expireSubtree() {
    expireHandles();
    for (const auto& component : components_)
        component->expireHandles();
    for (const auto& each : children_)
        each->expireSubtree();
}

Transform Node::worldTransform() const {
    return parent_ ? parent_->worldTransform() * localTransform() : localTransform();
}

void Node::setWorldPosition(Vec2 position) {
    position_ = parent_->toLocal(position);
}

Vec2 Node::anchorPoint() const {
    return anchor_ ? parent_->rect().pointAt(*anchor_) : Vec2{};
}

void Node::setSize(Vec2 size) {
    const Vec2 growth = size - std::exchange(size_, size);
    // An anchored child follows its point of the rectangle: a growth of 100 with the pivot at 0.5
    // and the anchor at 1 moves it by 50.
    for (const auto& each : children_)
        if (each->anchor_)
            each->position_ += growth * (*each->anchor_ - pivot_);
}

Sorting Node::sorting() const {
    if (sorting_)
        return *sorting_;
    // A group starts its contents at the default sorting, just as DrawOrder::walk() does.
    return parent_ && !parent_->isSortingGroup_ ? parent_->sorting() : Sorting{};
}

std::string describe(const Object* object) {
    // Casting null gives null, so a null object ends up as something outside the scene.
    if (const auto* component = dynamic_cast<const Component*>(object))
        return component->node().path();
    const auto* node = dynamic_cast<const Node*>(object);
    return node ? node->path() : "something outside the scene";
}

} // namespace kelp
