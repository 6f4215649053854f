/*
 * Builds 48 transparent pieces of paper once, and on each burst throws them from the centre and
 * lets them fall while they spin and fade. Every burst reuses the same child nodes and first kills
 * their tweens, so it can interrupt the one before.
 */
#include "ui/confetti.h"

#include "ui/widgets.h"

#include <array>

namespace kelp {

Confetti& Confetti::build(Node& parent, Vec2 at) {
    constexpr int pieces = 48;
    constexpr std::array colors{palette::yellow, palette::pink, palette::teal, palette::coral, palette::cream};
    Node& root = parent.addChild("Confetti", at);
    for (std::size_t i = 0; i < pieces; ++i) {
        const Vec2 size = i % 3 == 0 ? Vec2{14, 14} : Vec2{22, 11};
        ui::rectangle(root, "Piece", {}, size, colors[i % colors.size()]).node().setAlpha(0.0f);
    }
    return root.add<Confetti>();
}

void Confetti::burst() {
    // Steps of this angle never line up, so the pieces look scattered.
    constexpr float goldenAngle = radians(137.5f);
    for (int i = 0; i < node().childCount(); ++i) {
        Node& piece = node().child(i);
        const float angle = goldenAngle * static_cast<float>(i);
        const float share = static_cast<float>(i + 1) / static_cast<float>(node().childCount());
        // The reach grows with the index: about 154 units for piece 0 and 360 for the last, before
        // the vertical squash.
        const Vec2 peak = Vec2{std::cos(angle), 0.75f * std::sin(angle) + 0.15f} * mix(150.0f, 360.0f, share);
        // Between 1.2 and 2.2 seconds. The fade starts at this time and ends with the fall, 0.45
        // seconds later.
        const float fall = 1.7f + 0.5f * std::sin(angle * 3);

        killTweens(piece);
        Sequence(piece)
            .append(moveTo(piece, peak, 0.45f).from(Vec2{}).ease(Ease::OutCubic))
            .append(moveTo(piece, {peak.x * 1.15f, peak.y - 320.0f}, fall).ease(Ease::InQuad))
            .at(0.0f, spinTo(piece, peak.x * 3.0f + 200.0f, fall + 0.45f).from(0.0f).linear())
            .at(fall, fade(piece, 0.0f, 0.45f).from(1.0f));
    }
}

} // namespace kelp
