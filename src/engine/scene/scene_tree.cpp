/*
 * Switches scenes, looks up nodes and templates, and takes components through their first frame
 * and their removal. A requested load waits in load_ until advanceLoad() hands it to activate(),
 * which clears the old scene before building the next. Doomed nodes and components wait in lists
 * until destroyDoomed() runs their last hooks and frees them.
 */
#include "engine/scene/scene_tree.h"

#include "engine/engine.h"

#include <fmt/core.h>

#include <stdexcept>

namespace kelp {

namespace {

template <class Match>
Node* firstMatchBelow(const Node& parent, const Match& match) {
    // Skipping a hidden or doomed node skips its whole subtree.
    for (int i = 0; i < parent.childCount(); ++i) {
        Node& node = parent.child(i);
        if (!node.isVisible() || node.isDoomed())
            continue;
        if (match(node))
            return &node;
        if (Node* below = firstMatchBelow(node, match))
            return below;
    }
    return nullptr;
}

// Compares from the last name upwards: for "HookSet/Hook" the node must be "Hook" and its parent
// "HookSet".
bool pathEndsWith(const Node* node, std::string_view path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string_view::npos)
        return node && node->name() == path;
    return node && node->name() == path.substr(slash + 1) && pathEndsWith(node->parent(), path.substr(0, slash));
}

} // namespace

SceneTree& sceneTree() {
    return engine().tree();
}

SceneTree::SceneTree() : root_(new Node) {}

void SceneTree::addScene(std::string name, Template build) {
    scenes_[std::move(name)] = std::move(build);
}

void SceneTree::addTemplate(std::string name, Template build) {
    templates_[std::move(name)] = std::move(build);
}

std::shared_ptr<SceneLoad> SceneTree::loadScene(std::string name, bool allowActivation) {
    if (!hasScene(name))
        throw std::invalid_argument(fmt::format("there is no scene named \"{}\"", name));
    // A replaced load stays with its holders but is no longer advanced.
    load_ = std::make_shared<SceneLoad>(std::move(name), 0.0f, allowActivation);
    return load_;
}

Node& SceneTree::instantiate(std::string_view templateName, Node& parent) const {
    const auto entry = templates_.find(templateName);
    if (entry == templates_.end())
        throw std::invalid_argument(fmt::format("there is no template named \"{}\"", templateName));
    return parent.instantiate(entry->first, entry->second);
}

Node* SceneTree::findNode(std::string_view path) const {
    return firstMatchBelow(*root_, [&](const Node& node) { return pathEndsWith(&node, path); });
}

Node* SceneTree::findTagged(std::string_view tag) const {
    return firstMatchBelow(*root_, [&](const Node& node) { return node.tag() == tag; });
}

void SceneTree::advanceLoad() {
    if (!load_)
        return;
    load_->progress = SceneLoad::readyProgress;
    if (!load_->allowActivation)
        return;
    // Cleared before activation, so that a loadScene() call from one of the new scene's hooks is
    // kept for the next advance.
    const auto load = std::exchange(load_, nullptr);
    activate(load->name);
    load->progress = 1.0f;
}

void SceneTree::destroyScene() {
    for (Node* node : root_->children())
        if (!node->isKept_)
            node->destroy();
    destroyDoomed();
}

void SceneTree::activate(const std::string& name) {
    destroyScene();
    activeScene_ = name;

    // The scene is built under a hidden holder, and its nodes move to the top level together, so that all of them can
    // be found by the first that wakes.
    Node& holder = root_->addChild(name);
    holder.hide();
    // Doomed before the build, so that the holder is cleared away even if building throws.
    holder.destroy();
    scenes_.at(name)(holder);
    std::vector<Component*> components;
    for (Node* node : holder.children()) {
        root_->children_.push_back(node->detach());
        node->parent_ = root_.get();
        node->propagateVisibility(components);
    }
    // Separate passes let each component wake before the first becomes active.
    for (Component* component : components)
        component->wakeIfVisible();
    for (Component* component : components)
        component->refreshActive();
}

void SceneTree::enlist(Component& component) {
    // A component switched off and on again before the next sweep is still flagged, so it keeps
    // its old place.
    if (!std::exchange(component.isInStepList_, true))
        stepList_.emplace_back(component);
    if (!component.hasHadFirstFrame_)
        awaitingFirstFrame_.emplace_back(component);
}

void SceneTree::runFirstFrames() {
    // By index, because a first frame may add components.
    for (std::size_t i = 0; i < awaitingFirstFrame_.size(); ++i) {
        Component* component = awaitingFirstFrame_[i].get();
        // The flag is set last, so an inactive component stays eligible for a later enlist(),
        // while a duplicate entry runs once.
        if (component && component->isActive_ && !component->isDoomed() &&
            !std::exchange(component->hasHadFirstFrame_, true))
            component->runHook(&Component::onFirstFrame);
    }
    awaitingFirstFrame_.clear();
}

void SceneTree::retire(Component& component) {
    component.setEnabled(false);
    // A component can be doomed itself and also lie below a doomed node; the flag keeps onDestroy
    // to one run.
    if (!std::exchange(component.isRetired_, true) && component.isAwake_)
        component.runHook(&Component::onDestroy);
}

void SceneTree::destroyDoomed() {
    // Hooks may doom more, which lands in the emptied lists and takes another round.
    while (!doomedNodes_.empty() || !doomedComponents_.empty()) {
        // Every hook runs before anything is freed, so that the dying can still reach one another.
        const auto nodes = std::exchange(doomedNodes_, {});
        const auto components = std::exchange(doomedComponents_, {});
        for (const auto& component : components)
            if (component)
                retire(*component);
        for (const auto& node : nodes)
            if (node)
                node->hide();
        for (const auto& node : nodes)
            if (node)
                for (Component* component : node->componentsBelow(true))
                    retire(*component);

        for (const auto& handle : components) {
            if (Component* component = handle.get()) {
                Node& node = component->node();
                // Erasing frees the component, so the node's cached pointers are looked up again.
                std::erase_if(node.components_, [&](const auto& each) { return each.get() == component; });
                node.indexComponents();
            }
        }
        for (const auto& handle : nodes) {
            if (Node* node = handle.get()) {
                node->expireSubtree();
                // Dropping the returned pointer frees the node and its subtree.
                node->detach();
            }
        }
    }
    // Assigning inside the test clears the flag of a component that leaves, so that enlist() can
    // append it again.
    std::erase_if(stepList_, [](const Handle<Component>& component) {
        return !component || !(component->isInStepList_ = component->isActive_);
    });
}

} // namespace kelp
