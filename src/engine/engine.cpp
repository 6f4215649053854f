/*
 * Owns the parts of one running game and drives them in a fixed order. The constructor registers
 * the engine in `running`, through which free functions such as frameCount() and the hooks reach
 * it. step() then advances the parts once a frame, while notices go straight to the components
 * between frames. Teardown runs the nodes' hooks while every part still exists, then frees tweens,
 * tasks, tree and services in that order.
 */
#include "engine/engine.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/input/box_trigger.h"
#include "engine/input/input.h"
#include "engine/render/overlay.h"
#include "engine/scene/scene_tree.h"
#include "engine/tasks/task_runner.h"
#include "engine/tween/tween_runner.h"

#include <algorithm>
#include <stdexcept>

namespace kelp {

namespace {
Engine* running = nullptr;
}

Engine& engine() {
    if (!running)
        throw std::logic_error("no game is running");
    return *running;
}

std::int64_t frameCount() {
    return engine().frame();
}

double gameSeconds() {
    return static_cast<double>(frameCount()) / stepsPerSecond;
}

std::int64_t localMilliseconds() {
    const auto& clock = engine().config().clock;
    // Multiplying first keeps the milliseconds whole: frame 90 gives 1500.
    return clock ? clock() : frameCount() * 1000 / stepsPerSecond;
}

Engine::Engine(EngineConfig config)
    : config_(std::move(config)), random_(std::make_unique<Random>(config_.randomSeed)),
      input_(std::make_unique<Input>()), overlay_(std::make_unique<Overlay>()), triggers_(std::make_unique<Triggers>()),
      tree_(std::make_unique<SceneTree>()), tasks_(std::make_unique<TaskRunner>()),
      tweens_(std::make_unique<TweenRunner>()) {
    if (running)
        throw std::logic_error("a game is already running");
    // Set only once the members are built, so their constructors cannot reach this game through
    // engine().
    running = this;
    setScreenSize(config_.screenSize);
}

Engine::~Engine() {
    // Only a fatal error or a failed allocation leaves a hook. The game is ending either way, and whoever ends it on
    // purpose hears of it from destroyNodes().
    try {
        destroyNodes();
    } catch (...) { // NOLINT(bugprone-empty-catch): see above
    }
    tweens_.reset();
    tasks_.reset();
    tree_.reset();
    while (!services_.empty()) {
        // Taken off the list before it is released, so a lookup from its destructor finds only
        // services that still stand.
        const Service last = std::move(services_.back());
        services_.pop_back();
    }
    // Cleared last, so service destructors may still call engine(), though the tree, tasks and
    // tweens are gone by then.
    running = nullptr;
}

void Engine::destroyNodes() {
    // The scene goes first, because its last hooks may still use what is kept across scenes.
    tree_->destroyScene();
    tree_->root().destroyChildren();
    tree_->destroyDoomed();
}

void Engine::step() {
    // Counted first, so everything in the first step sees frame 1.
    ++frame_;
    tree_->advanceLoad();
    input_->advance();
    tree_->runFirstFrames();
    tree_->broadcast(&Component::onStep);
    tasks_->resumeDue(false);
    tweens_->advance();
    triggers_->reportNewContacts();
    // A second pass, since steps, tasks, tweens and trigger hooks may have added to the tree after
    // the first.
    tree_->runFirstFrames();
    overlay_->clear();
    tree_->broadcast(&Component::onOverlay, *overlay_);
    tasks_->resumeDue(true);
    // Comes last, so that nodes doomed during the frame stay in memory until its hooks and tasks
    // are done.
    tree_->destroyDoomed();
}

void Engine::notifyPause(bool isInBackground) {
    if (isInBackground)
        input_->cancel();
    tree_->broadcast(&Component::onPause, isInBackground);
}

void Engine::notifyFocus(bool hasFocus) {
    tree_->broadcast(&Component::onFocus, hasFocus);
}

void Engine::notifyQuit() {
    tree_->broadcast(&Component::onQuit);
}

void Engine::setScreenSize(Vec2 pixels) {
    config_.screenSize = {std::max(pixels.x, 1.0f), std::max(pixels.y, 1.0f)};
}

void* Engine::findService(const std::type_info& type) const {
    // Searched from the latest, so a replacement hides the earlier service, which stays alive
    // until the engine ends.
    for (auto service = services_.rbegin(); service != services_.rend(); ++service)
        if (*service->type == type)
            return service->object.get();
    return nullptr;
}

} // namespace kelp
