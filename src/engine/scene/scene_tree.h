#pragma once

#include "engine/scene/node.h"

#include <map>

namespace kelp {

// A scene on its way in. It replaces the active one at the start of the first frame on which it is both ready and
// allowed to.
struct SceneLoad {
    // Progress stops here until activation is allowed.
    static constexpr float readyProgress = 0.9f;

    std::string name;
    float progress = 0.0f;
    bool allowActivation = true;
};

// Owns every node: those of the active scene and those kept across scenes, all as children of one root.
class SceneTree {
public:
    SceneTree();

    Node& root() const { return *root_; }

    // `build` gets a node whose children become the scene's top-level nodes.
    void addScene(std::string name, Template build);
    bool hasScene(std::string_view name) const { return scenes_.contains(name); }
    // Replaces a load that is still waiting. Throws for a name that was never added.
    std::shared_ptr<SceneLoad> loadScene(std::string name, bool allowActivation = true);
    const std::string& activeScene() const { return activeScene_; }

    void addTemplate(std::string name, Template build);
    bool hasTemplate(std::string_view name) const { return templates_.contains(name); }
    // Throws for a name that was never added.
    Node& instantiate(std::string_view templateName, Node& parent) const;

    // These three see only what is visible and not about to be destroyed, and answer with the first in tree order.
    // `path` may start anywhere in the tree: "Hook" or "HookSet/Hook".
    Node* findNode(std::string_view path) const;
    Node* findTagged(std::string_view tag) const;
    template <class T>
    T* findComponent() const {
        for (Component* component : root_->componentsBelow(false))
            if (T* match = dynamic_cast<T*>(component); match && !component->isDoomed())
                return match;
        return nullptr;
    }

private:
    friend class Component;
    friend class Engine;
    friend class Node;

    void advanceLoad();
    void destroyScene();
    void activate(const std::string& name);
    void enlist(Component& component);
    void runFirstFrames();
    void destroyDoomed();
    static void retire(Component& component);

    // Runs a hook of every active component that has had its first frame, in the order in which they became active.
    template <class... Params, class... Args>
    void broadcast(void (Component::*hook)(Params...), Args&&... args) {
        for (std::size_t i = 0, count = stepList_.size(); i < count; ++i)
            if (Component* component = stepList_[i].get(); component && takesHooks(*component))
                component->runHook(hook, args...);
    }
    bool takesHooks(const Component& component) const {
        const bool isAnythingDoomed = !doomedNodes_.empty() || !doomedComponents_.empty();
        return component.isActive_ && component.hasHadFirstFrame_ && !(isAnythingDoomed && component.isDoomed());
    }

    std::unique_ptr<Node> root_;
    std::map<std::string, Template, std::less<>> scenes_;
    std::map<std::string, Template, std::less<>> templates_;
    std::string activeScene_;
    std::shared_ptr<SceneLoad> load_;
    std::vector<Handle<Component>> stepList_;
    std::vector<Handle<Component>> awaitingFirstFrame_;
    std::vector<Handle<Node>> doomedNodes_;
    std::vector<Handle<Component>> doomedComponents_;
};

// The running game's tree.
SceneTree& sceneTree();

} // namespace kelp
