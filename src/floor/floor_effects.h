#pragma once

#include "engine/scene/node.h"
#include "engine/tween/sequence.h"

#include <array>

namespace kelp {

// Sheets of snow that drift down 647 units about its origin and fade.
class SnowAnimation : public Component {
public:
    static SnowAnimation& build(Node& parent);

    // Each is slower than the one before. The first never falls.
    std::array<Handle<Node>, 3> Objs;

protected:
    void onFirstFrame() override;
    void onStep() override;

private:
    std::array<Sequence, 3> seqs;
    float staTimer = 0.0f;
};

// A ripple of three pictures on its node's Image, hidden but while it plays.
class WaveEffect : public Component {
public:
    static WaveEffect& build(Node& parent, Vec2 at);

    void StartAnimation();

private:
    Sequence ripple;
};

} // namespace kelp
