#pragma once

#include "engine/scene/node.h"

#include <optional>

namespace kelp {

// Three bubbles that appear one by one and vanish together. Whoever shows it calls MyUpdate() on every frame.
class MyLoading : public Component {
public:
    // A cover as large as the screen, with the bubbles on it, that stops every touch. The title has one of its own.
    static MyLoading& build(Node& parent);
    // The cover named "Loading", above every scene.
    static MyLoading& buildOverlay(Node& parent);

    void MyUpdate();

    Handle<Node> Bubble1;
    Handle<Node> Bubble2;
    Handle<Node> Bubble3;
    // Whoever blows them.
    Handle<Node> Swimmer;

private:
    std::optional<double> lastStartTime;
};

} // namespace kelp
