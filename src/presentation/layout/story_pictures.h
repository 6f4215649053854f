#pragma once

#include "engine/scene/node.h"

#include <array>

namespace kelp::story {

inline constexpr Vec2 pictureSize{576.0f, 720.0f};

// The opening story's pictures in their order. Each fills an empty node: a painted backdrop, and the game's own animals
// and visitors moving on it.
extern const std::array<void (*)(Node& picture), 8> pictures;

} // namespace kelp::story
