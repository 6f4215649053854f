#pragma once

namespace kelp {

class Node;

// The scene "TitleScene", also known as "Title".
void buildTitleScene(Node& scene);

} // namespace kelp
