#pragma once

#include "engine/scene/node.h"

// Short decorations of the fishing field. Each is a child of `field` that removes itself.
namespace kelp {

// The height of the water's surface in the world.
inline constexpr float seaLevel = 300.0f;

// Spray where something breaks the surface.
void showSplash(Node& field, float x);
// A flash and sparks where the hook takes hold.
void showBite(Node& field, Vec2 at);
// One bubble that rises a little and fades.
void showBubble(Node& field, Vec2 at);

} // namespace kelp
