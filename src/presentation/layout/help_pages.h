#pragma once

#include "engine/scene/node.h"

namespace kelp::ui {

inline constexpr float playStepHeight = 132.0f;

// The first `count` of the five steps of play, each a picture with its text. `top` is the centre of the first.
void addPlaySteps(Node& parent, Vec2 top, int count);

} // namespace kelp::ui
