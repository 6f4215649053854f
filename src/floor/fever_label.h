#pragma once

#include "engine/scene/node.h"
#include "engine/tween/sequence.h"

namespace kelp {

class Text;

// The label that shows the income multiplier during a show.
class FiverAnime : public Component {
public:
    // The word that rises, and the plate that bounces when the multiplier changes.
    Handle<Node> AnimeObj;
    Handle<Node> AnimeObj2;
    Handle<Text> PerText;

    void SetAnimation();
    void SetPer();

private:
    int prevPer = -1;
    Sequence sequence;
    Sequence sequence2;
};

} // namespace kelp
