#pragma once

namespace kelp {

class Node;

// The scene "Stage1": the aquarium floor and the main tank.
void buildFloorScene(Node& scene);

} // namespace kelp
