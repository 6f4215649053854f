#pragma once

namespace kelp {

class FishingScene;
class Node;

// Fills the fishing scene's two views with everything that shows rods, and adds the pops that offer more.
void addRodViews(FishingScene& fs, Node& popLayer);

} // namespace kelp
