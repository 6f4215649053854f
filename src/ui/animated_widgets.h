#pragma once

#include "engine/animation/animation_player.h"
#include "ui/widgets.h"

// The part of the widget kit that moves.
namespace kelp::ui {

// On its first frame.
inline AnimationPlayer& stoppedAnimation(Node& parent, std::string name, std::string_view animation, Vec2 at = {}) {
    return parent.addChild(std::move(name), at).add<AnimationPlayer>(animation);
}

inline Node& runningAnimation(Node& parent, std::string name, std::string_view animation, Vec2 at = {}) {
    AnimationPlayer& player = stoppedAnimation(parent, std::move(name), animation, at);
    player.play();
    return player.node();
}

// Light for a prize to stand in: a glow and slowly turning rays, 320 units across before `scale`.
inline Node& halo(Node& parent, Vec2 at, float scale) {
    Node& node = parent.addChild("Halo", at);
    node.setScale(scale);
    picture(node, "Glow", "ui_glow");
    keepSpinning(picture(node, "Rays", "ui_rays").node(), 24.0f);
    return node;
}

} // namespace kelp::ui
