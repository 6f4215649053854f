#pragma once

namespace kelp {

class Engine;

// Gives a new engine the game's scenes and templates, runs the load hook and asks for the first scene.
void installGame(Engine& engine);

} // namespace kelp
