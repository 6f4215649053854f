#pragma once

namespace kelp {

class Node;

// The scene "Fishing".
void buildFishingScene(Node& scene);

} // namespace kelp
