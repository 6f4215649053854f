/*
 * Turns changes of visibility, enabling and lifetime into hook calls. wakeIfVisible() has to run
 * before refreshActive(), which leaves a component that has not woken inactive. Tasks started here
 * are remembered, so that stopTasks() can end them together.
 */
#include "engine/scene/component.h"

#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/scene/scene_tree.h"
#include "engine/tasks/task_runner.h"

namespace kelp {

void Component::setEnabled(bool isEnabled) {
    isEnabled_ = isEnabled;
    refreshActive();
}

void Component::destroy() {
    if (!std::exchange(isDoomed_, true))
        engine().tree().doomedComponents_.emplace_back(this);
}

bool Component::isDoomed() const {
    return isDoomed_ || node_->isDoomed();
}

TaskHandle Component::start(Task task) {
    if (!node_->isVisible()) {
        logDebug("A task cannot start on the hidden node {}", node_->path());
        return {};
    }
    TaskHandle handle = engine().tasks().start(this, std::move(task));
    // Its first step may have hidden the node.
    if (!node_->isVisible())
        handle.stop();
    // Finished tasks are dropped here, or the list would grow with every start.
    std::erase_if(tasks_, [](const TaskHandle& each) { return !each.isRunning(); });
    tasks_.push_back(handle);
    return handle;
}

void Component::stopTasks() {
    for (TaskHandle& task : tasks_)
        task.stop();
    tasks_.clear();
}

void Component::reportHookFailure() const {
    detail::reportCurrentException(node_->path());
}

void Component::wakeIfVisible() {
    if (!isAwake_ && !isRetired_ && node_->isVisible()) {
        // Set first, so that a hook which shows or hides nodes cannot wake it twice.
        isAwake_ = true;
        runHook(&Component::onWake);
    }
}

void Component::refreshActive() {
    const bool shouldBeActive = isAwake_ && !isRetired_ && isEnabled_ && node_->isVisible();
    // The flag changes before the hook, so if onEnable() disables the component, onDisable() runs
    // inside it and the flag ends up false.
    if (std::exchange(isActive_, shouldBeActive) == shouldBeActive)
        return;
    if (shouldBeActive)
        engine().tree().enlist(*this);
    runHook(shouldBeActive ? &Component::onEnable : &Component::onDisable);
}

} // namespace kelp
