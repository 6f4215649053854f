#pragma once

#include "engine/core/math.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

namespace kelp {

class Input;
class Overlay;
class Random;
class SceneTree;
class TaskRunner;
class Triggers;
class TweenRunner;

struct EngineConfig {
    // Where the baked assets lie.
    std::string assetFolder;
    // What a scene without a camera shows at the least.
    Vec2 stageSize{640.0f, 1120.0f};
    // In pixels.
    Vec2 screenSize{640.0f, 1120.0f};
    std::uint64_t randomSeed = 1;
    // Answers localMilliseconds(). Without one the wall clock starts at 0 and follows the steps.
    std::function<std::int64_t()> clock;
};

// One running game. Whoever makes it (the window's loop, the driver, a test) calls step() sixty times to a second of
// game time. There is one at a time, and nothing of it is left when the next is made.
class Engine {
public:
    explicit Engine(EngineConfig config = {});
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    // Destroys every node, with its hooks, and then the services, latest first. Nothing may leave a destructor, so a
    // hook that fails here (for want of memory, say) ends the hooks, and the nodes that are left are freed without
    // them. Call destroyNodes() first to hear of such a failure.
    ~Engine();
    // Destroys every node, with its hooks; what is kept across scenes goes last.
    void destroyNodes();

    // One frame: a waiting scene, input, first frames, steps, tasks, tweens, triggers, overlays, end-of-frame tasks,
    // destruction.
    void step();

    // Notices from the device, delivered between frames.
    void notifyPause(bool isInBackground);
    void notifyFocus(bool hasFocus);
    void notifyQuit();

    // The game asks to end; whoever runs the loop then sends the quit notice.
    void requestQuit() { isQuitRequested_ = true; }
    bool isQuitRequested() const { return isQuitRequested_; }

    const EngineConfig& config() const { return config_; }
    // In pixels; never less than 1 x 1.
    Vec2 screenSize() const { return config_.screenSize; }
    void setScreenSize(Vec2 pixels);
    std::int64_t frame() const { return frame_; }

    SceneTree& tree() const { return *tree_; }
    Input& input() const { return *input_; }
    Overlay& overlay() const { return *overlay_; }
    Random& random() const { return *random_; }
    TaskRunner& tasks() const { return *tasks_; }
    TweenRunner& tweens() const { return *tweens_; }
    Triggers& triggers() const { return *triggers_; }

    // State that lasts for one game and is not a node, such as the assets or the renderer: made on first use.
    template <class T>
    T& service() {
        T* found = findService<T>();
        return found ? *found : provide(std::make_shared<T>());
    }
    template <class T>
    T* findService() const {
        return static_cast<T*>(findService(typeid(T)));
    }
    // For a service that needs arguments or stands behind an interface. It takes the place of an earlier one.
    template <class T>
    T& provide(std::shared_ptr<T> service) {
        services_.push_back({&typeid(T), service});
        return *service;
    }

private:
    struct Service {
        const std::type_info* type;
        std::shared_ptr<void> object;
    };

    void* findService(const std::type_info& type) const;

    EngineConfig config_;
    std::int64_t frame_ = 0;
    bool isQuitRequested_ = false;
    std::vector<Service> services_;
    std::unique_ptr<Random> random_;
    std::unique_ptr<Input> input_;
    std::unique_ptr<Overlay> overlay_;
    std::unique_ptr<Triggers> triggers_;
    std::unique_ptr<SceneTree> tree_;
    std::unique_ptr<TaskRunner> tasks_;
    std::unique_ptr<TweenRunner> tweens_;
};

// The running game. Throws if there is none.
Engine& engine();

} // namespace kelp
