#pragma once

#include "engine/core/handle.h"
#include "engine/tasks/task.h"

#include <vector>

namespace kelp {

class BoxTrigger;
class Node;
class Overlay;

// Behaviour on a node, which owns it. Made by Node::add(). The hooks run in the order of their declaration here; a
// component on a hidden node gets none until the node is shown. An exception out of a hook is reported with the node's
// path and the game goes on.
class Component : public Object {
public:
    // Not yet available in the constructor.
    Node& node() const { return *node_; }

    bool isEnabled() const { return isEnabled_; }
    void setEnabled(bool isEnabled);
    // Enabled, and on a visible node.
    bool isActive() const { return isActive_; }

    // Takes the component off its node at the end of the frame.
    void destroy();
    // True from a call of destroy() on it or on a node above it.
    bool isDoomed() const;

    // Runs the task up to its first wait. It ends when the node is hidden or the component destroyed, and does not
    // start on a hidden node.
    TaskHandle start(Task task);
    void stopTasks();

protected:
    // Once, when the node is first visible. Every link of its scene or template is set by then.
    virtual void onWake() {}
    virtual void onEnable() {}
    // Once, before the first step and before the component is first drawn.
    virtual void onFirstFrame() {}
    // Every frame; a frame lasts `frameSeconds`.
    virtual void onStep() {}
    // Every frame, after steps, tasks and tweens: the place for immediate-mode debug panels.
    virtual void onOverlay(Overlay& /*overlay*/) {}
    virtual void onDisable() {}
    // Only if it woke. Handles to whatever is destroyed along with it still work.
    virtual void onDestroy() {}

    // Another box has begun to overlap a box on this node.
    virtual void onTriggerEnter(BoxTrigger& /*other*/) {}
    virtual void onPause(bool /*isInBackground*/) {}
    virtual void onFocus(bool /*hasFocus*/) {}
    virtual void onQuit() {}

private:
    friend class Engine;
    friend class Node;
    friend class SceneTree;
    friend class Triggers;

    template <class... Params, class... Args>
    void runHook(void (Component::*hook)(Params...), Args&&... args) {
        try {
            (this->*hook)(std::forward<Args>(args)...);
        } catch (...) {
            reportHookFailure();
        }
    }
    void reportHookFailure() const;
    void wakeIfVisible();
    void refreshActive();

    Node* node_ = nullptr;
    std::vector<TaskHandle> tasks_;
    bool isEnabled_ = true;
    bool isAwake_ = false;
    bool isActive_ = false;
    bool hasHadFirstFrame_ = false;
    bool isInStepList_ = false;
    bool isDoomed_ = false;
    // Its last hook has run, whatever the hooks of others still show or enable.
    bool isRetired_ = false;
};

} // namespace kelp
